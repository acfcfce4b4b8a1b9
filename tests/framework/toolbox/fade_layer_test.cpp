/*
 * Fades a canvas group in and out with FadeLayer's routines and checks its alpha and whether its
 * object is active. The layer starts inactive and transparent, so a fade out has to switch it on
 * first.
 */
#include "framework/toolbox/fade_layer.h"

#include "framework/framework_test.h"

namespace Testing {
namespace {

class Fading : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Spawn(R"(
- name: Fader
  behaviours: [FadeLayer: {canvasGroup: Layer}]
  children: [{name: Layer, active: false, behaviours: [CanvasGroup: {alpha: 0}]}])");
        fader = &Find<FadeLayer>("Fader");
        group = &Find<CanvasGroup>("Fader/Layer");
    }

    FadeLayer* fader = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(Fading, FadingOutCoversTheScreenOverThePeriodAndKeepsTheLayer) {
    fader->StartRoutine(fader->FadeOut(1));
    EXPECT_TRUE(group->Object().IsActiveSelf());
    RunFor(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
    RunFor(0.6);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->Object().IsActiveSelf());
}

TEST_F(Fading, FadingInWithAPeriodOfZeroClearsInTheFirstFrameAndEndsInTheNext) {
    fader->ForceOverlay();
    EXPECT_EQ(group->alpha, 1);
    Step();
    fader->StartRoutine(fader->FadeIn(0));
    // No Step has run since StartRoutine, so the routine's first part runs inside that call;
    // switching the layer off waits for the next frame.
    EXPECT_EQ(group->alpha, 0) << "no NaN from dividing by the period";
    EXPECT_TRUE(group->Object().IsActiveSelf());
    Step();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->Object().IsActiveSelf());
}

}  // namespace
}  // namespace Testing
