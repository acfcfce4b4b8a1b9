// Dungeon entrances and the dungeon-map panel in the running game: the panel counts the pieces, a full panel opens an
// entrance that the camera shows, the entrance survives a reload, and a finished dungeon's entrance shrinks away.
#include <regex>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/save/game_data.h"
#include "game/economy/inventory/inventory.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/island_test.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/dungeons/dungeon_map_panel.h"
#include "game/world/maps.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Panel, spawner and camera are small stand-alone objects wired into the island, and a bare scene
// takes the place of the dungeon. Tests hand over map pieces, click the panel and follow the
// entrance through the bus, the camera's target and the saved record, which outlives the landing
// scene.
class Dungeons : public IslandTest {
protected:
    void SetUp() override {
        // Assigned before the base class sets up, so that the camera rig and the panel are part of
        // what it starts with.
        moreBaseObjects = R"(
- name: CameraRig
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [CameraComponent: {posOffset: [0, 10, -8]}]]
  children: [{name: Eye, behaviours: [Camera]}]
- name: MapPanel
  behaviours:
    - Canvas
    - AutoInitializeEntityComponent
    - EntityComponent:
        - DungeonMapUIComponent:
            canvas: .
            dungeonMapItem: items/map
            dungeonList: dungeons
            showButton: Show
            countText: Show/Count
            showButtonRedBadge: Show/Badge
            panelCanvasGroup: Card
            closeButtons: [Card/Close]
            mapImages: [Card/A, Card/B, Card/C, Card/D]
            panelDescText: Card/Text
  children:
    - name: Show
      behaviours: [RectTransform, Button]
      children: [{name: Count, behaviours: [RectTransform, Label]}, {name: Badge, behaviours: [RectTransform]}]
    - name: Card
      behaviours: [RectTransform, CanvasGroup: {interactable: false, blocksRaycasts: false}]
      children:
        - {name: Close, behaviours: [RectTransform, Button]}
        - {name: Text, behaviours: [RectTransform, Label]}
        - {name: A, behaviours: [RectTransform, Image]}
        - {name: B, behaviours: [RectTransform, Image]}
        - {name: C, behaviours: [RectTransform, Image]}
        - {name: D, behaviours: [RectTransform, Image]}
)";
        IslandTest::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        // Both maps use the same scene as the cave, since the tests on them only look at which map
        // an entrance names.
        Write("data/maps/crypt.yaml", "{type: Map, id: crypt, sceneName: cave}");
        Write("data/maps/vault.yaml", "{type: Map, id: vault, sceneName: cave}");
        Write("data/dungeons.yaml", "{type: DungeonList, list: [maps/cave, maps/crypt, maps/vault]}");
        // The collider starts disabled, which lets the tests tell a new entrance, where it is
        // switched on, from a restored one, where it is left as the template has it.
        Write("templates/entrance.yaml", R"(
behaviours:
  - SphereCollider: {radius: 1, isTrigger: true, enabled: false}
  - EntityComponent: []
  - GEInvoker_SetCurrentMapGroupID
  - ScaleBounceAnimation: {duration: 0.5}
)");
        // The four points lie in four directions, so a position alone tells which was taken. The
        // first, (5, 0, 0), is the one that a bad saved index falls back to.
        Landing(R"(
- name: Spawner
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - DungeonEntranceSpawnerComponent:
            {id: spawner, dungeonEntranceTemplate: entrance, dungeonList: dungeons, spawnPosParent: Points}
  children:
    - name: Points
      children: [{position: [5, 0, 0]}, {position: [0, 0, 5]}, {position: [-5, 0, 0]}, {position: [0, 0, -5]}]
)");
        Write("scenes/cave.yaml", R"(
- {name: Finish, behaviours: [GEInvoker_DungeonFinisher: {itemToDecrease: items/map, mapToDelete: maps/cave}]}
- {name: Exit, behaviours: [GEInvoker_SetCurrentMapGroupID: {map: maps/landing}]}
)");
    }

    DungeonMapUIComponent& Panel() const { return ComponentAt<DungeonMapUIComponent>("MapPanel"); }
    DungeonEntranceSpawnerComponent& Spawner() const { return ComponentAt<DungeonEntranceSpawnerComponent>("Spawner"); }
    ResCollectorComponent& Collector() const { return ComponentAt<ResCollectorComponent>("Player"); }
    void GiveMaps(int count) { Bus().OnIncreaseCollectorItem(Collector(), &Asset<ResItem>("items/map"), count); }
    std::string CountText() const { return Find<Label>("MapPanel/Show/Count").text; }
    bool Badge() const { return Find("MapPanel/Show/Badge").IsActiveSelf(); }
    void Click(std::string_view path) const { Find<Button>(path).Click(); }
    /// The open entrance and the dungeon it leads to.
    Entity* OpenEntrance() const {
        const auto& open = Spawner().currentDungeonPos;
        return open ? open->Entity.Get() : nullptr;
    }
    // An entrance with no map gives an empty text, so a comparison fails with a readable message
    // and not with a crash.
    std::string DungeonOf(const Entity& entrance) const {
        Map* map = entrance.sceneObject->GetBehaviour<GEInvoker_SetCurrentMapGroupID>()->Map();
        return map ? map->id : "";
    }
    /// Opens an entrance through a full panel and waits out the merge.
    void OpenThroughPanel() {
        GiveMaps(4);
        Click("MapPanel/Show");
        Step(2);
        ASSERT_TRUE(RunUntil([&] { return OpenEntrance() != nullptr; }, 3));
    }
    // Finds the spawner's record in any of the saved map groups, or null if nothing has been
    // recorded. The pointer belongs to the save data, so it is asked for again after each load and
    // not kept.
    GameData::DungeonEntranceSpawnerData* Record() {
        auto& groups = Asset<GameData>("game_data").saveData.mapGroups;
        for (const auto& group : groups) {
            for (const auto& record : group->dungeonEntranceSpawners)
                if (record->id == "spawner") return record.get();
        }
        return nullptr;
    }
};

TEST_F(Dungeons, TheButtonCountsThePiecesAndAFullPanelMergesThemIntoAnEntranceThatTheCameraShows) {
    StartGame();
    // Three of four pieces: the images A to C are lit, D stays grey, and there is no badge yet.
    GiveMaps(3);
    EXPECT_EQ(CountText(), "3/4");
    EXPECT_FALSE(Badge());
    Click("MapPanel/Show");
    EXPECT_TRUE(Panel().isShowing);
    // The panel's canvas is raised by one while it shows and put back when it closes.
    EXPECT_EQ(Find<Canvas>("MapPanel").sortOrder, 1);
    EXPECT_EQ(Find<Label>("MapPanel/Card/Text").text, Panel().beforeAllFoundText);
    EXPECT_EQ(Find<Image>("MapPanel/Card/C").color, Color(1, 1, 1, 1));
    EXPECT_EQ(Find<Image>("MapPanel/Card/D").color, Color(0.5f, 0.5f, 0.5f, 1));
    Click("MapPanel/Card/Close");
    EXPECT_FALSE(Panel().isShowing);
    EXPECT_EQ(Find<Canvas>("MapPanel").sortOrder, 0);

    GiveMaps(1);
    EXPECT_EQ(CountText(), "4/4");
    EXPECT_TRUE(Badge());
    Click("MapPanel/Show");
    EXPECT_FALSE(Badge()) << "opening the panel hides the badge";
    EXPECT_EQ(Find<Label>("MapPanel/Card/Text").text, Panel().afterAllFoundText);
    // The fourth piece made the panel start merging when it opened, and the close button has no
    // effect until that is over.
    Click("MapPanel/Card/Close");
    EXPECT_TRUE(Panel().isShowing) << "clicks wait for the merge";
    // Sixty steps are one second, with no entrance yet. It must follow within another 1.1 s, so
    // the merge takes between about one and two seconds.
    Step(60);
    EXPECT_EQ(OpenEntrance(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return OpenEntrance() != nullptr; }, 1.1));
    EXPECT_FALSE(Panel().isShowing);

    Entity& entrance = *OpenEntrance();
    EXPECT_EQ(DungeonOf(entrance), "cave");
    EXPECT_TRUE(entrance.sceneObject->GetBehaviour<Collider>()->IsEnabled());
    CameraComponent& camera = ComponentAt<CameraComponent>("CameraRig");
    EXPECT_EQ(camera.target.Get(), entrance.transform);
    // The camera stays on the entrance for 3.5 s, which is checked from both sides: still there
    // after 3 s, and gone after 4 s.
    Step(60 * 3);
    EXPECT_EQ(camera.target.Get(), entrance.transform);
    Step(60);
    EXPECT_NE(camera.target.Get(), entrance.transform) << "back to the player after 3.5 s";

    Click("MapPanel/Show");
    // Long enough for a second merge of about two seconds. The pieces are still there, as only a
    // finished dungeon spends them, yet the same entrance is kept.
    Step(130);
    EXPECT_EQ(OpenEntrance(), &entrance) << "a full panel with an entrance open only shows it again";
    EXPECT_EQ(camera.target.Get(), entrance.transform);
}

TEST_F(Dungeons, EachEntranceLeadsToTheDungeonAfterTheLastOne) {
    StartGame();
    // After the last dungeon in the list comes the first again, and so it does when no dungeon or
    // an unknown one was last.
    const struct {
        const char* last;
        const char* next;
    } cases[] = {{"cave", "crypt"}, {"vault", "cave"}, {"", "cave"}, {"nowhere", "cave"}};
    for (const auto& c : cases) {
        // The open entrance is cleared first, so that the next request has to make a new one.
        Bus().OnDestroyAllCurrentDungeonEntrance();
        Spawner().lastDungeonID = c.last;
        Bus().OnSpawnDungeonEntranceFromAny();
        ASSERT_NE(OpenEntrance(), nullptr) << c.last;
        EXPECT_EQ(DungeonOf(*OpenEntrance()), c.next) << c.last;
    }
    // The four cases above have used up the four points, one each, so this fifth request finds
    // none left, even though no entrance is open.
    Bus().OnDestroyAllCurrentDungeonEntrance();
    Bus().OnSpawnDungeonEntranceFromAny();
    EXPECT_EQ(OpenEntrance(), nullptr) << "each of the four points is offered once a load";
}

TEST_F(Dungeons, AnOpenEntranceIsRestoredAtItsPointAndAFinishedDungeonsEntranceShrinksAwayAtTheNextLoad) {
    StartGame();
    OpenThroughPanel();
    const Vec3 where = OpenEntrance()->transform->Position();
    Reload();
    ASSERT_NE(OpenEntrance(), nullptr);
    EXPECT_THAT(OpenEntrance()->transform->Position(), IsNear(where, 1e-4f));
    EXPECT_EQ(DungeonOf(*OpenEntrance()), "cave");
    EXPECT_FALSE(OpenEntrance()->sceneObject->GetBehaviour<Collider>()->IsEnabled())
        << "a restored entrance keeps its template's collider state";

    // Stands for the hero walking into the entrance: it sets the current map, and the scenes
    // change a little later.
    OpenEntrance()->sceneObject->GetBehaviour<GEInvoker_SetCurrentMapGroupID>()->InvokeGE();
    // Waits until the landing is gone as well, because the finisher has to work while the spawner
    // is not loaded.
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("cave") && !IsLoaded("landing"); }, 3));
    Step(2);
    Find<GEInvoker_DungeonFinisher>("Finish").InvokeGE();
    EXPECT_EQ(Bus().GetCollectorResCount(Collector(), &Asset<ResItem>("items/map")), 0) << "the maps are spent";
    // With the spawner unloaded, the finished dungeon can only be noted in its saved record. The
    // mark is acted on when the landing loads again.
    ASSERT_NE(Record(), nullptr);
    EXPECT_TRUE(Record()->isDeleteUponLoad);

    Find<GEInvoker_SetCurrentMapGroupID>("Exit").InvokeGE();
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("landing"); }, 3));
    Step(2);
    EXPECT_EQ(OpenEntrance(), nullptr);
    // The finished dungeon is remembered as the last one, so that the next entrance can lead to
    // the one after it.
    EXPECT_EQ(Spawner().lastDungeonID, "cave");
    EXPECT_TRUE(Record()->currentDungeonID.empty());
    // No longer the open entrance, but still shown once at its old point. The Ref notices if the
    // entity is destroyed, which the last check accepts as well as its being inactive.
    const Ref<Entity> shown = Spawner().lastSpawnPos->Entity;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->sceneObject->IsActiveInHierarchy()) << "shown for a second";
    // The entrance stands for 1 s and then shrinks for the 0.5 s of its animation. After 80 steps,
    // or 1.33 s, it is partway, and 30 more make 1.83 s, past the end.
    Step(60 + 20);
    EXPECT_LT(shown->transform->LocalScale().x, 1) << "shrinking";
    Step(30);
    EXPECT_FALSE(shown && shown->sceneObject->IsActiveInHierarchy());
}

TEST_F(Dungeons, ASavedPointIndexOutsideThePointsFallsBackToTheFirstAndASecondResetKeepsFourPoints) {
    StartGame();
    OpenThroughPanel();
    // Four points allow the indices 0 to 3, so these two lie below and above the range.
    for (const int index : {-1, 9}) {
        // Losing the focus brings the save up to date before it is read. The game is shut down
        // before the file is changed, so that it cannot write over the edited save.
        runtime->SetFocus(false);
        const std::string saved = StoredSave();
        Shutdown();
        // The pattern takes any whole number, with or without a minus sign, so it matches whatever
        // index the game saved on either pass.
        WriteFile(SaveFolder() / "GameSave", std::regex_replace(saved, std::regex(R"("currentPosIndex":-?\d+)"),
                                                                fmt::format(R"("currentPosIndex":{})", index)));
        StartGame();
        Step(3);
        ASSERT_NE(OpenEntrance(), nullptr) << index;
        EXPECT_THAT(OpenEntrance()->transform->Position(), IsNear(Vec3(5, 0, 0), 1e-4f)) << index;
    }
    // The points were already collected when the game started. Collecting them again must replace
    // the list and not add to it, which would give eight.
    Spawner().ResetRuntimeData();
    EXPECT_EQ(Spawner().spawnPos.size(), 4u);
}

}  // namespace
}  // namespace Testing
