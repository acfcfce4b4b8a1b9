// The wiring of a spawned swing: the objects it moves, the triggers it hears, and the links to the grab, the throw and
// the animation of the same entity. A pooled entity is wired afresh at every spawn and carries one handler a wiring.
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player_animation.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/swing/swing_throw.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

// The model comes first because its trail is switched off below, and the triggers are wired before
// their colliders are disabled, so a spawned swing starts with no trail and a rope that touches
// nothing. The Link methods add to the component's events without clearing them; running this on
// events that still hold handlers would make each one fire twice.
void SwingSystem::Setup(SwingComponent& component) {
    SetupSwingModel(component);
    SetupSwingDestination(component);
    SetupRopeTriggers(component);
    if (component.currentSwingModel) component.currentSwingModel->DisableTrailEmitting();
    SetRopeTriggersOn(component, false);
    SetupSwingArea(component);
    LinkGrab(component);
    LinkThrow(component);
    LinkAnimation(component);
}

void SwingSystem::SetupSwingModel(SwingComponent& component) {
    // The parent is made once and reused at later spawns, while the model under it is replaced
    // each time.
    if (!component.swingModelParent)
        component.swingModelParent = &World::Get().CreateObject("SwingModel_Parent").transform;
    Transform& tip = *component.swingModelParent;
    // Goes from the last child down, so that removing one can't shift the index of those still to
    // come.
    for (int i = tip.ChildCount() - 1; i >= 0; --i) tip.Child(i).Object().Destroy();
    if (!component.swingModelTemplate) return;
    SwingModel& model = component.swingModelTemplate.Instantiate(&tip);
    model.GetTransform().SetLocalPosition(Vec3(0));
    model.GetTransform().SetLocalRotation(NO_ROTATION);
    model.GetTransform().SetLocalScale(1);
    // The same appearance that ResetSwingRuntime restores after a held object has lent its own;
    // the two must stay in step.
    model.SetTrailAppearance(component.swingModelTrailTime, component.swingModelTrailColor, 0);
    component.currentSwingModel = &model;
}

void SwingSystem::SetupSwingDestination(SwingComponent& component) {
    World& world = World::Get();
    if (!component.swingDestinationParent) {
        component.swingDestinationParent = &world.CreateObject("SwingDestination_Parent").transform;
    }
    // A respawn keeps the destination it has. The position given below only serves until
    // MoveSwingDestination first runs, which sets it every frame.
    if (component.swingDestination) return;
    component.swingDestination = &world.CreateObject("SwingDestination", component.swingDestinationParent).transform;
    component.swingDestination->SetLocalPosition(Vec3(0, 0, component.swingRadius));
}

void SwingSystem::SetupRopeTriggers(SwingComponent& component) {
    if (ColliderTriggerProxy* rope = component.ropeColliderProxy) {
        // The proxy can outlive a spawn. Without the clearing, a second spawn would run
        // Rope_OnEnter twice for a single touch and deal the damage twice.
        rope->ClearEvents();
        rope->OnTriggerEnterEvent.Add([this, &component](Collider& other) { Rope_OnEnter(component, other); });
    }
    if (ColliderTriggerProxy* character = component.ropeColliderProxyOnCharacter) {
        character->ClearEvents();
        character->OnTriggerEnterEvent.Add(
            [this, &component](Collider& other) { RopeOnCharacter_OnEnter(component, other); });
    }
}

void SwingSystem::SetupSwingArea(SwingComponent& component) {
    ColliderTriggerProxy* area = component.swingAreaCollider;
    if (!area) return;
    // The scale is a diameter: a radius of 3 gives 6 on each axis, plus the extra.
    // ModifySwingAreaCircle reaches the same size at a ratio of 1, so the drawn circle then
    // matches the trigger; change both together.
    area->GetTransform().SetLocalScale(Vec3(2 * component.swingRadius) + SwingComponent::ExtraSwingAreaScale);
    area->ClearEvents();
    area->OnTriggerEnterEvent.Add([this, &component](Collider& other) { SwingArea_OnEnter(component, other); });
    area->OnTriggerExitEvent.Add([this, &component](Collider& other) { SwingArea_OnExit(component, other); });
}

// Joins the swing to the grab through events alone. Touches from both rope colliders arrive by
// OnRopeTriggerEntered, and an entity without a grab simply has no such listeners.
void SwingSystem::LinkGrab(SwingComponent& component) {
    SwingGrabComponent* swingGrab = component.owner->GetComponent<SwingGrabComponent>();
    if (!swingGrab) return;
    component.OnRopeTriggerEntered.Add(
        [this, swingGrab](EntityComponent& touched) { gameEvent->OnEnterTriggerSwingGrab(*swingGrab, touched); });
    component.OnReleased.Add([this, swingGrab] { gameEvent->OnReleaseFromSwingGrab(*swingGrab); });
    component.OnSpawnedHitVFX.Add([this, swingGrab](Vec3 point) {
        // The held object is looked up at each hit, not when wiring, because it changes during
        // play and may be null.
        if (GrabbableComponent* held = swingGrab->currentGrabbedComponent)
            gameEvent->OnSpawnGrabbableHitVFX(*held, point);
    });
}

void SwingSystem::LinkThrow(SwingComponent& component) {
    SwingThrowComponent* swingThrow = component.owner->GetComponent<SwingThrowComponent>();
    if (!swingThrow) return;
    component.OnSwingingStopped.Add([this, swingThrow] { gameEvent->OnStopSwingThrow(*swingThrow); });
    // Asked every frame of the release: while the throw is inactive the answer is false, and
    // MoveSwingModelByState releases at once instead of playing the motion.
    component.HasReleasingMotion.Provide([swingThrow] { return swingThrow->isActive; });
    component.OnSwingStateReleasingMotion.Add(
        [this, swingThrow, &component](float deltaTime, const Action& release, const Action& finish) {
            // Both callbacks are passed on unchanged, so the throw decides when the swing lets go
            // and when it ends.
            gameEvent->OnPlaySwingThrowMotion(*swingThrow, component, deltaTime, release, finish);
        });
    PlayerAnimationComponent* playerAnimation = component.owner->GetComponent<PlayerAnimationComponent>();
    if (!playerAnimation) return;
    component.OnSwingingStopped.Add([this, swingThrow, playerAnimation, &component] {
        // DeactivateSwing stops the swing before it clears isActive, so the release animation also
        // plays when a running swing is deactivated.
        if (component.isActive && swingThrow->isActive) gameEvent->OnPlayerAnimationRelease(*playerAnimation);
    });
}

void SwingSystem::LinkAnimation(SwingComponent& component) {
    PlayerAnimationComponent* playerAnimation = component.owner->GetComponent<PlayerAnimationComponent>();
    if (!playerAnimation) return;
    // Runs every frame in every state, so the animation also follows the ratio back down after a
    // stop.
    component.OnUpdated.Add(
        [this, playerAnimation](float ratio) { gameEvent->OnPlayerAnimationSwing(*playerAnimation, ratio); });
    component.OnSwingingStarted.Add([this, playerAnimation, &component] {
        gameEvent->OnEnablePlayerElbowR_AimConstraint(*playerAnimation, component.swingDestination);
    });
    // The counterpart of the handler above. StopSwinging raises its event only from Swinging, so
    // each disabling follows a start.
    component.OnSwingingStopped.Add(
        [this, playerAnimation] { gameEvent->OnDisablePlayerElbowR_AimConstraint(*playerAnimation); });
}

void SwingSystem::SetRopeTriggersOn(SwingComponent& component, bool on) {
    for (ColliderTriggerProxy* proxy :
         {component.ropeColliderProxy.Get(), component.ropeColliderProxyOnCharacter.Get()}) {
        // Both proxies are optional, and so is the collider behind each.
        if (proxy && proxy->Collider()) proxy->Collider()->SetEnabled(on);
    }
}

}  // namespace Kelvane
