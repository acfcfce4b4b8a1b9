/*
 * Drives delayed events and per-frame routines through the bus and steps the master system by
 * hand, so that each expected count follows from the frames run. Delay and Routine register an
 * event and return the shared pointer, which is also the handle for cancelling it. The later tests
 * change the list of events from inside a callback, while the system is still walking it.
 */
#include "framework/systems/event_invoker.h"

#include "framework/framework_test.h"

namespace Testing {
namespace {

class Timers : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Build<EventInvokerSystem>();
    }

    std::shared_ptr<DelayedEvent> Delay(float seconds, Action onInvoke) {
        auto event = std::make_shared<DelayedEvent>(seconds, std::move(onInvoke));
        Bus().OnDelayInvoke(event);
        return event;
    }

    /// Steps `count` frames, counting them, while the step counter stays below `until`.
    std::shared_ptr<UpdateEvent> Routine(int& steps, int until, Action onFinished = {}) {
        // The step counter is captured by reference and must outlive the event; `until` is copied.
        auto event = std::make_shared<UpdateEvent>([&steps](float) { ++steps; },
                                                   [&steps, until] { return steps < until; }, std::move(onFinished));
        Bus().OnUpdateInvoke(event);
        return event;
    }

    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) master->OnUpdate(seconds);
    }

    std::vector<std::shared_ptr<IEvent>>& Registered() { return System<EventInvokerSystem>().events; }
};

TEST_F(Timers, ADelayedEventFiresOnceAtTheFirstFrameThatTakesTheTimePastItsDelay) {
    int fired = 0;
    Delay(1, [&] { ++fired; });
    // Four frames of 0.25 s reach the delay of 1 s exactly, which is not enough; the fifth takes
    // the time to 1.25 s.
    Frames(4);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
    Frames(8);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(Registered().empty());
}

TEST_F(Timers, ADelayOfZeroWaitsForAFrameThatTakesTime) {
    int fired = 0;
    Delay(0, [&] { ++fired; });
    Frames(1, 0);
    EXPECT_EQ(fired, 0);
    Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ARoutineStepsWhileItsConditionHoldsAndFinishesOnce) {
    int steps = 0;
    int finished = 0;
    Routine(steps, 3, [&] { ++finished; });
    Frames(10);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Registered().empty());

    int never = 5;
    // The condition is tested before the first step: 5 < 0 fails, so the routine finishes with its
    // counter untouched.
    const auto atOnce = Routine(never, 0);
    Frames(1);
    EXPECT_EQ(never, 5);
    EXPECT_TRUE(atOnce->isFinished);
    EXPECT_FALSE(atOnce->isInvoking);
}

TEST_F(Timers, ACancelledEventNeverRunsAndCancellingTwiceIsHarmless) {
    int fired = 0;
    const auto event = Delay(0.5f, [&] { ++fired; });
    Bus().OnRemoveInvoke(event);
    Bus().OnRemoveInvoke(event);
    Frames(4);
    EXPECT_EQ(fired, 0);
}

TEST_F(Timers, AnEventRegisteredByACallbackWaitsForTheNextFrame) {
    int later = 0;
    Delay(0, [&] { Delay(0, [&] { ++later; }); });
    Frames(1);
    EXPECT_EQ(later, 0);
    Frames(1);
    EXPECT_EQ(later, 1);
}

TEST_F(Timers, ACallbackThatCancelsAnEarlierEventAndRegistersANewOneKeepsEveryEventToItsTurn) {
    int earlier = 0;
    int replacement = 0;
    // This event is registered first and is due in the same frame, yet must not fire, so the one
    // registered after it has to get its turn earlier in the frame.
    const auto cancelled = Delay(0, [&] { ++earlier; });
    Delay(0, [&] {
        Delay(0, [&] { ++replacement; });
        Bus().OnRemoveInvoke(cancelled);
    });
    Frames(1);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(replacement, 0);
    Frames(1);
    EXPECT_EQ(replacement, 1);
}

TEST_F(Timers, ARoutineThatCancelsAnEarlierEventIsStillSteppedOnceAFrame) {
    int first = 0;
    int middle = 0;
    int canceller = 0;
    const auto cancelled = Routine(first, 100);
    Routine(middle, 100);
    Bus().OnUpdateInvoke(std::make_shared<UpdateEvent>(
        [&](float) {
            ++canceller;
            Bus().OnRemoveInvoke(cancelled);
        },
        [] { return true; }));
    // Taking out the first entry moves the later ones down a place in mid-walk. A walk that went
    // on by its old index could meet the canceller twice in one frame, giving 3 here instead of 2.
    Frames(2);
    EXPECT_EQ(canceller, 2);
    EXPECT_EQ(middle, 2);
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace Testing
