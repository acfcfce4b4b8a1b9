/*
 * Checks the order in which the master system ticks, adds, removes and tears down its systems, and
 * what they can rely on when a spawn is announced. The small systems below append a word to one
 * shared string per call, so a whole frame can be compared as a single line of text. The last test
 * drives the same path from engine ticks through the main updater.
 */
#include "framework/master_system.h"

#include "framework/framework_test.h"
#include "framework/game_main_updater.h"

namespace Testing {
namespace {

/// What the test systems were called for, in order.
std::string calls;

struct PerFrame : AGameSystem, IUpdateSystem {
    void OnUpdate(float) override { calls += "frame "; }
    void OnDestroy() override { calls += "destroy "; }
};

struct PerStep : AGameSystem, IFixedUpdateSystem {
    void OnFixedUpdate(float) override { calls += "step "; }
};

struct Both : AGameSystem, IUpdateSystem, IFixedUpdateSystem {
    void OnUpdate(float) override { calls += "both-frame "; }
    void OnFixedUpdate(float) override { calls += "both-step "; }
};

/// Takes two steps to finish.
struct Long : AGameSystem, IPreUpdateSystem, IPostUpdateSystem {
    // Counts down from 2 in both phases. Begin has to refill it before the post phase, since the
    // pre phase leaves it at 0, which reads as finished.
    int left = 0;
    void StartPreUpdate() override { Begin("pre"); }
    void OnPreUpdate(float) override { Advance("pre"); }
    bool IsFinishedPreUpdate() override { return left == 0; }
    void StarPostUpdate() override { Begin("post"); }
    void OnPostUpdate(float) override { Advance("post"); }
    bool IsFinishedPostUpdate() override { return left == 0; }

    void Begin(const std::string& what) {
        calls += what + "-start ";
        left = 2;
    }
    void Advance(const std::string& what) {
        calls += what + " ";
        --left;
    }
};

struct NeverFinished : AGameSystem, IPreUpdateSystem {
    void StartPreUpdate() override {}
    void OnPreUpdate(float) override {}
    bool IsFinishedPreUpdate() override { return false; }
};

/// Counts the members of the test group when it hears of a spawn.
struct SpawnWatcher : AGameSystem {
    // Starts at -1 so that a handler that never ran differs from one that found an empty group.
    int membersSeen = -1;
    bool hadReferences = false;
    void SetupEvents() override {
        // Read during SetupEvents, so the three references must be set before that call.
        hadReferences = masterSystem && gameEvent && entityManager;
        gameEvent->OnSpawnedEntity.Add([this](Entity&) { membersSeen = entityManager->GetEntityNumbers<TestGroup>(); });
    }
};

class MasterSystems : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The string is a global and would otherwise carry words over from the test before.
        calls.clear();
    }
};

TEST_F(MasterSystems, TicksEachListInArrayOrderAndASystemInEveryListItImplements) {
    Build<Long, PerFrame, Both, PerStep>();
    master->OnUpdate(0.1f);
    // Long needs two steps per phase, and both fall within this single OnUpdate: left goes 2, 1, 0
    // before the first frame system runs, and again after the last one.
    EXPECT_EQ(calls, "pre-start pre pre frame both-frame post-start post post ");
    calls.clear();
    master->OnFixedUpdate(0.02f);
    EXPECT_EQ(calls, "both-step step ");
    // PerFrame and Both count here. Long is held in the pre and post lists instead.
    EXPECT_EQ(master->updateSystemCount, 2);
    EXPECT_EQ(master->longPreUpdateNumbers, 1);
}

TEST_F(MasterSystems, AnAddedSystemIsTickedPerFrameOnlyAndARemovedOneNoMore) {
    Build<PerStep>();
    master->AddSystem(std::make_unique<Both>());
    // The front system is still PerStep, as the added one goes behind it.
    master->RemoveSystem(*master->systems.front());
    master->OnUpdate(0.1f);
    master->OnFixedUpdate(0.02f);
    // Both also implements the fixed step, but no "both-step" appears: a system added later joins
    // the per-frame list alone.
    EXPECT_EQ(calls, "both-frame ");
    EXPECT_EQ(master->systemsCount, 1);
    EXPECT_EQ(master->fixedUpdateSystemCount, 0);
}

TEST_F(MasterSystems, AHandlerOfASpawnSeesTheEntityAlreadyInItsGroups) {
    Build<SpawnWatcher>();
    Spawn("[{name: Crate, behaviours: [EntityComponent: [TestComponent]]}]");
    master->InitializeEntity({Find("Crate").GetBehaviour<EntityComponent>()});
    EXPECT_TRUE(System<SpawnWatcher>().hadReferences);
    EXPECT_EQ(System<SpawnWatcher>().membersSeen, 1);
}

TEST_F(MasterSystems, APreUpdateSystemThatNeverFinishesDoesNotHoldUpTheFrame) {
    Build<NeverFinished, PerFrame>();
    master->OnUpdate(0.1f);
    EXPECT_EQ(calls, "frame ");
    // The master system gives up on the phase and complains once, so the frame systems still get
    // their turn.
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("did not finish")));
}

TEST_F(MasterSystems, TearingDownCallsEverySystemAndLeavesNothingToTick) {
    // Two systems of one type, to show that each instance gets its own OnDestroy.
    Build<PerFrame, PerFrame>();
    master->Destructor();
    master->OnUpdate(0.1f);
    EXPECT_EQ(calls, "destroy destroy ");
}

TEST_F(MasterSystems, TheMainUpdaterDrivesTheMasterSystemFromTheEngineTicks) {
    Build<Both>();
    // The updater gets a plain pointer, and the fixture remains the owner of the master system.
    Spawn("[{name: Driver, behaviours: [GameMainUpdater]}]").GetBehaviour<GameMainUpdater>()->masterSystem =
        master.get();
    Step(1, 0.05);
    // Looks just for the presence of each call, which leaves open how many fixed steps fit into
    // the tick.
    EXPECT_THAT(calls, testing::HasSubstr("both-frame"));
    EXPECT_THAT(calls, testing::HasSubstr("both-step"));
}

}  // namespace
}  // namespace Testing
