/*
 * Drives the routine helpers through a behaviour on a booted engine and counts how often their
 * bodies or callbacks run. A started routine runs up to its first wait before the call returns, so
 * the expected counts are one more than the frames stepped afterwards.
 */
#include "utility/scene/routine_utility.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Morvik::SceneUti;

struct Owner : Behaviour {};

/// Counts the frames in which it runs.
Routine Count(int* counter) {
    while (true) {
        // Counting comes before the wait, so the start itself counts one and three steps bring the
        // total to 4.
        ++*counter;
        co_await NextFrame{};
    }
}

class Routines : public EngineTest {
protected:
    void SetUp() override {
        Boot();
        owner = &World::Get().CreateObject("Owner").AddBehaviour<Owner>();
    }

    Owner* owner = nullptr;
    int first = 0;
    int second = 0;
};

TEST_F(Routines, RestartingStopsTheGivenRoutineAndStartsTheNewOneAtOnce) {
    const RoutineHandle running = RoutineUtility::RestartRoutine(*owner, Count(&first), {});
    EXPECT_EQ(first, 1);
    Step(3);
    EXPECT_EQ(first, 4);

    EXPECT_TRUE(RoutineUtility::RestartRoutine(*owner, Count(&second), running));
    Step(3);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
}

TEST_F(Routines, StopRoutineIfExistsStopsOnlyWhatItIsGiven) {
    const RoutineHandle running = RoutineUtility::RestartRoutine(*owner, Count(&first), {});
    RoutineUtility::RestartRoutine(*owner, Count(&second), {});
    RoutineUtility::StopRoutineIfExists(*owner, {});
    RoutineUtility::StopRoutineIfExists(*owner, running);
    Step(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_FALSE(running);
}

TEST_F(Routines, ADelayCallsBackOnceAfterItsScaledTime) {
    ProcessWide<Clock>().SetTimeScale(2);
    RoutineUtility::StartDelay(*owner, 0.5f, [this] { ++first; });
    RoutineUtility::StartDelay(*owner, 0.1f, nullptr);
    // RunFor takes unscaled time while the delay counts scaled time: at scale 2, 0.23 s makes
    // 0.46, short of 0.5, and 0.05 s more makes 0.56. The delay with the null callback also runs
    // out in this stretch and must do so quietly.
    RunFor(0.23);
    EXPECT_EQ(first, 0);
    RunFor(0.05);
    EXPECT_EQ(first, 1);
    RunFor(1);
    EXPECT_EQ(first, 1);
}

TEST_F(Routines, ADelayEndsWithTheOwnersRoutines) {
    RoutineUtility::StartDelay(*owner, 0.1f, [this] { ++first; });
    owner->StopAllRoutines();
    // This delay starts after the stop, so only deactivating the object can end it.
    RoutineUtility::StartDelay(*owner, 0.1f, [this] { ++second; });
    owner->Object().SetActive(false);
    RunFor(0.5);
    EXPECT_EQ(first + second, 0);
}

TEST_F(Routines, AnUpdateRunsEveryFrameOnTheTimeItReturned) {
    Step();
    std::vector<float> seen;
    RoutineUtility::StartUpdate(*owner, [&seen](float time) {
        seen.push_back(time);
        // The second call returns 10 in place of its time, so the third receives 10 plus one
        // frame.
        return seen.size() == 2 ? 10.0f : time;
    });
    Step(2);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 0);
    EXPECT_FLOAT_EQ(seen[1], 1 / 60.0f);
    EXPECT_FLOAT_EQ(seen[2], 10 + 1 / 60.0f);
}

}  // namespace
}  // namespace Testing
