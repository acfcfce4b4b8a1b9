/*
 * Feeds finger events in between frames and checks the phases that the shared touch list shows
 * after each step. Events are collected first and become visible through Phases() after Step(), so
 * each test is a fixed sequence of events and steps. What a frame shows depends on which events
 * fell before it.
 */
#include "engine/input/touches.h"

#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class TouchList : public EngineTest {
protected:
    void SetUp() override { Boot(); }

    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Touches::Get().All()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(TouchList, EachFingerKeepsItsIdAndGoesThroughItsPhasesFrameByFrame) {
    Touches& touches = Touches::Get();
    touches.Down(7, {10, 10});
    // Finger 3 goes down second and is expected at index 1: the list keeps the order of pressing,
    // not of ids.
    touches.Down(3, {50, 50});
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_EQ(touches.All()[1].id, 3);

    touches.Move(3, {60, 50});
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Stationary, TouchPhase::Moved));
    EXPECT_EQ(touches.All()[1].previousPosition, Vec2(50, 50));
    EXPECT_EQ(touches.All()[1].position, Vec2(60, 50));

    touches.Up(7);
    touches.Up(99);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Ended, TouchPhase::Stationary)) << "an unknown id is ignored";
    Step();
    EXPECT_EQ(touches.Count(), 1);
}

TEST_F(TouchList, AQuickTapBetweenTwoFramesIsSeenToBeginAndThenToEnd) {
    Touches::Get().Down(1, {5, 5});
    Touches::Get().Up(1);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Began));
    // The release came before the first step but shows one frame later; shown at once, it would
    // hide that the tap began.
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Ended));
    Step();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(TouchList, LosingFocusCancelsEveryFinger) {
    Touches::Get().Down(1, {5, 5});
    Touches::Get().Down(2, {9, 9});
    Step();
    runtime->SetFocus(false);
    Step();
    EXPECT_THAT(Phases(), ElementsAre(TouchPhase::Canceled, TouchPhase::Canceled));
}

}  // namespace
}  // namespace Testing
