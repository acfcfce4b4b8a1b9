/*
 * Moves and turns entities on the fixed step, and separately pulls bodies down at chosen points.
 * The bus handlers mostly just write state into MoveComponent; OnFixedUpdate reads it and applies
 * push, speed limit, height limit, rotation and walk animation, in that order. isActive gates both
 * new directions and the step itself.
 */
#include "game/player/movement/move.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player_animation.h"

namespace Kelvane {

void MoveComponent::Describe(Fields& fields) {
    fields("rb", rb);
    fields("walkVFX_R", walkVFX_R);
    fields("walkVFX_L", walkVFX_L);
    fields("isInitiallyActive", isInitiallyActive);
    fields("initialMoveSpeed", initialMoveSpeed);
    fields("initialMaxVelocityMagnitude", initialMaxVelocityMagnitude);
    fields("accelerationSpeed", accelerationSpeed);
    fields("rotateSpeed", rotateSpeed);
    fields("minPosY", minPosY);
    fields("maxPosY", maxPosY);
}

void MoveComponent::ResetRuntimeData() {
    // A body set by designers is kept; otherwise the one on the owner's own object is used, and
    // there may be none.
    if (!rb) rb = owner->sceneObject->GetBehaviour<Rigidbody>();
    isActive = isInitiallyActive;
    moveSpeedMultiplier = 0;
    moveSpeedIncrement = 0;
    maxVelocityMagnitudeIncrement = 0;
    currentAccelerationScale = 0;
    currentDirection = Vec2{0};
    currentRotateSpeed = 0;
    isBrakingMove = false;
    // Without this, setting up the same component again would add a second walk handler.
    OnMoveAnimationHandled.Clear();
}

Engine::Transform& MoveComponent::Transform() const {
    return *owner->transform;
}

void GravityApplierComponent::Describe(Fields& fields) {
    fields("points", points);
    fields("gravityForce", gravityForce);
    fields("rb", rb);
}

void GravityApplierComponent::ResetRuntimeData() {
    if (!rb) rb = owner->sceneObject->GetBehaviour<Rigidbody>();
    gravityForceIncrement = 0;
}

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001.
constexpr float NO_DIRECTION = 1e-10f;
/// Below this pad length the acceleration value falls.
constexpr float MOVING_MULTIPLIER = 0.01f;

}  // namespace

void MoveSystem::SetupEvents() {
    OnSpawned<MoveComponent>([this](MoveComponent& move) { Setup(move); });
    // StartMoving needs the system in order to raise an event; the handlers below are static and
    // work on the component alone.
    gameEvent->OnStartMoving.Add(this, &MoveSystem::StartMoving);
    gameEvent->OnMove.Add(&MoveSystem::SetMoveDirection);
    gameEvent->OnStopMoving.Add(&MoveSystem::StopMoving);
    gameEvent->OnActivateMoveComponent.Add(&MoveSystem::Activate);
    gameEvent->OnDeactivateMoveComponent.Add(&MoveSystem::Deactivate);
    gameEvent->OnSetMoveSpeedIncrement.Add(&MoveSystem::SetMoveSpeedIncrement);
    gameEvent->OnSetMaxVelocityMagnitudeIncrement.Add(&MoveSystem::SetMaxVelocityMagnitudeIncrement);
    gameEvent->OnResetMoveSpeedIncrement.Add(&MoveSystem::ResetMoveSpeedIncrement);
    gameEvent->OnResetMaxVelocityMagnitudeIncrement.Add(&MoveSystem::ResetMaxVelocityMagnitudeIncrement);
    gameEvent->OnPlayWalkVFXRight.Add(&MoveSystem::PlayWalkVFXRight);
    gameEvent->OnPlayWalkVFXLeft.Add(&MoveSystem::PlayWalkVFXLeft);
}

void MoveSystem::Activate(MoveComponent& move) {
    move.isActive = true;
}

// Leaves velocity, direction and multiplier as they are. StopMoving does not check isActive, so a
// release during this time still counts, and its brake is applied on the first step after
// activation.
void MoveSystem::Deactivate(MoveComponent& move) {
    move.isActive = false;
}

// Replaces the previous increment: setting 2 and then 3 leaves 3.
void MoveSystem::SetMoveSpeedIncrement(MoveComponent& move, float increment) {
    move.moveSpeedIncrement = increment;
}

void MoveSystem::SetMaxVelocityMagnitudeIncrement(MoveComponent& move, float increment) {
    move.maxVelocityMagnitudeIncrement = increment;
}

void MoveSystem::ResetMoveSpeedIncrement(MoveComponent& move) {
    move.moveSpeedIncrement = 0;
}

void MoveSystem::ResetMaxVelocityMagnitudeIncrement(MoveComponent& move) {
    move.maxVelocityMagnitudeIncrement = 0;
}

void MoveSystem::PlayWalkVFXRight(MoveComponent& move) {
    if (move.walkVFX_R) move.walkVFX_R->Play();
}

void MoveSystem::PlayWalkVFXLeft(MoveComponent& move) {
    if (move.walkVFX_L) move.walkVFX_L->Play();
}

void MoveSystem::Setup(MoveComponent& move) {
    // Must precede adding the handler, because the reset clears OnMoveAnimationHandled.
    move.ResetRuntimeData();
    PlayerAnimationComponent* playerAnimation = move.owner->GetComponent<PlayerAnimationComponent>();
    // An entity without the animation component still moves; its walk value just has no listener
    // from here.
    if (!playerAnimation) return;
    move.OnMoveAnimationHandled.Add(
        [this, playerAnimation](float value) { gameEvent->OnPlayerAnimationWalk(*playerAnimation, value); });
}

// Showing the pad gives no direction yet, so only the tutorial is told.
void MoveSystem::StartMoving(MoveComponent&) {
    gameEvent->OnTutorial_SetHasSwipedToMove();
}

void MoveSystem::SetMoveDirection(MoveComponent& move, Vec2 direction) {
    if (!move.isActive) return;
    // A finger back on the pad's centre stops the walk but keeps the facing: a zero direction has none to give.
    if (LengthSquared(direction) < NO_DIRECTION) {
        move.moveSpeedMultiplier = 0;
        return;
    }
    // Stored unnormalised, so the pad's length enters the speed both here and through the
    // multiplier.
    move.currentDirection = direction;
    move.moveSpeedMultiplier = glm::length(direction);
}

void MoveSystem::StopMoving(MoveComponent& move) {
    move.moveSpeedMultiplier = 0;
    // Requests a single braking step, which HandleVelocity carries out and clears.
    move.isBrakingMove = true;
}

void MoveSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<MoveComponentGroup>([deltaTime](MoveComponentGroup& member) {
        if (member.data1->isActive) HandleMovementAndRotation(*member.data1, deltaTime);
    });
}

void MoveSystem::HandleMovementAndRotation(MoveComponent& move, float deltaTime) {
    // Without a body the entity still turns and reports its animation value, but that value is not
    // updated.
    if (move.rb) HandleMovement(move, deltaTime);
    HandleRotation(move, deltaTime);
    move.OnMoveAnimationHandled(move.currentAccelerationScale);
}

// The vertical part of the push only damps vertical motion.
void MoveSystem::HandleMovement(MoveComponent& move, float deltaTime) {
    const float rise = move.moveSpeedMultiplier > MOVING_MULTIPLIER
                           ? move.accelerationSpeed
                           : -MoveComponent::BRAKE_ACCELERATION_MULTIPLIER * move.accelerationSpeed;
    // With accelerationSpeed 2 and steps of 0.02 s the value gains 0.04 a step and is full after
    // 25. On release it falls at the same rate times the brake multiplier.
    move.currentAccelerationScale = Clamp01(move.currentAccelerationScale + rise * deltaTime);
    // At full acceleration, a full pad of length 1 gives 1 + 1 = 2 times the move speed. A half
    // pad gives 0.5 + 1 = 1.5, and its direction of length 0.5 brings that to 0.75.
    const float speed = move.CurrentMoveSpeed() * (move.moveSpeedMultiplier + move.currentAccelerationScale);
    const Vec3 velocity = move.rb->Velocity();
    const Vec2 direction = move.currentDirection;
    // The horizontal push is the gap between wanted and present velocity, so it fades as the body
    // gets up to speed and turns against it when it is too fast. Pad y maps to world z.
    const Vec3 push{speed * direction.x - velocity.x, -velocity.y, speed * direction.y - velocity.z};
    move.rb->AddForce(push * deltaTime, ForceMode::Acceleration);
    HandleVelocity(move);
    HandleHeight(move);
}

void MoveSystem::HandleVelocity(MoveComponent& move) {
    const Vec3 velocity = move.rb->Velocity();
    // The exchange clears the request, so each release divides the velocity once. The speed limit
    // is not checked on that step.
    if (std::exchange(move.isBrakingMove, false)) {
        move.rb->SetVelocity(velocity / MoveComponent::BRAKE_VELOCITY_MULTIPLIER);
    } else if (glm::length(velocity) > move.CurrentMaxVelocityMagnitude()) {
        // Scales the whole vector, vertical part included, so the heading is kept: with a limit of
        // 5, {6, 0, 8} of length 10 becomes {3, 0, 4}.
        move.rb->SetVelocity(Normalized(velocity) * move.CurrentMaxVelocityMagnitude());
    }
}

void MoveSystem::HandleHeight(MoveComponent& move) {
    Engine::Transform& transform = move.Transform();
    const Vec3 position = transform.Position();
    // std::clamp is undefined when its upper bound is below the lower. Raising the upper bound to
    // minPosY avoids that, so limits of 0 and -1 pin the height at 0.
    const float height = std::clamp(position.y, move.minPosY, std::max(move.minPosY, move.maxPosY));
    if (height != position.y) transform.SetPosition({position.x, height, position.z});
}

// The body keeps turning toward the last direction after the finger is lifted.
void MoveSystem::HandleRotation(MoveComponent& move, float deltaTime) {
    const Vec3 target{move.currentDirection.x, 0, move.currentDirection.y};
    // Before the first direction there is nothing to look at, so the rotation stays and the turn
    // rate does not build up.
    if (LengthSquared(target) < NO_DIRECTION) return;
    // The turn rate builds up from zero to rotateSpeed, and a negative rotateSpeed counts as zero.
    // Lifting the finger does not reset it; ResetRuntimeData does.
    move.currentRotateSpeed =
        std::clamp(move.currentRotateSpeed + deltaTime * MoveComponent::ON_GROUND_ROTATE_INCREMENTER, 0.0f,
                   std::max(0.0f, move.rotateSpeed));
    Engine::Transform& transform = move.Transform();
    const Quat look = LookRotation(target, transform.Up());
    // Turns by a share of what remains: a rate of 5 over 0.02 s covers a tenth, so the turn slows
    // as it nears the target.
    transform.SetRotation(Lerp(transform.Rotation(), look, move.currentRotateSpeed * deltaTime));
}

void GravityApplierSystem::SetupEvents() {
    OnSpawned<GravityApplierComponent>([](GravityApplierComponent& applier) { applier.ResetRuntimeData(); });
}

void GravityApplierSystem::OnFixedUpdate(float deltaTime) {
    entityManager->Foreach<GravityApplierComponentGroup>([deltaTime](GravityApplierComponentGroup& member) {
        GravityApplierComponent& applier = *member.data1;
        if (!applier.rb) return;
        // The same pull is applied at every point, so four points pull four times as hard as one,
        // and an empty list pulls not at all. Points away from the centre of mass also turn the
        // body.
        const Vec3 pull{0, -applier.CurrentGravityForce() * deltaTime, 0};
        for (const Ref<Engine::Transform>& point : applier.points) {
            if (point) applier.rb->AddForceAtPosition(pull, point->Position(), ForceMode::Acceleration);
        }
    });
}

}  // namespace Kelvane
