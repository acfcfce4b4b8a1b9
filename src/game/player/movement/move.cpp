#include "game/player/movement/move.h"

#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/rigidbody.h"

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
    if (!rb) rb = owner->sceneObject->GetBehaviour<Rigidbody>();
    isActive = isInitiallyActive;
    moveSpeedMultiplier = 0;
    moveSpeedIncrement = 0;
    maxVelocityMagnitudeIncrement = 0;
    currentAccelerationScale = 0;
    currentDirection = Vec2{0};
    currentRotateSpeed = 0;
    isBrakingMove = false;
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

}  // namespace Kelvane
