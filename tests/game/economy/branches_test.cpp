/*
 * Checks how named branches switch scene objects and entities on and off, both at once and through
 * a saved future state. SetUp() starts a game on a small scene, and the tests then send bus events
 * to the activator and look at which objects are active. Restart() is the dividing line for future
 * states: before it nothing may change, after it the saved state decides.
 */
#include "game/economy/progression/branches.h"

#include "economy_world.h"
#include "framework/ecs/entity.h"
#include "game/economy/harvest/pickups.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// An activator with a branch "old" (on by design) holding a lamp, and a branch "new" holding a saveable pickup.
class Branches : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // Counter is in no branch; the onActivated event of the old branch turns it on, so it
        // shows whether an activation was announced. Coin lies 30 units off, where the player has
        // to walk to collect it.
        StartOn(R"(
- name: Switch
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - BranchActivatorComponent:
            isSaveable: true
            id: island
            branches:
              - {id: old, isInitiallyActive: true, gos: [/Lamp], onActivated: [{target: /Counter, call: SceneObject.SetActive, value: true}]}
              - {id: new, ecs: [/Coin]}
- {name: Lamp, active: false}
- {name: Counter, active: false}
- name: Coin
  active: false
  position: [0, 0, 30]
  behaviours:
    - SphereCollider: {radius: 0.3, isTrigger: true}
    - EntityComponent: [ResDropComponent: {item: items/wood, isSaveable: true, id: coin, collider: ., isInitiallyCanBeCollected: true, isAutoHideAfterIdle: false}])");
    }

    // Looked up anew on each call, so no test holds a reference across Restart().
    BranchActivatorComponent& Switch() const {
        return *Find("Switch").GetBehaviour<EntityComponent>()->owner->GetComponent<BranchActivatorComponent>();
    }
    void SetFuture(const std::string& id, BranchActivatorFutureActiveState state) {
        Bus().OnSetBranchFutureState(Switch(), id, state);
    }
};

TEST_F(Branches, ADesignedBranchIsOnAtSpawnAndSwitchingItOnAgainDoesNothing) {
    EXPECT_TRUE(Find("Lamp").IsActiveSelf());
    EXPECT_TRUE(Find("Counter").IsActiveSelf());
    // Switched off by hand as a trap: a second announcement of the branch would turn it on again.
    Find("Counter").SetActive(false);
    Bus().OnActivateBranch(Switch(), "old");
    EXPECT_FALSE(Find("Counter").IsActiveSelf());
    EXPECT_FALSE(Find("Coin").IsActiveSelf());
    Bus().OnDeactivateBranch(Switch(), "old");
    EXPECT_FALSE(Find("Lamp").IsActiveSelf());
    // An unknown id has to pass without an exception; there is no state to compare.
    Bus().OnActivateBranch(Switch(), "nothing such");
}

TEST_F(Branches, AFutureStateChangesNothingNowAndTakesEffectAfterARestart) {
    SetFuture("old", BranchActivatorFutureActiveState::Deactive);
    SetFuture("new", BranchActivatorFutureActiveState::Active);
    EXPECT_TRUE(Find("Lamp").IsActiveSelf());
    EXPECT_FALSE(Find("Coin").IsActiveSelf());
    Restart();
    EXPECT_FALSE(Find("Lamp").IsActiveSelf());
    EXPECT_TRUE(Find("Coin").IsActiveSelf());
}

TEST_F(Branches, AnEntityThatTakesItselfOutOfPlayWhenAnnouncedStaysOut) {
    // The saved state switches the coin on at the restart, and collecting it then switches it off.
    // On the second restart the branch is still active, so the coin's own saved state has to win
    // over the branch.
    SetFuture("new", BranchActivatorFutureActiveState::Active);
    Restart();
    WalkTo(Vec3(0, 0, 30));  // collects the coin
    RunFor(1);
    EXPECT_FALSE(Find("Coin").IsActiveSelf());
    Restart();
    RunFor(0.5);
    EXPECT_FALSE(Find("Coin").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
