// The swing's frame: the destination revolves round the character, the tip flies toward it or back, and the rope,
// its collider, the side rope, the area circle and the whoosh follow the tip's extension.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/ui/world_sprite_renderer.h"
#include "game/player/swing/swing.h"

namespace Kelvane {

void SwingSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SwingComponentGroup>(
        [this, deltaTime](SwingComponentGroup& member) { Update(*member.data1, deltaTime); });
}

// The order carries the data: the destination is placed before the tip that flies toward it, and
// the tip before the rope collider that is stretched to it. The ratio is read after the state
// step, which is where the acceleration time changes, so every follower in this frame works with
// the same value.
void SwingSystem::Update(SwingComponent& component, float deltaTime) {
    component.startSwingingCooldown = std::max(component.startSwingingCooldown - deltaTime, 0.0f);
    MoveSwingDestination(component, deltaTime);
    MoveSwingModelByState(component, deltaTime);
    const float ratio = component.Ratio();
    MoveSwingModelAndRope(component, ratio);
    ScaleAndRotateRope(component);
    ScaleSideRopeModel(component, ratio);
    ModifySwingAreaCircle(component, ratio);
    if (component.swingingSFXAudioSource) component.swingingSFXAudioSource->volume = std::clamp(ratio, 0.0f, 1.0f);
    component.OnUpdated(ratio);
}

/// The revolution goes on in every state, so that a new swing picks the destination up wherever it is in its turn.
void SwingSystem::MoveSwingDestination(SwingComponent& component, float deltaTime) {
    // The parent is a separate object, so it has to be put back at the character's offset each
    // frame.
    component.swingDestinationParent->SetPosition(OffsetInFrame(*component.owner->transform, component.swingPosOffset));
    const float duration = component.swingRevolutionCurveDuration;
    component.currentSwingRevolutionCurveTime += deltaTime;
    // The turn restarts at zero and drops the overshoot: with a duration of 0.5, a time of 0.49
    // plus a frame of 0.02 becomes 0, not 0.01.
    if (component.currentSwingRevolutionCurveTime > duration) component.currentSwingRevolutionCurveTime = 0;
    // A duration of zero would divide by zero; the turn then stays at 0 and the destination stands
    // still.
    const float turn = duration > 0 ? component.currentSwingRevolutionCurveTime / duration : 0;
    const Quat rotation = AngleAxis(component.swingRevolutionCurve.Evaluate(turn) * 360, UP);
    component.swingDestination->SetLocalRotation(rotation);
    // A curve value of 0.25 is a quarter turn of 90 degrees. Rotating the offset as well as the
    // object keeps the destination at swingRadius from its parent, facing outward.
    component.swingDestination->SetLocalPosition(rotation * Vec3(0, 0, component.swingRadius));
    if (turn > 0.9f) PlaySwingingSFX(component);
}

/// Every frame of the last tenth of a turn; the volume keeps it silent while retracted.
void SwingSystem::PlaySwingingSFX(SwingComponent& component) {
    AudioSource* source = component.swingingSFXAudioSource;
    if (!source) return;
    source->Play();
    if (component.extraSwingingSFX) source->PlayOneShot(component.extraSwingingSFX);
}

void SwingSystem::MoveSwingModelByState(SwingComponent& component, float deltaTime) {
    using State = SwingComponent::SwingState;
    // A reference, so the changes below are written back to the component and are seen by Ratio's
    // later callers.
    float& time = component.currentSwingAccelerationCurveTime;
    Transform& tip = *component.swingModelParent;
    const Vec3 destination = component.swingDestination->Position();
    if (!component.isActive || component.currentSwingState == State::None) {
        // The time runs down instead of being cleared, so the tip is drawn back over several
        // frames. It takes no longer than it had been extending.
        time = std::max(time - deltaTime, 0.0f);
        const Vec3 rest = component.NonePosition();
        tip.SetPosition(rest + (destination - rest) * component.Extension(component.Ratio()));
    } else if (component.currentSwingState == State::Swinging) {
        // Capped at the duration, so a long swing doesn't pile up time that the retraction would
        // have to work off.
        time = std::min(time + deltaTime, component.swingAccelerationCurveDuration);
        const Vec3 start = component.owner->transform->Position();
        // A blend from the character to the moving destination: an extension of 0.25 puts the tip
        // a quarter of the way out. The destination is read anew each frame, so the tip follows
        // the revolution while it extends.
        tip.SetPosition(start + (destination - start) * component.Extension(component.Ratio()));
        if (component.ropeStart) tip.LookAt(component.ropeStart->Position());
    } else if (component.HasReleasingMotion && component.HasReleasingMotion()) {
        // The listener owns the tip during this motion and decides when to call back: first to
        // release, later to finish. The state stays Releasing until the second callback, so a
        // listener that never calls it would hold the swing here.
        component.OnSwingStateReleasingMotion(
            deltaTime, [this, &component] { Release(component); },
            [&component] { component.currentSwingState = State::None; });
    } else {
        // Without a release motion, the letting go and the end of the swing fall in the same
        // frame.
        Release(component);
        component.currentSwingState = State::None;
    }
}

void SwingSystem::Release(SwingComponent& component) {
    // The listeners hear of the release before the trail and the rope colliders are switched off.
    component.OnReleased();
    if (component.currentSwingModel) component.currentSwingModel->DisableTrailEmitting();
    SetRopeTriggersOn(component, false);
}

void SwingSystem::MoveSwingModelAndRope(SwingComponent& component, float ratio) {
    const Transform* follow =
        component.ropeStartFollowTarget ? component.ropeStartFollowTarget.Get() : component.owner->transform;
    if (component.ropeStart) component.ropeStart->SetPosition(follow->Position());
    SwingModel* model = component.currentSwingModel;
    // The rope's start has already been placed, so it follows its target even when there is no
    // model; only the rope's end depends on one.
    if (!model) return;
    Transform& modelTransform = model->GetTransform();
    modelTransform.SetRotation(component.swingDestination->Rotation());
    const bool releasing = component.currentSwingState == SwingComponent::SwingState::Releasing;
    // The release motion runs the acceleration time down, and the model would shrink in flight if
    // it followed the ratio; it therefore keeps full size until the state leaves Releasing.
    modelTransform.SetLocalScale(releasing ? 1.0f : ratio);
    if (component.ropeEnd) component.ropeEnd->SetPosition(modelTransform.Position());
}

/// The capsule's parent is stretched along its forward axis from the character to the tip.
void SwingSystem::ScaleAndRotateRope(SwingComponent& component) {
    Transform* rope = component.ropeColliderParent;
    if (!rope) return;
    const Vec3 tip = component.swingModelParent->Position();
    const Vec3 scale = rope->LocalScale();
    // Only z changes, so the thickness is kept. A tip 3 units from the character gives a z scale
    // of 3, and anything set in the capsule's own space is stretched by the same factor.
    rope->SetLocalScale(Vec3(scale.x, scale.y, glm::distance(component.owner->transform->Position(), tip)));
    rope->LookAt(tip);
}

void SwingSystem::ScaleSideRopeModel(SwingComponent& component, float ratio) {
    if (!component.sideRopeModel) return;
    const bool releasing = component.currentSwingState == SwingComponent::SwingState::Releasing;
    // The side rope is the complement of the swung one: at a ratio of 0.3 it has scale 0.7. In the
    // release it is hidden, although the ratio is falling again.
    component.sideRopeModel->SetLocalScale(releasing ? 0.0f : 1 - ratio);
}

void SwingSystem::ModifySwingAreaCircle(SwingComponent& component, float ratio) {
    WorldSpriteRenderer* circle = component.swingAreaCircle;
    if (!circle) return;
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    // With a disabled radius of 1, a swing radius of 3 and a ratio of 0.5, the radius is 2 and the
    // diameter 4.
    const float diameter =
        2 * (component.swingRadiusDisabled + r * (component.swingRadius - component.swingRadiusDisabled));
    circle->GetTransform().SetLocalScale(Vec3(diameter) + SwingComponent::ExtraSwingAreaScale);
    constexpr float dim = SwingComponent::SWING_AREA_CIRCLE_ALPHA_DIM;
    // The alpha moves in a straight line from the dim value at ratio 0 to the bright one at 1; r
    // is clamped so that it can't leave that range.
    circle->properties.tint.a = dim + (SwingComponent::SWING_AREA_CIRCLE_ALPHA_BRIGHT - dim) * r;
}

}  // namespace Kelvane
