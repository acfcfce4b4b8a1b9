// The interface's panels at three window shapes, tall, narrow and wide: the station panel over the play stays whole on
// the screen and clear of the quest card; the bag, the skins, the dungeon map and the game-over panel, each over the
// whole play, stay whole on the screen. `KELVANE_PICTURES=DIR` keeps the pictures.
#include "engine/device/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/upgrade_stations.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

// A rectangle on the screen in pixels. `On` fills it so that min is never above max, which
// `Overlaps` relies on.
struct ScreenRect {
    Vec2 min, max;

    // The comparisons are strict, so rectangles that only share an edge are clear of each other:
    // one ending at x = 100 does not overlap one that starts at 100.
    bool Overlaps(const ScreenRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

class Panels : public ShippedGame, public testing::WithParamInterface<Vec2> {
protected:
    // Two opposite corners are enough for a rect that is not rotated. Sorting them by component
    // keeps min below max even if the rect is mirrored.
    static ScreenRect On(const RectTransform& rect) {
        const Vec3 a = rect.WorldPoint(rect.LocalRect().min), b = rect.WorldPoint(rect.LocalRect().max);
        return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
    }
    ScreenRect Of(std::string_view path) const { return On(Find<RectTransform>(path)); }

    // The limits are inclusive, so a panel that exactly fills the screen passes. Each side is
    // checked on its own, so a failure tells which one sticks out.
    static void ExpectWhole(const ScreenRect& panel, const std::string& what) {
        const Vec2 screen = Device::Get().screenSize;
        EXPECT_GE(panel.min.x, 0) << what;
        EXPECT_GE(panel.min.y, 0) << what;
        EXPECT_LE(panel.max.x, screen.x) << what;
        EXPECT_LE(panel.max.y, screen.y) << what;
    }
    void ExpectWholeAndClear(const ScreenRect& panel, const std::string& what) const {
        ExpectWhole(panel, what);
        EXPECT_FALSE(panel.Overlaps(Of("QuestCard/Panel"))) << what << " under the quest card";
    }

    // Puts a new entry straight into the hero's items without any gathering. The hero must exist,
    // so it comes after `StartGame`.
    void Give(const std::string& kind, int count) {
        HeroComponent<ResCollectorComponent>().currentItems.emplace_back(
            &Content::Get().Load<ResItem>("res_items/" + kind), count);
    }

    // The window shape is part of the name, as in `station-540x960.png`, so the runs at different
    // shapes do not overwrite each other's pictures.
    std::string Name(const std::string& what) const {
        return fmt::format("{}-{}x{}.png", what, GetParam().x, GetParam().y);
    }

    // Declared before `folder`, whose initialiser reads its path.
    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
};

TEST_P(Panels, TheStationPanelStaysWholeAndClearOfTheQuestCard) {
    // Set before the photographer is made, because its window takes its size from the device once,
    // on construction.
    Device::Get().screenSize = GetParam();
    StartGame();
    Photographer photographer;
    Give("wood", 40);
    Give("stone", 20);
    RunFor(6);  // the quest card comes in
    const Vec3 ring = Find("Landing/RopePost/PayIn").transform.Position();
    ASSERT_TRUE(player.WalkTo(Hero(), ring, 0.4f, 8));
    ASSERT_TRUE(RunUntil([&] { return ComponentAt<BuildingBuilderComponent>("Landing/RopePost").isBuilt; }, 15));
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/RopePost/Station").transform.Position(), 0.4f, 4));
    RunFor(1.5);
    const auto& station = ComponentAt<UpgradeDotPoleShowerComponent>("Landing/RopePost");
    // Stops the test here, since the card is reached through this pointer below.
    ASSERT_NE(station.currentDotPole.Get(), nullptr) << "the panel is open";
    photographer.Shoot(folder / Name("station"));
    ExpectWholeAndClear(
        On(*station.currentDotPole->owner->transform->Object().Find("Card")->GetBehaviour<RectTransform>()),
        "the station panel");
}

TEST_P(Panels, TheBagTheSkinsTheDungeonMapAndGameOverStayWholeOnTheScreen) {
    Device::Get().screenSize = GetParam();
    StartGame();
    Photographer photographer;
    Give("wood", 12);
    Give("stone", 7);
    Give("dungeon_map", 2);
    RunFor(6);  // the quest card comes in
    // Each panel is closed again before the next one opens, so each picture and measurement has a
    // single panel over the play.
    for (const std::string panel : {"Bag", "Skins", "DungeonMap"}) {
        TapOn(panel + "/Open");
        RunFor(0.8);
        // The 0.8 seconds leave time for the fade. A panel that did not open ends the test, as the
        // taps that follow need it.
        ASSERT_GT(Find<CanvasGroup>(panel + "/Panel").alpha, 0.9f) << panel << " opens";
        photographer.Shoot(folder / Name("panel-" + panel));
        ExpectWhole(Of(panel + "/Panel/Card"), panel);
        ExpectWhole(Of(panel + "/Panel/Card/Close"), panel + "'s close button");
        TapOn(panel + "/Panel/Card/Close");
        RunFor(0.8);
        EXPECT_LT(Find<CanvasGroup>(panel + "/Panel").alpha, 0.1f) << panel << " closes";
    }

    // Kills the hero through the event bus. The first picture catches the panel 0.1 seconds later;
    // the card is measured only after another half second.
    Bus().OnApplyDamageUntilDie(HeroComponent<HealthComponent>());
    RunFor(0.1);
    photographer.Shoot(folder / Name("game-over-knocked-in"));
    RunFor(0.5);
    ASSERT_TRUE(Find("GameOverPanel").IsActiveInHierarchy());
    photographer.Shoot(folder / Name("game-over"));
    ExpectWhole(Of("GameOverPanel/Card"), "the game-over card");
}

// The suffix becomes part of the test's name, where a dot is not allowed, so the sizes must be
// whole numbers: `Vec2(360, 840)` gives `360x840`.
INSTANTIATE_TEST_SUITE_P(Shapes, Panels, testing::Values(Vec2(540, 960), Vec2(360, 840), Vec2(1280, 720)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace Testing
