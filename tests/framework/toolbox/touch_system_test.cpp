/*
 * Feeds fingers and the mouse to the touch detector and records the gestures it raises on the bus,
 * in order. Each test changes the input and then runs a frame, because the detector compares one
 * frame's touches with the last. The test with the panel reads MultiPlatformTouchUtils directly
 * instead, to see which touches the interface takes.
 */
#include "framework/toolbox/touch_system.h"

#include "engine/core/clock.h"
#include "engine/input/pointer.h"
#include "engine/input/touches.h"
#include "framework/framework_test.h"

namespace Testing {
namespace {

class TouchGestures : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Build<TouchSystem>();
        Bus().onOneTouchBegin.Add([this](Vec3) { heard.push_back("begin"); });
        Bus().onOneTouchEnded.Add([this](Vec3) { heard.push_back("end"); });
        Bus().onDoubleTouch.Add([this](Vec3) { heard.push_back("double"); });
        Bus().onLongTouchBegin.Add([this](Vec3) { heard.push_back("long"); });
    }

    /// One frame of the engine, then one of the detector.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The engine goes first, so that the detector reads this frame's touches and frame
            // time.
            Step();
            System<TouchSystem>().OnUpdate(Time::DeltaTime());
        }
    }

    // Press and release take a frame each; done within one frame, the detector would have no frame
    // in which the finger is down.
    void Tap(std::int64_t finger) {
        Touches::Get().Down(finger, {100, 100});
        Frame();
        Touches::Get().Up(finger);
        Frame();
    }

    int Count(const std::string& event) const { return static_cast<int>(std::ranges::count(heard, event)); }

    std::vector<std::string> heard;
};

TEST_F(TouchGestures, ASecondTapWithinAThirdOfASecondIsADoubleTap) {
    // A frame is about 1/60 s, so 15 frames are 0.25 s, inside the third of a second, and 21 are
    // 0.35 s, outside it.
    for (const auto& [framesBetween, doubles] : {std::pair{15, 1}, std::pair{21, 0}}) {
        heard.clear();
        // Half a second of rest keeps the first tap of this round from pairing with the last tap
        // of the round before.
        Frame(30);
        Tap(1);
        Frame(framesBetween - 1);
        Tap(2);
        EXPECT_EQ(Count("begin"), 2);
        EXPECT_EQ(Count("end"), 2);
        EXPECT_EQ(Count("double"), doubles) << framesBetween << " frames between the taps";
    }
}

TEST_F(TouchGestures, AFingerHeldStillIsALongPressAndOneThatDragsIsNot) {
    Touches::Get().Down(1, {100, 100});
    Frame(45);
    EXPECT_EQ(Count("long"), 0) << "still under 0.78 s";
    Frame(4);
    EXPECT_EQ(Count("long"), 1) << "held for 0.8 s";
    Frame(60);
    EXPECT_EQ(Count("long"), 1) << "once a press";
    Touches::Get().Up(1);
    Frame(2);

    Touches::Get().Down(2, {100, 100});
    Frame(20);
    Touches::Get().Move(2, {104, 100});
    Frame();
    Frame(60);
    EXPECT_EQ(Count("long"), 1) << "a move of 4 pixels in one frame ends the check";
}

TEST_F(TouchGestures, ATouchThatBeginsOverTheInterfaceReadsAsNoneUntilItEnds) {
    Spawn(R"(
- name: Canvas
  behaviours: [Canvas]
  children: [{name: Panel, behaviours: [RectTransform: {size: [200, 100]}, Image]}])");
    Step();
    MultiPlatformTouchUtils& reader = MultiPlatformTouchUtils::Get();
    Touches::Get().Down(1, {270, 480});
    Step();
    EXPECT_EQ(reader.GetTouchWithGUI(0), TouchInfo::None);
    EXPECT_EQ(reader.GetTouch(0), TouchInfo::Began);
    Touches::Get().Up(1);
    Step();
    // The release is hidden too, so a reader does not get an end without a beginning.
    EXPECT_EQ(reader.GetTouchWithGUI(0), TouchInfo::None);
    // One more frame lets the finished touch go, so that the next finger is read at index 0.
    Step();
    Touches::Get().Down(2, {10, 10});
    Step();
    EXPECT_EQ(reader.GetTouchWithGUI(0), TouchInfo::Began);
    EXPECT_EQ(reader.GetTouchWithGUI(1), TouchInfo::None) << "past the last touch";
}

TEST_F(TouchGestures, TwoFingersSpreadingApartPinchOutward) {
    Touches::Get().Down(1, {100, 100});
    Touches::Get().Down(2, {200, 100});
    Frame();
    EXPECT_EQ(System<TouchSystem>().PinchDelta, 0) << "not while a finger begins";
    Touches::Get().Move(2, {230, 100});
    Frame();
    // The gap between the fingers grows from 100 to 130 pixels. The value is the change in one
    // frame, so it is back at 0 in the next frame without a move.
    EXPECT_FLOAT_EQ(System<TouchSystem>().PinchDelta, 30);
    EXPECT_EQ(System<TouchSystem>().deltaPos2, Vec3(30, 0, 0));
    Frame();
    EXPECT_EQ(System<TouchSystem>().PinchDelta, 0);
}

TEST_F(TouchGestures, TheMouseStandsInForOneFingerWhenNoneIsDown) {
    Pointer::Get().Press({50, 50});
    Frame();
    Pointer::Get().Release();
    Frame();
    EXPECT_THAT(heard, testing::ElementsAre("begin", "end"));
}

TEST_F(TouchGestures, ASwitchedOffDetectorRaisesNothing) {
    Bus().onEnableTounch(false);
    Tap(1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Testing
