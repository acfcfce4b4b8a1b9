/*
 * Switches named branches of scene content on and off and carries their state through the save. A
 * spawned activator is reset, takes its saved record if it has one, and then has its initially
 * active branches switched on. Later changes arrive as events that name a branch by id, and an
 * unknown id is ignored. `Load` picks the map group's record set that spawning reads and `Save`
 * writes, so it has to run before activators spawn for their saved state to count.
 */
#include <algorithm>

#include "framework/ecs/entity.h"
#include "framework/records.h"
#include "game/economy/progression/branches.h"

namespace Kelvane {
namespace {

// Gives the first branch with this id, or null. The pointer leads into `branches`, so it holds
// only until that vector is resized.
BranchActivatorComponent::Branch* FindBranch(BranchActivatorComponent& activator, const std::string& id) {
    const auto found = std::ranges::find(activator.branches, id, &BranchActivatorComponent::Branch::id);
    return found != activator.branches.end() ? &*found : nullptr;
}

/// Saved as on: asked to be, or on and asked nothing.
bool IsSavedActive(const BranchActivatorComponent::Branch& branch) {
    using State = BranchActivatorFutureActiveState;
    // A request outweighs the present state: a branch that is on but asked to be `Deactive` is
    // left out of the save, and one that is off but asked to be `Active` goes in.
    return branch.futureState == State::Active || (branch.futureState == State::Current && branch.isActivate);
}

}  // namespace

void BranchActivatorSystem::SetupEvents() {
    OnSpawned<BranchActivatorComponent>([this](BranchActivatorComponent& activator) {
        // The order matters: the reset clears `isActivate`, which would otherwise make `Activate`
        // return early, and loading rewrites the `isInitiallyActive` flags that `Setup` reads.
        activator.ResetRuntimeData();
        LoadToComponent(activator);
        Setup(activator);
    });
    gameEvent->OnActivateBranch.Add(
        [this](BranchActivatorComponent& activator, const std::string& id) { Activate(activator, id); });
    gameEvent->OnDeactivateBranch.Add(
        [this](BranchActivatorComponent& activator, const std::string& id) { Deactivate(activator, id); });
    gameEvent->OnSetBranchFutureState.Add(&BranchActivatorSystem::SetFutureState);
}

void BranchActivatorSystem::Load(GameData& gameData) {
    saveGroup = gameData.saveData.GetCurrentMapGroupData();
}

void BranchActivatorSystem::Save(GameData&) {
    entityManager->Foreach<BranchActivatorComponentGroup>([this](auto& group) { SaveFromComponent(*group.data1); });
}

// Branches that are not initially on are left as the scene has them.
void BranchActivatorSystem::Setup(BranchActivatorComponent& activator) {
    for (Branch& branch : activator.branches) {
        if (branch.isInitiallyActive) Activate(branch);
    }
}

// Each object is switched on before its entity is announced: an entity that takes itself out of play when
// announced (saved as collected or dead) must stay out.
void BranchActivatorSystem::Activate(Branch& branch) {
    if (branch.isActivate) return;
    // Set before any event goes out, so a handler that activates the same branch again returns at
    // the guard above.
    branch.isActivate = true;
    for (const Ref<EntityComponent>& behaviour : branch.ecs) {
        if (!behaviour) continue;
        Entity& entity = behaviour->ToEntity();
        behaviour->Object().SetActive(true);
        gameEvent->OnSpawnedEntity(entity);
    }
    for (const Ref<SceneObject>& object : branch.gos) {
        if (object) object->SetActive(true);
    }
    branch.onActivated();
}

void BranchActivatorSystem::Activate(BranchActivatorComponent& activator, const std::string& id) {
    if (Branch* branch = FindBranch(activator, id)) Activate(*branch);
}

void BranchActivatorSystem::Deactivate(Branch& branch) {
    if (!branch.isActivate) return;
    branch.isActivate = false;
    for (const Ref<EntityComponent>& behaviour : branch.ecs) {
        // Unlike activation, which calls `ToEntity`, this skips a behaviour that has no owner, as
        // there is no entity to announce as removed.
        if (!behaviour || !behaviour->owner) continue;
        behaviour->Object().SetActive(false);
        gameEvent->OnRemovedEntity(*behaviour->owner);
    }
    for (const Ref<SceneObject>& object : branch.gos) {
        if (object) object->SetActive(false);
    }
    branch.onDeactivated();
}

void BranchActivatorSystem::Deactivate(BranchActivatorComponent& activator, const std::string& id) {
    if (Branch* branch = FindBranch(activator, id)) Deactivate(*branch);
}

void BranchActivatorSystem::SetFutureState(BranchActivatorComponent& activator, const std::string& id,
                                           BranchActivatorFutureActiveState state) {
    // Only the next save is affected; the scene and `isActivate` stay as they are.
    if (Branch* branch = FindBranch(activator, id)) branch->futureState = state;
}

void BranchActivatorSystem::LoadToComponent(BranchActivatorComponent& activator) {
    if (!activator.isSaveable || activator.id.empty()) return;
    const auto record = FindRecord(saveGroup->branchActivators, activator.id);
    if (!record) return;
    // A record decides for every branch, not just those it lists. With branches a and b both
    // initially on and a record holding only a, b becomes off. Without a record the content values
    // stand.
    for (Branch& branch : activator.branches)
        branch.isInitiallyActive =
            std::ranges::find(record->activeBranchesIDs, branch.id) != record->activeBranchesIDs.end();
}

void BranchActivatorSystem::SaveFromComponent(BranchActivatorComponent& activator) {
    if (!activator.isSaveable || activator.id.empty()) return;
    std::vector<std::string> active;
    for (const Branch& branch : activator.branches) {
        if (IsSavedActive(branch)) active.push_back(branch.id);
    }
    // The list is replaced whole, so a branch that is no longer on drops out. An empty list is
    // stored too, and at load it means that all branches stay off, which differs from having no
    // record.
    FindOrAppendRecord(saveGroup->branchActivators, activator.id)->activeBranchesIDs = std::move(active);
}

}  // namespace Kelvane
