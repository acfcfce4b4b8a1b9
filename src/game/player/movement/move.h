// The player's walk: a rigid body pushed over flat ground toward the pad direction, braked on release, kept in a
// thin height band and turned toward where it goes.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Kelvane {

class MoveComponent final : public IComponent {
public:
    /// Growth of the turn rate, per second.
    static constexpr float ON_GROUND_ROTATE_INCREMENTER = 100;
    /// The velocity is divided by this once on release.
    static constexpr float BRAKE_VELOCITY_MULTIPLIER = 1.75f;
    /// How much faster the acceleration value falls than it rises.
    static constexpr float BRAKE_ACCELERATION_MULTIPLIER = 6;

    void Describe(Fields& fields) override;
    /// Looks the body up on the owner's object when none is set.
    void ResetRuntimeData();

    float CurrentMoveSpeed() const { return initialMoveSpeed + moveSpeedIncrement; }
    float CurrentMaxVelocityMagnitude() const { return initialMaxVelocityMagnitude + maxVelocityMagnitudeIncrement; }

    Ref<Rigidbody> rb;
    /// Footstep effects; optional.
    Ref<ParticleSystem> walkVFX_R;
    Ref<ParticleSystem> walkVFX_L;
    bool isInitiallyActive = true;
    float initialMoveSpeed = 5000;
    /// World units per second.
    float initialMaxVelocityMagnitude = 11;
    /// Rise of the acceleration value per second.
    float accelerationSpeed = 1;
    /// Upper bound of the turn rate.
    float rotateSpeed = 10;
    /// The band of the body's height, world units.
    float minPosY = -0.01f;
    float maxPosY = 0.33f;

    bool isActive = false;
    /// Length of the current pad vector, 0 to 1; 0 after release.
    float moveSpeedMultiplier = 0;
    float moveSpeedIncrement = 0;
    float maxVelocityMagnitudeIncrement = 0;
    /// 0 to 1.
    float currentAccelerationScale = 0;
    /// The last move direction that was not zero: x is world x, y is world z.
    Vec2 currentDirection{0};
    float currentRotateSpeed = 0;
    /// Brake on the next physics step.
    bool isBrakingMove = false;
    /// Hears the acceleration value every physics step.
    Callbacks<float> OnMoveAnimationHandled;

    Engine::Transform& Transform() const;
};

/// Extra downward pull at chosen points of a rigid body.
class GravityApplierComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Looks the body up on the owner's object when none is set.
    void ResetRuntimeData();

    float CurrentGravityForce() const { return gravityForce + gravityForceIncrement; }

    /// Where the pull acts.
    std::vector<Ref<Engine::Transform>> points;
    float gravityForce = 5;
    Ref<Rigidbody> rb;

    float gravityForceIncrement = 0;
};

class MoveComponentGroup final : public ComponentGroup<MoveComponentGroup, MoveComponent> {};
class GravityApplierComponentGroup final
    : public ComponentGroup<GravityApplierComponentGroup, GravityApplierComponent> {};

/// Pushes every active mover toward its pad direction once a physics step, brakes once on release, keeps it in its
/// height band, turns it toward where it goes and reports its acceleration value to the walk animation.
class MoveSystem final : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;

private:
    void Setup(MoveComponent& move);
    void StartMoving(MoveComponent& move);
    static void SetMoveDirection(MoveComponent& move, Vec2 direction);
    static void StopMoving(MoveComponent& move);
    static void Activate(MoveComponent& move);
    static void Deactivate(MoveComponent& move);
    static void SetMoveSpeedIncrement(MoveComponent& move, float increment);
    static void SetMaxVelocityMagnitudeIncrement(MoveComponent& move, float increment);
    static void ResetMoveSpeedIncrement(MoveComponent& move);
    static void ResetMaxVelocityMagnitudeIncrement(MoveComponent& move);
    static void PlayWalkVFXRight(MoveComponent& move);
    static void PlayWalkVFXLeft(MoveComponent& move);

    static void HandleMovementAndRotation(MoveComponent& move, float deltaTime);
    static void HandleMovement(MoveComponent& move, float deltaTime);
    static void HandleVelocity(MoveComponent& move);
    static void HandleHeight(MoveComponent& move);
    static void HandleRotation(MoveComponent& move, float deltaTime);
};

/// Pulls down at each point of every applier's body once a physics step.
class GravityApplierSystem final : public AGameSystem, public IFixedUpdateSystem {
public:
    void SetupEvents() override;
    void OnFixedUpdate(float deltaTime) override;
};

}  // namespace Kelvane
