// An enemy's chase of its target over the navigation mesh, with the pauses that attacks and hits impose.
#pragma once

#include <limits>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class NavMeshAgent;
class ParticleSystem;
}  // namespace Engine

namespace Kelvane {

class EnemyMoveComponent final : public IComponent {
public:
    /// The destination is renewed only when the target has moved further than this from the last one.
    static constexpr float NEW_TARGET_DISTANCE_THRESHOLD = 0.5f;

    void Describe(Fields& fields) override;
    /// Standing still with the agent off but free to walk and turn, chasing nothing, with no handlers and a path
    /// refresh due at once.
    void ResetRuntimeData();

    Ref<Engine::NavMeshAgent> agent;
    /// Seconds between two path refreshes.
    float updatePathInterval = 0.5f;
    Ref<Engine::ParticleSystem> walkVFX_R;
    Ref<Engine::ParticleSystem> walkVFX_L;

    Ref<Transform> target;
    /// Seconds left before movement is allowed again; 0 when no restart is pending.
    float startMovingDelayTime = 0;
    /// Seconds left before the next path refresh.
    float pathUpdateCooldown = 0;
    /// Where the agent was last sent; far away at first, so that the first refresh sends it.
    Vec3 lastTargetPos{std::numeric_limits<float>::max()};
    /// With the agent's speed as a share of its top speed.
    Callbacks<float> OnMovingToTarget;
    Callbacks<Transform&> OnHeadTargetConstraintSet;
    Callbacks<> OnHeadTargetConstraintReset;
};

class EnemyMoveComponentGroup final : public ComponentGroup<EnemyMoveComponentGroup, EnemyMoveComponent> {};

/// Sends each enemy's agent after its target, refreshing the path now and then, and stops and restarts it for
/// attacks and hits.
class EnemyMoveSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    /// Active, enabled and on the navigation mesh.
    static bool IsAgentValid(const Engine::NavMeshAgent* agent);
    static void ResetRigidbodyVelocity(EnemyMoveComponent& component);

private:
    void Setup(EnemyMoveComponent& component);
    static void SetTarget(EnemyMoveComponent& component, Transform* target);
    static void MoveToTarget(EnemyMoveComponent& component, float deltaTime);
    static void DecreaseStartMovingDelayTime(EnemyMoveComponent& component, float deltaTime);
    static void AllowMoving(EnemyMoveComponent& component);
    static void AllowMovingAfterDelay(EnemyMoveComponent& component, float delayTime);
    static void DisallowMoving(EnemyMoveComponent& component);
    static void PlayWalkVFX_R(EnemyMoveComponent& component);
    static void PlayWalkVFX_L(EnemyMoveComponent& component);
};

}  // namespace Kelvane
