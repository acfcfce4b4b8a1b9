/*
 * Checks that a panel animation runs one state at a time, passes a timed state's progress to Apply
 * and fires its done action once. The states write into a vector owned by the test, which must
 * outlive them.
 */
#include "framework/panel_animation.h"

#include <gtest/gtest.h>

namespace Zentho {
namespace {

/// Writes its progress where the test can read it.
struct Fade final : TimedPanelState {
    Fade(float seconds, std::vector<float>& shown, Engine::Action onDone = {})
        : TimedPanelState(seconds, std::move(onDone)), progress(shown) {}
    void Apply(float value) override { progress.push_back(value); }
    std::vector<float>& progress;
};

struct Idle final : PanelState {
    void Update(float) override {}
};

TEST(PanelAnimations, ATimedStateShowsItsProgressAndRunsItsDoneActionOnce) {
    PanelAnimation animation;
    std::vector<float> shown;
    int done = 0;
    animation.Start<Fade>(1.0f, shown, [&] { ++done; });
    // Four updates of 0.25 fill the second, and the last two must add neither progress nor a
    // second done call.
    for (int i = 0; i < 6; ++i) animation.Update(0.25f);
    EXPECT_EQ(shown, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(done, 1);
}

TEST(PanelAnimations, ADoneActionMayStartTheNextStateAndStartingReplacesTheRunningOne) {
    PanelAnimation animation;
    std::vector<float> shown;
    // A zero duration shows 1 at the first update. Its done action then replaces the very state
    // that is calling it.
    animation.Start<Fade>(0.0f, shown, [&] { animation.Start<Idle>(); });
    animation.Update(0.1f);
    EXPECT_TRUE(animation.Is<Idle>());
    EXPECT_EQ(shown, std::vector<float>{1});

    animation.Start<Fade>(2.0f, shown);
    animation.Update(1);
    animation.Start<Idle>();
    animation.Update(5);
    // One second of two gives 0.5. The following 5 seconds go to Idle, so the replaced fade never
    // reaches 1.
    EXPECT_EQ(shown, (std::vector<float>{1, 0.5f}));
}

}  // namespace
}  // namespace Zentho
