// The skin panel through its buttons: what opening selects and saves, what a locked skin shows, what a level-up
// badges, and what closing puts on.
#include "game/player/skins/skin_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/player/player.h"
#include "game/player/skins/player_skin.h"
#include "player_system_test.h"

namespace Testing {
namespace {

// Opens, clicks and closes the skin panel and follows a choice from the button to the save record
// and then to the worn skin. StartWith puts a record into the game data, loads it into the master
// system, answers the bus queries and announces the player and the panel. Selecting an unlocked
// skin changes the record at once, while the swap event, collected in worn, waits for the close.
// Paths in the YAML are relative to the object that holds the component, hence ../Show for the
// panel's sibling.
constexpr const char* PANEL = R"(
- name: UI
  behaviours: [Canvas]
  children:
    - name: Show
      behaviours: [RectTransform, Image, Button]
      children: [{name: Badge, active: false, behaviours: [RectTransform]}, {name: Icon, behaviours: [RectTransform, Image]}]
    - name: Panel
      behaviours:
        - Canvas
        - CanvasGroup
        - Animator: {controller: skin_panel}
        - EntityComponent:
            - PlayerSkinUIComponent:
                skinList: panel_test/list
                canvas: .
                showButton: ../Show
                showButtonRedBadge: ../Show/Badge
                inGameSkinIconImage: ../Show/Icon
                panelCanvasGroup: .
                animator: .
                closeButtons: [Close]
                skinPreviewImage: Card/Preview
                lockedDescText: Locked
                skinButtonTemplate: panel_test/button
                skinButtonsParent: Buttons
      children:
        - {name: Close, behaviours: [RectTransform, Image, Button]}
        - {name: Card, behaviours: [RectTransform], children: [{name: Preview, behaviours: [RectTransform, Image]}]}
        - {name: Locked, behaviours: [RectTransform, Label]}
        - {name: Buttons, behaviours: [RectTransform]}
- {name: Player, behaviours: [EntityComponent: [PlayerComponent, PlayerSkinSwapperComponent]]}
)";

// The template for a skin's button in the panel. Badge and Glow start inactive, so finding one
// active means that the panel switched it on.
constexpr const char* BUTTON = R"(
behaviours:
  - RectTransform
  - Image
  - Button
  - PlayerSkinButton: {iconCanvasGroup: Icon, button: ., iconImage: Icon, lockImage: Lock, redBadge: Badge, selectedEffects: [Glow]}
children:
  - {name: Icon, behaviours: [RectTransform, Image, CanvasGroup]}
  - {name: Lock, behaviours: [RectTransform, Image]}
  - {name: Badge, active: false, behaviours: [RectTransform]}
  - {name: Glow, active: false, behaviours: [RectTransform]}
)";

class SkinPanel : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("templates/panel_test/button.yaml", BUTTON);
        Write("templates/panel_test/model.yaml", "behaviours: [EntityComponent: [PlayerSkinComponent]]");
        // The order here is the order of the buttons, so tests use 0 for ranger up to 3 for brute.
        // At the starting level of 0 the first two are open, and the other two need levels 2 and
        // 4.
        const struct {
            const char* id;
            int level;
            const char* icon;
        } skins[] = {{"ranger", 0, "wood"}, {"scout", 0, "stone"}, {"gunner", 2, "iron"}, {"brute", 4, "coin"}};
        std::string list;
        for (const auto& skin : skins) {
            Write(fmt::format("data/panel_test/{}.yaml", skin.id),
                  fmt::format("{{type: PlayerSkin, id: {}, skinTemplate: panel_test/model, minimumLevel: {}, icon: {}, "
                              "fullPreview: {}}}",
                              skin.id, skin.level, skin.icon, skin.icon));
            list += fmt::format("{}panel_test/{}", list.empty() ? "" : ", ", skin.id);
        }
        Write("data/panel_test/list.yaml", "{type: PlayerSkinList, skinList: [" + list + "]}");
    }

    /// A game whose save holds this record, with the panel announced.
    void StartWith(const std::string& currentSkin, std::vector<std::string> unlocked = {}) {
        Build<PlayerSkinUISystem>();
        // The record must be in place before Load hands it to the systems, and the queries below
        // must have answers before the panel is announced.
        gameData.saveData.playerSkin.Set(currentSkin, std::move(unlocked));
        master->Load(gameData);
        // Captures the fixture and not a number, so a test can raise level later and the next
        // query sees it.
        Bus().GetPlayerLevel.Provide([this] { return level; });
        Bus().GetPlayer.Provide([this] { return &Component<PlayerComponent>("Player"); });
        // No system here puts skins on; noting the id shows when a swap is asked for, and how
        // often.
        Bus().OnSwapPlayerSkin.Add([this](PlayerSkinSwapperComponent&, PlayerSkin* skin) { worn.push_back(skin->id); });
        Spawn(PANEL);
        Announce("Player");
        Announce("UI/Panel");
        Frames(1);
    }

    PlayerSkinUIComponent& Panel() const { return Component<PlayerSkinUIComponent>("UI/Panel"); }
    void Click(std::string_view path) { Find<Button>(path).Click(); }
    // Indexes the buttons in list order. Tests open the panel first.
    void ClickSkin(int index) { Panel().currentSkinButtons[index].Button->button->Click(); }
    const GameData::PlayerSkinData& Record() const { return gameData.saveData.playerSkin; }

    // Load is given this same object, so Record() sees a change with no save call in between.
    // TearDown destroys the master system before the fixture's members go, so the data outlives
    // its user.
    GameData gameData;
    int level = 0;
    std::vector<std::string> worn;
};

TEST_F(SkinPanel, AFirstGameSelectsTheFirstSkinOnOpeningSavesItAndPutsItOnWhenClosed) {
    StartWith("");
    EXPECT_TRUE(worn.empty()) << "the closing at set-up has nothing selected";
    Click("UI/Show");
    EXPECT_EQ(Find<CanvasGroup>("UI/Panel").interactable, true);
    ASSERT_EQ(Panel().currentSkinButtons.size(), 4u);
    EXPECT_TRUE(Panel().currentSkinButtons[0].IsSelected);
    EXPECT_EQ(Record().currentSkinID, "ranger");
    // Both skins of level 0 are recorded as unlocked, not just the one selected.
    EXPECT_THAT(Record().unlockedSkinIDs, testing::ElementsAre("ranger", "scout"));
    EXPECT_TRUE(Panel().currentSkinButtons[2].Button->lockImage->Object().IsActiveSelf());
    EXPECT_FALSE(Panel().currentSkinButtons[1].Button->lockImage->Object().IsActiveSelf());
    Click("UI/Panel/Close");
    EXPECT_THAT(worn, testing::ElementsAre("ranger"));
    EXPECT_FALSE(Find<CanvasGroup>("UI/Panel").interactable);
}

TEST_F(SkinPanel, ALockedSkinShowsItsLevelAndAGreyPreviewAndChangesNothing) {
    StartWith("scout");
    Click("UI/Show");
    ClickSkin(3);
    // Levels count from 0 but are shown from 1: brute's minimum of 4 reads as 5.
    EXPECT_EQ(Find<Label>("UI/Panel/Locked").text, "LEVEL 5");
    EXPECT_TRUE(Find("UI/Panel/Locked").IsActiveSelf());
    EXPECT_EQ(Find<Image>("UI/Panel/Card/Preview").color.a, 0.5f);
    // The preview does change to the locked skin; the record and the worn skin do not.
    EXPECT_EQ(Find<Image>("UI/Panel/Card/Preview").sprite, Panel().currentSkinButtons[3].Skin->fullPreview);
    EXPECT_EQ(Record().currentSkinID, "scout");
    ClickSkin(0);
    EXPECT_EQ(Record().currentSkinID, "ranger") << "an unlocked skin is saved at once";
    EXPECT_FALSE(Find("UI/Panel/Locked").IsActiveSelf());
    EXPECT_EQ(Find<Image>("UI/Panel/Card/Preview").color.a, 1);
    EXPECT_TRUE(worn.empty()) << "the worn skin changes only on closing";
    Click("UI/Panel/Close");
    EXPECT_THAT(worn, testing::ElementsAre("ranger"));
}

TEST_F(SkinPanel, ALevelUpBadgesTheShowButtonAndTheNewSkinsUntilThePanelCloses) {
    StartWith("ranger");
    level = 2;
    // Gunner's minimum is 2, so reaching level 2 opens it. The event comes while the panel is
    // closed, when the show button is the one place to tell the player.
    Bus().OnPlayerSkinUITryShowRedBadge(2);
    EXPECT_TRUE(Find("UI/Show/Badge").IsActiveSelf());
    Click("UI/Show");
    EXPECT_TRUE(Panel().currentSkinButtons[2].Button->redBadge->IsActiveSelf());
    // Scout was open from level 0, so it is not new, even though the loaded record does not list
    // it.
    EXPECT_FALSE(Panel().currentSkinButtons[1].Button->redBadge->IsActiveSelf());
    Click("UI/Panel/Close");
    EXPECT_FALSE(Find("UI/Show/Badge").IsActiveSelf());
    EXPECT_TRUE(Panel().newUnlockedSkinIDs.empty());
}

TEST_F(SkinPanel, ASkinOnceUnlockedStaysSelectableAboveThePlayersLevel) {
    // The level stays 0, below brute's 4, so the saved list alone keeps brute open.
    StartWith("ranger", {"ranger", "brute"});
    Click("UI/Show");
    EXPECT_TRUE(Panel().currentSkinButtons[3].IsUnlocked);
    ClickSkin(3);
    EXPECT_EQ(Record().currentSkinID, "brute");
    // The saved order is kept and scout is added at the end. Ranger also qualifies by level but is
    // already listed, and is not added twice.
    EXPECT_THAT(Record().unlockedSkinIDs, testing::ElementsAre("ranger", "brute", "scout"));
    Click("UI/Panel/Close");
    EXPECT_THAT(worn, testing::ElementsAre("brute"));
}

}  // namespace
}  // namespace Testing
