// The swing's commands: start and stop with the finger, activation with the weapon, and what a held object or an
// upgrade lends the rope.
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/player/swing/swing.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

void SwingSystem::SetupEvents() {
    OnSpawned<SwingComponent>([this](SwingComponent& component) {
        // The reset must precede Setup, which writes the model and the event handlers into the
        // component.
        component.ResetRuntimeData();
        Setup(component);
    });
    gameEvent->OnActivateSwing.Add([this](SwingComponent& component) { ActivateSwing(component); });
    gameEvent->OnDeactivateSwing.Add([this](SwingComponent& component) { DeactivateSwing(component); });
    gameEvent->OnStartSwinging.Add([this](SwingComponent& component) { StartSwinging(component); });
    gameEvent->OnStopSwinging.Add([this](SwingComponent& component) { StopSwinging(component); });
    gameEvent->OnModifySwingRuntimeByGrabbable.Add([this](SwingComponent& component, GrabbableComponent& grabbable) {
        ModifySwingRuntimeByGrabbable(component, grabbable);
    });
    gameEvent->OnResetSwingRuntime.Add([this](SwingComponent& component) { ResetSwingRuntime(component); });
    gameEvent->OnSetSwingUpgradedAttackPower.Add(
        [this](SwingComponent& component, int value) { SetUpgradedAttackPower(component, value); });
}

void SwingSystem::ActivateSwing(SwingComponent& component) {
    component.isActive = true;
}

void SwingSystem::DeactivateSwing(SwingComponent& component) {
    if (!component.isActive) return;
    // Stops while the swing is still active, because the handler added in LinkThrow reads isActive
    // to decide on the release animation.
    StopSwinging(component);
    component.isActive = false;
}

void SwingSystem::StartSwinging(SwingComponent& component) {
    using State = SwingComponent::SwingState;
    // Releasing isn't refused here, so a new swing may begin during a release once the cooldown is
    // over.
    if (!component.isActive || component.currentSwingState == State::Swinging) return;
    // The count is a call with an effect: it prunes stale targets first, so a list holding only
    // destroyed or distant ones doesn't start a swing. It comes first, so the pruning happens
    // during the cooldown too.
    if (GetValidEntitiesInsideSwingAreaCount(component) == 0 || component.startSwingingCooldown > 0) return;
    component.currentSwingState = State::Swinging;
    if (component.currentSwingModel) component.currentSwingModel->EnableTrailEmitting();
    SetRopeTriggersOn(component, true);
    // The tip and the acceleration time go back to the beginning together, so a swing begun in the
    // middle of a retraction extends from rest.
    component.swingModelParent->SetPosition(component.NonePosition());
    component.currentSwingAccelerationCurveTime = 0;
    component.OnSwingingStarted();
}

void SwingSystem::StopSwinging(SwingComponent& component) {
    // A second stop does nothing, so the listeners hear one stop for each swing and the cooldown
    // isn't extended by repeated calls.
    if (component.currentSwingState != SwingComponent::SwingState::Swinging) return;
    // The rope colliders and the trail stay on here; Release switches them off from Update. The
    // state changes before the event, so the listeners already see Releasing.
    component.currentSwingState = SwingComponent::SwingState::Releasing;
    component.OnSwingingStopped();
    component.startSwingingCooldown = component.startSwingingCooldownDuration;
}

void SwingSystem::ModifySwingRuntimeByGrabbable(SwingComponent& component, GrabbableComponent& grabbable) {
    // Computed from its parts, not added to the current value, so taking one object after another
    // doesn't stack: base 10, upgrade 5 and object 20 give 35 each time.
    component.currentAttackPower = component.upgradedAttackPower + component.baseAttackPower + grabbable.attackPower;
    component.currentHVAttacks = grabbable.hvAttacks;
    if (component.currentSwingModel) {
        component.currentSwingModel->SetTrailAppearance(grabbable.swingModelTrailTime, grabbable.swingModelTrailColor,
                                                        grabbable.swingModelTrailOffset);
    }
    // The capsule's parent is stretched to the rope's length, so the centre is given in swing radii.
    if (component.ropeCollider && component.swingRadius > 0) {
        // An offset of 2 with a radius of 4 is stored as 0.5; when the parent is stretched to 4,
        // the centre lies 2 units out again. The radius is checked above to avoid dividing by
        // zero.
        component.ropeCollider->SetCenter(Vec3(0, 0, grabbable.swingRopeColCenterOffset / component.swingRadius));
    }
    grabbable.owner->transform->SetParent(component.swingModelParent, true);
    // An object without a sound of its own leaves the present one in place; it doesn't silence it.
    if (grabbable.swingingSFX) component.extraSwingingSFX = grabbable.swingingSFX;
    if (grabbable.hitSFX) component.currentHitSFX = grabbable.hitSFX;
}

void SwingSystem::ResetSwingRuntime(SwingComponent& component) {
    // Drops what the object lent but keeps the upgrade. The object's parent isn't touched here, so
    // detaching it from the tip is not part of this reset.
    component.currentAttackPower = component.baseAttackPower + component.upgradedAttackPower;
    component.currentHVAttacks.clear();
    if (component.currentSwingModel) {
        component.currentSwingModel->SetTrailAppearance(component.swingModelTrailTime, component.swingModelTrailColor,
                                                        0);
    }
    if (component.ropeCollider) component.ropeCollider->SetCenter(Vec3(0));
    component.extraSwingingSFX = nullptr;
    component.currentHitSFX = component.hitSFX;
}

/// The upgrade counts at once, on top of whatever a held object lends.
void SwingSystem::SetUpgradedAttackPower(SwingComponent& component, int value) {
    // Only the difference is added: with 35 in force and an upgrade going from 5 to 8, the result
    // is 38, and the held object's share survives. The old upgrade must be read before the next
    // line replaces it.
    component.currentAttackPower += value - component.upgradedAttackPower;
    component.upgradedAttackPower = value;
}

}  // namespace Kelvane
