// The grab's rules: what the rope may take, how a taken object is drawn onto the tip and counted worn, and how it is
// let go and thrown.
#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"
#include "game/combat/effects/pfx_applier.h"
#include "game/combat/health/health.h"
#include "game/player/swing/rope_coil.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/swing/swing_throw.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

// Rounds the remaining uses up, so a partly used one still counts as left. With 5 uses and 30 of
// 100 health, a use is worth 20 health, 1.5 rounds up to 2 uses left, and the wear is 3.
int WearFromEarlierDamage(int maxApplyDamageCount, int currentHealth, int maxHealth) {
    // An object without a use limit or without a maximum health gets no wear, which also keeps
    // both divisions below away from zero.
    if (maxApplyDamageCount <= 0 || maxHealth <= 0) return 0;
    const float healthPerUse = static_cast<float>(maxHealth) / static_cast<float>(maxApplyDamageCount);
    const int usesLeft = static_cast<int>(std::ceil(static_cast<float>(currentHealth) / healthPerUse));
    // Health above the maximum would give negative wear; the clamp makes it 0.
    return std::clamp(maxApplyDamageCount - usesLeft, 0, maxApplyDamageCount);
}

void SwingGrabSystem::SetupEvents() {
    OnSpawned<SwingGrabComponent>([this](SwingGrabComponent& component) {
        component.ResetRuntimeData();
        // Must follow the reset, which empties the callbacks and queries that the links fill.
        Setup(component);
    });
    gameEvent->OnReleaseFromSwingGrab.Add([this](SwingGrabComponent& component) { TryRelease(component); });
    gameEvent->OnEnterTriggerSwingGrab.Add(
        [this](SwingGrabComponent& component, EntityComponent& other) { TryGrab(component, other); });
    gameEvent->OnSetSwingUpgradedGrabWeight.Add(
        [this](SwingGrabComponent& component, int value) { SetUpgradedGrabWeigth(component, value); });
}

void SwingGrabSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SwingGrabComponentGroup>(
        [this, deltaTime](SwingGrabComponentGroup& member) { Hold(*member.data1, deltaTime); });
}

void SwingGrabSystem::Cooldown(SwingGrabComponent& component, float deltaTime) {
    component.grabCooldown = std::max(component.grabCooldown - deltaTime, 0.0f);
}

void SwingGrabSystem::Setup(SwingGrabComponent& component) {
    // Runs before the links exist, so OnResetted does not reach the swing or the throw at this
    // point. Nothing is held yet; what remains is the cooldown, which blocks grabs for the first
    // 0.33 s after a spawn.
    ResetGrab(component);
    LinkSwing(component);
    LinkThrow(component);
}

void SwingGrabSystem::LinkSwing(SwingGrabComponent& component) {
    SwingComponent* swing = component.owner->GetComponent<SwingComponent>();
    // A character without a swing still gets a working grab, but with no tip to aim from the plain
    // throw's direction is zero.
    if (!swing) return;
    // Reads the tip anew on each query, because a respawn of the swing destroys the old tip and
    // clears the reference.
    component.GetSwingModelParent.Provide([swing]() -> Transform* { return swing->swingModelParent; });
    component.OnGrabbed.Add([this, swing, &component] {
        if (GrabbableComponent* held = component.currentGrabbedComponent)
            gameEvent->OnModifySwingRuntimeByGrabbable(*swing, *held);
    });
    component.OnResetted.Add([this, swing] { gameEvent->OnResetSwingRuntime(*swing); });
}

void SwingGrabSystem::LinkThrow(SwingGrabComponent& component) {
    SwingThrowComponent* swingThrow = component.owner->GetComponent<SwingThrowComponent>();
    if (!swingThrow) return;
    // Asked at the moment of release, so switching the timed throw on or off takes effect without
    // linking again.
    component.CanCustomThrow.Provide([swingThrow] { return swingThrow->isActive; });
    component.OnCustomThrow.Add(
        [this, swingThrow](GrabbableComponent& g) { gameEvent->OnStartSwingThrow(*swingThrow, g); });
    component.OnGrabbed.Add([this, swingThrow] { gameEvent->OnShowSwingAreaArrows(*swingThrow); });
    component.OnResetted.Add([this, swingThrow] { gameEvent->OnHideSwingAreaArrows(*swingThrow); });
}

void SwingGrabSystem::SetUpgradedGrabWeigth(SwingGrabComponent& component, int value) {
    component.upgradedGrabWeight = value;
}

// Wear comes before the grab. If the touch breaks the held object, the reset starts the cooldown,
// so the touched body cannot be taken in the same call; if the held object survives, the grab is
// refused because the rope is full.
void SwingGrabSystem::TryGrab(SwingGrabComponent& component, EntityComponent& other) {
    if (!component.isActive || !other.owner) return;
    Entity& touched = *other.owner;
    HealthComponent* health = touched.GetComponent<HealthComponent>();
    if (health) IncreaseGrabbedComponentApplyDamageCount(component);
    GrabbableComponent* g = touched.GetComponent<GrabbableComponent>();
    // A body without health can be taken, while one with health must still be alive.
    if (g && (!health || !health->isDead)) Grab(component, *g);
}

/// Every body with health that the rope touches wears what it holds, whether or not the body took damage.
void SwingGrabSystem::IncreaseGrabbedComponentApplyDamageCount(SwingGrabComponent& component) {
    GrabbableComponent* held = component.currentGrabbedComponent;
    if (!held) return;
    gameEvent->OnIncreaseGrabbableApplyDamageCountByOne(*held);
    // A broken object is dropped through the reset and not through the release, so it is not
    // thrown.
    if (held->isBroken) ResetGrab(component);
}

// One object at a time, and none during the cooldown. The weight limit is inclusive: a base of 1
// with an upgrade of 1 takes weight 2 but not 3.
bool SwingGrabSystem::CanGrab(const SwingGrabComponent& component, const GrabbableComponent& g) const {
    return !component.currentGrabbedComponent && !g.IsImmune() && component.grabCooldown <= 0 &&
           component.CurrentGrabWeight() >= g.weight;
}

void SwingGrabSystem::Grab(SwingGrabComponent& component, GrabbableComponent& g) {
    if (!CanGrab(component, g)) return;
    // Set before OnGrabbed, because the swing's listener reads the held object from this field and
    // would skip its changes if it were empty.
    component.currentGrabbedComponent = &g;
    component.grabbedToSwingModelLerpTime = 0;
    component.OnGrabbed();
    gameEvent->OnSetGrabbableAsGrabbed(g);
    SpawnRopeCoil(component, g);
    gameEvent->OnPlaySFX(component.grabSFX, component.owner->transform->Position(), true);
    if (HealthComponent* health = g.owner->GetComponent<HealthComponent>()) {
        gameEvent->OnSetCannotUseHealthAnimator(*health);
        // Sets the wear from the health at this moment, so an object already damaged arrives on
        // the rope partly used up.
        CountInEarlierDamage(g, *health);
    }
    if (PFXApplierComponent* applier = g.owner->GetComponent<PFXApplierComponent>())
        gameEvent->OnActivatePFXApplier(*applier);
}

void SwingGrabSystem::SpawnRopeCoil(SwingGrabComponent& component, GrabbableComponent& g) {
    // The coil is only for show: an object without rope points, or a grab without a template, is
    // still held.
    if (g.ropePos.empty() || !component.ropeCoilTemplate) return;
    Entity* coil = gameEvent->OnSpawnEntityFromPool(component.ropeCoilTemplate);
    if (!coil) return;
    // Announced before the layout, since a coil's spawn handler moves its line points to the
    // origin.
    gameEvent->OnSpawnedEntity(*coil);
    SwingObjectCoilComponent* coilComponent = coil->GetComponent<SwingObjectCoilComponent>();
    if (!coilComponent) return;
    // Kept so that ResetGrab can send this coil back to the pool.
    component.currentRopeCoil = coilComponent;
    gameEvent->OnInitializeRopeCoil(*coilComponent, g.ropePos);
}

void SwingGrabSystem::CountInEarlierDamage(GrabbableComponent& g, HealthComponent& health) {
    gameEvent->OnSetGrabbableApplyDamageCount(
        g, WearFromEarlierDamage(g.maxApplyDamageCount, health.currentHealth, health.CurrentMaxHealth()));
}

/// Draws the held object onto the tip over the lerp duration; it stays there after.
void SwingGrabSystem::Hold(SwingGrabComponent& component, float deltaTime) {
    if (GrabbableComponent* held = component.currentGrabbedComponent) {
        constexpr float duration = SwingGrabComponent::GRABBED_TO_SWING_MODEL_LERP_DURATION;
        component.grabbedToSwingModelLerpTime = std::min(component.grabbedToSwingModelLerpTime + deltaTime, duration);
        Transform& transform = *held->owner->transform;
        const float fraction = std::min(component.grabbedToSwingModelLerpTime / duration, 1.0f);
        // Shrinks what is left of the offset, not the offset at the grab, so the pull compounds.
        // In steps of 0.1 s an offset of 1 becomes 0.8, 0.48, 0.192, 0.0384 and then 0; from then
        // on the fraction stays 1 and pins the object to the tip.
        transform.SetLocalPosition(transform.LocalPosition() * (1 - fraction));
    }
    // Runs whether or not something is held, so the wait after a release counts down with an empty
    // rope.
    Cooldown(component, deltaTime);
}

void SwingGrabSystem::TryRelease(SwingGrabComponent& component) {
    if (component.isActive) ReleaseGrabbedObject(component);
}

// The throw has to come before ResetGrab, which forgets the held object and resets the swing whose
// tip gives the direction. An empty rope returns early and does not restart the cooldown.
void SwingGrabSystem::ReleaseGrabbedObject(SwingGrabComponent& component) {
    GrabbableComponent* held = component.currentGrabbedComponent;
    if (!held) return;
    held->owner->transform->SetParent(nullptr);
    if (HealthComponent* health = held->owner->GetComponent<HealthComponent>()) {
        gameEvent->OnSetCanUseHealthAnimator(*health);
        gameEvent->OnUpdateHealthImmunityTime(*health, component.extraImmunityTimeAfterRelease);
    }
    if (PFXApplierComponent* applier = held->owner->GetComponent<PFXApplierComponent>())
        gameEvent->OnDeactivatePFXApplier(*applier);
    // The first test covers a character with no throw linked, for which the plain throw is used.
    if (component.CanCustomThrow && component.CanCustomThrow()) {
        component.OnCustomThrow(*held);
    } else {
        gameEvent->OnThrowGrabbable(*held, CalculateThrowDirection(component), SwingGrabComponent::DEFAULT_THROW_POWER,
                                    component.owner->transform->Position());
    }
    ResetGrab(component);
}

/// A thrown object has its impulse by now; being released switches it back to full physics.
void SwingGrabSystem::ResetGrab(SwingGrabComponent& component) {
    component.grabCooldown = SwingGrabComponent::GRAB_COOLDOWN_DURATION;
    // Listeners run while the held object is still set; it is cleared further down.
    component.OnResetted();
    if (SwingObjectCoilComponent* coil = component.currentRopeCoil) gameEvent->OnRemoveRopeCoil(*coil);
    component.currentRopeCoil = nullptr;
    GrabbableComponent* held = component.currentGrabbedComponent;
    // Cleared before the released event, so anything that event sets off already finds the rope
    // empty.
    component.currentGrabbedComponent = nullptr;
    if (!held) return;
    // After a release the object is already detached; this matters for one that broke on the rope.
    held->owner->transform->SetParent(nullptr);
    gameEvent->OnSetGrabbableAsReleased(*held);
}

/// Outward along the tip's side of the character, at the height of the reference point.
Vec3 SwingGrabSystem::CalculateThrowDirection(SwingGrabComponent& component) const {
    Transform* tip = component.GetSwingModelParent ? component.GetSwingModelParent() : nullptr;
    if (!tip) return Vec3(0);
    const Vec3 t = tip->Position();
    const Vec3 p = component.owner->transform->Position();
    const Vec3 r = component.releaseTargetPosY ? component.releaseTargetPosY->Position() : Vec3(0);
    // Adds the character-to-tip offset to the reference point and takes only the height from the
    // reference. With the character at (2, 0, 3), the tip at (5, 2.5, 3) and the reference at (2,
    // 1, 3), the aim is (5, 1, 3) and the direction is (3, 1, 0) before scaling to length 1.
    const Vec3 aim(t.x - p.x + r.x, r.y, t.z - p.z + r.z);
    const Vec3 d = aim - p;
    const float length = glm::length(d);
    // An aim that falls on the character has no direction; zero is returned instead of dividing by
    // a length near 0.
    return length > 0.00001f ? d / length : Vec3(0);
}

}  // namespace Kelvane
