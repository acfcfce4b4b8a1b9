// The hidden debug overlay in the running game: how it opens, what its commands do with what is typed, and what its
// log keeps.
#include "game/world/debug/debug_overlay.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/economy/inventory/inventory.h"
#include "game/island_test.h"
#include "game/world/debug/fps_calculator.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

// The overlay is added to the island's base objects, with its assets and row templates written as
// small files. Tests start the game and then work the rows through Command, which needs the
// overlay opened first and a step for its rows to be there.
class DebugOverlay : public IslandTest {
protected:
    void SetUp() override {
        // Assigned before the base class sets up, so that the extra objects are known whenever it
        // puts the scene together.
        moreBaseObjects = R"(
- name: Debug
  behaviours:
    - Canvas
    - DebugInGameUI:
        showButton: Show
        commandMainPanel: Commands
        commandPanelTemplate: command_row
        commandPanelParent: Commands
        logMainPanel: Logs
        logPanelTemplate: log_row
        logPanelParent: Logs
        resItemList: items/all
        resItemCoin: items/coin
        resItemWood: items/wood
        audioMixer: main
  children:
    - {name: Show, behaviours: [RectTransform, Button]}
    - {name: Commands, behaviours: [RectTransform, ColumnLayout]}
    - {name: Logs, behaviours: [RectTransform, ColumnLayout]}
)";
        IslandTest::SetUp();
        // The labels need a font, and this one is read from the machine itself, so the tests
        // depend on its being installed at that path.
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Write("mixers/main.yaml", "groups: {SFX: {parameter: SFXVolume}, BGM: {parameter: BGMVolume}}");
        // The paths in a template are relative to the row: Go/Text is the label inside the button.
        // In the log row a dot means the row itself, which is label and button in one.
        Write("templates/command_row.yaml", R"(
behaviours:
  - RectTransform: {size: [600, 80]}
  - DebugInGameUI_CommandPanel: {button: Go, buttonText: Go/Text, inputField: Input}
children:
  - {name: Go, behaviours: [RectTransform, Button], children: [{name: Text, behaviours: [RectTransform, Label]}]}
  - {name: Input, behaviours: [RectTransform, InputField]}
)");
        Write("templates/log_row.yaml", R"(
behaviours: [RectTransform: {size: [600, 80]}, Label, Button, DebugInGameUI_LogPanel: {text: ., button: .}]
)");
    }

    DebugInGameUI& Overlay() const { return Find<DebugInGameUI>("Debug"); }
    bool IsOpen() const { return Find("Debug/Commands").IsActiveSelf(); }
    /// Types into the row of that command and presses its button.
    void Command(const std::string& name, const std::string& text) {
        Transform& rows = Find("Debug/Commands").transform;
        // Children without the command component are passed over, and rows are told apart by the
        // text on their button. An unknown name throws, so a renamed command fails the test
        // instead of being skipped without notice.
        for (int i = 0; i < rows.ChildCount(); ++i) {
            auto* row = rows.Child(i).Object().GetBehaviour<DebugInGameUI_CommandPanel>();
            if (!row || row->buttonText->text != name) continue;
            // The text is put straight into the field, with no focus or keyboard, so this covers
            // the command and not the typing.
            row->inputField->text = text;
            return row->button->Click();
        }
        throw std::runtime_error("no command " + name);
    }
    int Held(const char* item) const {
        return Bus().GetCollectorResCount(ComponentAt<ResCollectorComponent>("Player"), &Asset<ResItem>(item));
    }
};

TEST_F(DebugOverlay, FiveTapsWithNoLongGapOpenItAndAGapStartsTheCountAgain) {
    // The taps are moments in seconds, and opensAt is the tap that opens the overlay, counted from
    // 1. In the second case the pause of 3.5 s between 2 and 5.5 starts the count again, so the
    // fifth tap from there is the eighth of all.
    const struct {
        std::vector<double> taps;
        size_t opensAt;
    } cases[] = {{{0, 1, 2, 3, 4}, 5}, {{0, 1, 2, 5.5, 6, 7, 8, 9}, 8}};
    for (const auto& c : cases) {
        StartGame();
        RunFor(4);
        EXPECT_FALSE(IsOpen());
        double last = 0;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            // The moments are absolute, so only the difference to the last tap is run.
            RunFor(c.taps[i] - last);
            last = c.taps[i];
            Find<Button>("Debug/Show").Click();
            EXPECT_EQ(IsOpen(), i + 1 >= c.opensAt) << "tap " << i + 1;
        }
        // The panel is hidden directly and not through the overlay, which therefore stays
        // unlocked: a single tap must bring it back.
        Find("Debug/Commands").SetActive(false);
        Find<Button>("Debug/Show").Click();
        EXPECT_TRUE(IsOpen()) << "once opened, every tap opens it";
    }
}

TEST_F(DebugOverlay, ATypedGrantArrivesAndATimeScaleThatIsNoSensibleNumberIsIgnored) {
    StartGame();
    // This opens the overlay without the taps, and the step after it lets the command rows appear
    // before one is looked up.
    Overlay().ShowAllPanels();
    Step();
    Command("Wood", "25");
    EXPECT_EQ(Held("items/wood"), 25);
    // The grant goes to each item of the full list: wood rises from 25 to 27, and coins from 0 to
    // 2.
    Command("All Res", "2");
    EXPECT_EQ(Held("items/wood"), 27);
    EXPECT_EQ(Held("items/coin"), 2);
    Command("Coin", "lots");
    EXPECT_EQ(Held("items/coin"), 2);

    Command("Time Scale", "0.5");
    EXPECT_FLOAT_EQ(ProcessWide<Clock>().TimeScale(), 0.5f);
    // These cover nothing typed, a negative, values that are not finite, a number too big for a
    // double, trailing letters and a decimal comma. Each must leave the 0.5 set before, which is
    // neither the usual 1 nor 0 and so shows up any reset.
    for (const char* text : {"", "-1", "nan", "inf", "1e999", "2x", "0,5"}) {
        Command("Time Scale", text);
        EXPECT_FLOAT_EQ(ProcessWide<Clock>().TimeScale(), 0.5f) << text;
    }
    // The clock belongs to the whole process, so a scale left at 0.5 would slow the tests that run
    // after this one.
    Command("Time Scale", "1");

    AudioMixer& mixer = Asset<AudioMixer>("main");
    // The toggle ignores the typed text. The first press takes the group down to -80 and the
    // second back to 0.
    Command("Toggle SFX", "");
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SFXVolume"), -80);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("BGMVolume"), 0) << "each group by itself";
    Command("Toggle SFX", "");
    EXPECT_FLOAT_EQ(*mixer.GetFloat("SFXVolume"), 0);
}

TEST_F(DebugOverlay, TheLogKeepsTheNewestTwentyWarningsAndErrorsAndNoPlainMessages) {
    StartGame();
    // Of 25 warnings the oldest five, 0 to 4, fall out, and the newest stands in front.
    for (int i = 0; i < 25; ++i) Log::Write(LogType::Warning, fmt::format("warning {}", i));
    Log::Write(LogType::Log, "plain");
    ASSERT_EQ(Overlay().logs.size(), 20u);
    EXPECT_EQ(Overlay().logs.front().Condition, "warning 24");
    EXPECT_EQ(Overlay().logs.back().Condition, "warning 5");
    EXPECT_FALSE(Find("Debug/Logs").IsActiveSelf()) << "locked, it only collects";

    Overlay().ShowAllPanels();
    // The log is already full, so the error takes the place of the oldest entry and the number of
    // rows stays at 20.
    Log::Write(LogType::Error, "broken");
    Step();
    EXPECT_TRUE(Find("Debug/Logs").IsActiveSelf());
    EXPECT_EQ(Find("Debug/Logs").transform.ChildCount(), 20);
    // The 25 warnings and the one error make 26. The plain message is not a complaint.
    EXPECT_EQ(TakeComplaints().size(), 26u);
}

TEST(FrameRate, IsCountedOverEachSecondAndShownInWholeFrames) {
    FPSCalculator fps;
    // At 59.6 frames a second, 59 frames take about 0.99 s, so no second is complete and the text
    // is still the starting one. The sixtieth frame passes 1 s, and 59.6 is shown as 60.
    for (int i = 0; i < 59; ++i) fps.UpdateFPS(1.0f / 59.6f);
    EXPECT_EQ(fps.GetFPSString(), "0fps");
    fps.UpdateFPS(1.0f / 59.6f);
    EXPECT_EQ(fps.GetFPSString(), "60fps");
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// The shipped overlay is worked with real taps, so buttons, focus and layout all have to
// cooperate, unlike the tests above that click the buttons from code.
class ShippedDebugOverlay : public ShippedGame {
protected:
    /// The command row whose button reads so.
    const Kelvane::DebugInGameUI_CommandPanel& RowOf(const std::string& command) const {
        // The rows are made while the game runs, so they are searched for by their button's text
        // and not by a path.
        for (const auto* row : World::Get().FindBehaviours<Kelvane::DebugInGameUI_CommandPanel>())
            if (row->buttonText->text == command) return *row;
        throw std::runtime_error("no command " + command);
    }
    // Taps the centre of an element that is held as an object and not as a path. Declaring it
    // hides the base class's overloads, which is why they are brought back in below.
    void TapOn(const Behaviour& element) {
        const auto& rect = *element.Object().GetBehaviour<RectTransform>();
        player.Tap(Vec2(rect.WorldPoint(rect.LocalRect().Center())));
        Step(2);
    }
    using ShippedGame::TapOn;
};

TEST_F(ShippedDebugOverlay, FiveTapsInTheCornerOpenItAndATypedWoodGrantArrives) {
    StartGame();
    for (int tap = 1; tap <= 4; ++tap) TapOn("Debug/Show");
    EXPECT_FALSE(Find("Debug/Commands").IsActiveSelf());
    TapOn("Debug/Show");
    ASSERT_TRUE(Find("Debug/Commands").IsActiveSelf());
    Step(2);

    const Kelvane::DebugInGameUI_CommandPanel& wood = RowOf("Wood");
    TapOn(*wood.inputField);
    // The text goes to whichever field has the focus, so the test stops here if the tap did not
    // give it to this one.
    ASSERT_EQ(InputField::Focused(), wood.inputField.Get());
    InputField::Focused()->Type("25");
    TapOn(*wood.button);
    // Stays 0 when the hero has no entry for wood at all, so a grant that never arrived fails the
    // check instead of going unseen.
    int held = 0;
    for (const auto& entry : HeroComponent<Kelvane::ResCollectorComponent>().currentItems)
        if (entry.item->id == "wood") held = entry.count;
    EXPECT_EQ(held, 25);
}

}  // namespace
}  // namespace Testing
