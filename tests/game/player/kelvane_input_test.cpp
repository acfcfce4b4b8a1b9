// The game's input actions over the pointer: what a receiver hears of a press, and how receivers come and go.
#include "game/player/input/kelvane_input.h"

#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/process_wide.h"
#include "engine/input/pointer.h"

namespace Testing {
namespace {

using Engine::InputActionPhase;
using Engine::Pointer;
using Engine::Vec2;
using Kelvane::InputActionCallbackContext;
using Kelvane::KelvaneInput;

const char* PhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Started: return "started";
        case InputActionPhase::Performed: return "performed";
        case InputActionPhase::Canceled: return "canceled";
    }
    // Reached only by a value that the switch does not name. The question mark would then show up
    // in the recorded text and fail the comparison.
    return "?";
}

/// Writes down every call, as "Tap started" or "TapPos performed 10,20".
struct Recorder final : Kelvane::IPlayerActions {
    void OnTap(const InputActionCallbackContext& context) override {
        heard.push_back(fmt::format("Tap {}", PhaseName(context.phase)));
    }
    void OnTapPos(const InputActionCallbackContext& context) override {
        const Vec2 at = context.ReadValue<Vec2>();
        // Whole coordinates are printed without a decimal part, so the tests can compare against
        // plain text such as 10,20.
        heard.push_back(fmt::format("TapPos {} {},{}", PhaseName(context.phase), at.x, at.y));
    }
    std::vector<std::string> heard;
};

// Presses and moves are queued on the one shared pointer. A frame first makes the queued events
// current and then lets the actions read them and call the registered receivers. The order
// matters: an update before the pointer's frame begins would not see the new events.
class PlayerInputActions : public testing::Test {
protected:
    void SetUp() override { input.Enable(); }
    // The pointer is shared by the whole process. Ending that state keeps a position or a held
    // press from reaching the next test.
    void TearDown() override { Engine::EndProcessWideState(); }

    /// Hands the pointer events queued so far to the actions, as one frame.
    void Frame() {
        Pointer::Get().BeginFrame();
        input.Update();
    }

    KelvaneInput input;
    Recorder first;
    Recorder second;
};

// The press, lift and second press fall into one frame, and none of them may be merged or
// reordered. The second press is at the same place as the first and still reports its position.
// For each press the tap is performed before the position is told, so a receiver that acts on the
// tap itself has not yet heard where it landed.
TEST_F(PlayerInputActions, APressStartsAndPerformsTheTapTheFingerMovesTheTapPosAndTheLiftCancelsTheTap) {
    input.Player().AddCallbacks(&first);
    Frame();  // the initial position
    // The first frame reports where the pointer already is. That entry is dropped so that the list
    // starts with the first press.
    first.heard.clear();
    // In one frame, so that the order is the order the pointer gave.
    Pointer::Get().Press({10, 20});
    Pointer::Get().Release();
    Pointer::Get().Press({10, 20});
    Frame();
    Pointer::Get().MoveTo({30, 40});
    Frame();
    Pointer::Get().Release();
    Frame();
    EXPECT_EQ(first.heard, (std::vector<std::string>{
                               "Tap started", "Tap performed", "TapPos performed 10,20", "Tap canceled", "Tap started",
                               "Tap performed", "TapPos performed 10,20", "TapPos performed 30,40", "Tap canceled"}));
}

// The first frame reports 0,0 and the second adds nothing, because the position is told once and
// then only when there is news. Disabling during a press ends it with a cancel, so no receiver is
// left believing that the finger is still down. The later move is not heard.
TEST_F(PlayerInputActions, EnablingReportsThePresentPositionOnceAndDisablingCancelsAPressInProgress) {
    input.Player().AddCallbacks(&first);
    Frame();
    Frame();
    Pointer::Get().Press({5, 6});
    Frame();
    input.Disable();
    Pointer::Get().MoveTo({7, 8});
    Frame();
    EXPECT_FALSE(input.Player().enabled());
    EXPECT_EQ(first.heard, (std::vector<std::string>{"TapPos performed 0,0", "Tap started", "Tap performed",
                                                     "TapPos performed 5,6", "Tap canceled"}));
}

// Each case starts with receiver a registered, makes one change, and then presses once. A press is
// worth three calls: tap started, tap performed and the position. So a receiver hears 3 or 0.
TEST_F(PlayerInputActions, ReceiversAreRegisteredOnceAndTakenBackOrReplaced) {
    struct Case {
        const char* name;
        // The player actions are passed by value, yet a change made through the copy reaches the
        // input object that handed it out.
        std::function<void(KelvaneInput::PlayerActions, Recorder&, Recorder&)> change;
        size_t firstHears;
        size_t secondHears;
        size_t registered;
    };
    const std::vector<Case> cases{
        {"added twice is heard once", [](auto player, Recorder& a, Recorder&) { player.AddCallbacks(&a); }, 3, 0, 1},
        {"a missing receiver is ignored", [](auto player, Recorder&, Recorder&) { player.AddCallbacks(nullptr); }, 3, 0,
         1},
        {"removed hears nothing", [](auto player, Recorder& a, Recorder&) { player.RemoveCallbacks(&a); }, 0, 0, 0},
        {"removing a stranger changes nothing", [](auto player, Recorder&, Recorder& b) { player.RemoveCallbacks(&b); },
         3, 0, 1},
        {"unregistered stays listed but hears nothing",
         [](auto player, Recorder& a, Recorder&) { player.UnregisterCallbacks(&a); }, 0, 0, 1},
        {"set replaces every other receiver", [](auto player, Recorder&, Recorder& b) { player.SetCallbacks(&b); }, 0,
         3, 1},
        {"set to none leaves none", [](auto player, Recorder&, Recorder&) { player.SetCallbacks(nullptr); }, 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new input object for every case keeps one case's receivers out of the next. The
        // fixture's own input is not updated here and plays no part.
        KelvaneInput fresh;
        fresh.Enable();
        Recorder a;
        Recorder b;
        fresh.Player().AddCallbacks(&a);
        test.change(fresh.Player(), a, b);
        Pointer::Get().Press({1, 1});
        // The fixture's Frame would update its own input, so the two steps are written out for the
        // new one.
        Pointer::Get().BeginFrame();  // the press brings its own position, so no initial one is told
        fresh.Update();
        EXPECT_EQ(a.heard.size(), test.firstHears);
        EXPECT_EQ(b.heard.size(), test.secondHears);
        EXPECT_EQ(fresh.m_PlayerActionsCallbackInterfaces.size(), test.registered);
        // The lift is flushed as well, so that the next case begins with the pointer up and its
        // press is a real one.
        Pointer::Get().Release();
        Pointer::Get().BeginFrame();
    }
}

// An action can be looked up by map and name, by name alone or by id. A miss gives null by default
// and throws when the second argument asks for it, whether the action or the map is the unknown
// part.
TEST_F(PlayerInputActions, ActionsAndBindingsAreFoundByNameIdOrPath) {
    EXPECT_EQ(input.FindAction("Player/Tap"), input.m_Player_Tap);
    EXPECT_EQ(input.FindAction("TapPos"), input.m_Player_TapPos);
    EXPECT_EQ(input.FindAction(input.m_Player_TapPos->id), input.m_Player_TapPos);
    EXPECT_EQ(input.FindAction("Jump"), nullptr);
    EXPECT_THROW(input.FindAction("Player/Jump", true), std::invalid_argument);
    EXPECT_THROW(input.FindAction("Menu/Tap", true), std::invalid_argument);

    Engine::InputAction* action = nullptr;
    EXPECT_EQ(input.FindBinding({.path = "<Pointer>/position"}, action), 1);
    EXPECT_EQ(action, input.m_Player_TapPos);
    // The variable still points to TapPos from the search before, so the null afterwards shows
    // that a miss clears it as well as returning -1.
    EXPECT_EQ(input.FindBinding({.path = "<Keyboard>/space"}, action), -1);
    EXPECT_EQ(action, nullptr);
    EXPECT_TRUE(input.Contains(*input.m_Player_Tap));
    EXPECT_EQ(input.GetEnumerator().size(), 2u);
    EXPECT_TRUE(input.controlSchemes().empty());
}

}  // namespace
}  // namespace Testing
