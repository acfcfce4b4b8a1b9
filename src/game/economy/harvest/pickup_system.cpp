/*
 * Takes a pickup through its life: reset on spawning, dropped or already in place, idle, then
 * collected or hidden, and at last removed. The system decides what follows an animation state by
 * filling that state's callbacks, while OnUpdate drives whichever state is current. Load must have
 * run before a saveable pickup with an id is spawned, collected or saved, since those paths use
 * saveGroup without a check.
 */
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "framework/records.h"
#include "game/economy/harvest/pickup_states.h"
#include "game/economy/harvest/pickups.h"
#include "game/world/locations/location.h"

namespace Kelvane {

void ResDropSystem::SetupEvents() {
    OnSpawned<ResDropComponent>([this](ResDropComponent& pickup) {
        // The reset comes first because it clears the animation state and the OnCollected handlers
        // that Setup may add. Loading comes last so that a pickup recorded as collected can undo
        // what Setup started.
        pickup.ResetRuntimeData();
        Setup(pickup);
        LoadToComponent(pickup);
    });
    gameEvent->OnDropRes.Provide(this, &ResDropSystem::DropRes);
    gameEvent->OnCollectResDrop.Add(this, &ResDropSystem::CollectRes);
    gameEvent->OnSetTrueResDropCanBeCollected.Add(this, &ResDropSystem::SetTrueResDropCanBeCollected);
}

void ResDropSystem::Load(GameData& gameData) {
    saveGroup = gameData.saveData.GetCurrentMapGroupData();
}

void ResDropSystem::Save(GameData&) {
    entityManager->Foreach<ResDropComponentGroup>([this](auto& group) { SaveFromComponent(*group.data1); });
}

void ResDropSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResDropComponentGroup>([deltaTime](auto& group) {
        if (group.data1->currentAnimationState) group.data1->currentAnimationState->OnUpdate(deltaTime);
    });
}

void ResDropSystem::Setup(ResDropComponent& pickup) {
    if (pickup.isInitiallyCanBeCollected) {
        SetTrueResDropCanBeCollected(pickup);
        const Vec3 at = pickup.owner->transform->Position();
        SpawnVFX(pickup, at);
        StartIdle(pickup, at);
    }
    if (LocationComponent* location = pickup.owner->GetComponent<LocationComponent>())
        pickup.OnCollected.Add([this, location] { gameEvent->OnDestroyLocationIcon(*location); });
}

void ResDropSystem::LoadToComponent(ResDropComponent& pickup) {
    if (!pickup.isSaveable || pickup.id.empty()) return;
    const auto record = FindRecord(saveGroup->resDrops, pickup.id);
    if (!record) return;
    pickup.isCollected = record->isCollected;
    if (!pickup.isCollected) return;
    pickup.canBeCollected = false;
    pickup.isInitiallyCanBeCollected = false;
    Remove(pickup);
    RemoveVFX(pickup);
}

void ResDropSystem::SaveFromComponent(ResDropComponent& pickup) {
    // The id is the key of the record, so a pickup without one is left out, and two pickups with
    // the same id would share a record.
    if (!pickup.isSaveable || pickup.id.empty()) return;
    FindOrAppendRecord(saveGroup->resDrops, pickup.id)->isCollected = pickup.isCollected;
}

ResDropComponent* ResDropSystem::DropRes(const Template<EntityComponent>& dropTemplate, Vec3 start, Vec3 end) {
    ResDropComponent* authored = nullptr;
    // Checked before spawning, so a template without a pickup component takes nothing from the
    // pool.
    if (!dropTemplate || !dropTemplate->TryGetComponentRaw(authored)) return nullptr;
    Entity* entity = SpawnFromPool(dropTemplate, start);
    ResDropComponent* pickup = entity ? entity->GetComponent<ResDropComponent>() : nullptr;
    if (!pickup) return nullptr;
    SpawnVFX(*pickup, end);
    if (pickup->collider) pickup->collider->SetEnabled(false);
    // The pickup lands above its effect. For an end height of 0 and an offset of 0.5, it comes to
    // rest at 0.5 while the effect sits at -0.15.
    StartDrop(*pickup, start, end + Vec3(0, pickup->idlePosYOffset, 0));
    return pickup;
}

void ResDropSystem::CollectRes(ResDropComponent& pickup, Transform* target, float delay) {
    if (!pickup.canBeCollected) return;
    pickup.isCollected = true;
    if (pickup.collider) pickup.collider->SetEnabled(false);
    pickup.OnCollected();
    RemoveVFX(pickup);
    gameEvent->OnPlaySFXGet();
    const Vec3 from = pickup.owner->transform->Position();
    // This state replaces the drop or idle state, whose callbacks can then no longer make the
    // pickup idle or hide. The lambda may capture the pickup by reference because the state is
    // held by the pickup itself.
    pickup.currentAnimationState.Start<AnimationState_Collect>(pickup, from, target, delay).OnDone = [this, &pickup] {
        Remove(pickup);
    };
    // Saved at once: a placed pickup leaves its group before the next save.
    SaveFromComponent(pickup);
}

void ResDropSystem::SetTrueResDropCanBeCollected(ResDropComponent& pickup) {
    pickup.canBeCollected = true;
    if (pickup.collider) pickup.collider->SetEnabled(true);
}

void ResDropSystem::StartDrop(ResDropComponent& pickup, Vec3 start, Vec3 end) {
    auto& drop = pickup.currentAnimationState.Start<AnimationState_Drop>(pickup, start, end);
    drop.OnHalfway = [this, &pickup] { SetTrueResDropCanBeCollected(pickup); };
    drop.OnDone = [this, &pickup] { StartIdle(pickup, pickup.owner->transform->Position()); };
}

void ResDropSystem::StartIdle(ResDropComponent& pickup, Vec3 at) {
    // The callback runs only for a pickup with isAutoHideAfterIdle; another one idles until it is
    // collected.
    pickup.currentAnimationState.Start<AnimationState_Idle>(pickup, at, at).OnDone = [this, &pickup] { Hide(pickup); };
}

void ResDropSystem::Hide(ResDropComponent& pickup) {
    // isCollected is left as it was, so hiding does not count as collecting in the save.
    if (pickup.collider) pickup.collider->SetEnabled(false);
    RemoveVFX(pickup);
    const Vec3 at = pickup.owner->transform->Position();
    pickup.currentAnimationState.Start<AnimationState_Hide>(pickup, at, at).OnDone = [this, &pickup] {
        Remove(pickup);
    };
}

void ResDropSystem::Remove(ResDropComponent& pickup) {
    // The entity is switched off, not destroyed here; the event tells listeners to let go of it,
    // as a spawner does when it frees the point.
    pickup.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*pickup.owner);
}

void ResDropSystem::SpawnVFX(ResDropComponent& pickup, Vec3 position) {
    if (!pickup.vfxTemplate) return;
    pickup.currentVFX = SpawnFromPool(pickup.vfxTemplate, position + Vec3(0, -0.15f, 0));
}

void ResDropSystem::RemoveVFX(ResDropComponent& pickup) {
    Entity* effect = pickup.currentVFX;
    if (!effect) return;
    // Cleared so that a second call finds nothing to remove. The effect came from a pool, and a
    // pointer kept here could later switch off an effect in use elsewhere.
    pickup.currentVFX = nullptr;
    effect->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*effect);
}

}  // namespace Kelvane
