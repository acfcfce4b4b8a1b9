/*
 * Drives a navigation agent after the target held in the component, and lets bus events pause and
 * release it. SetTarget switches the agent on or off, OnUpdate sends it to the target's position
 * at intervals, and AllowMoving and DisallowMoving change its stopped flag and its turning
 * together. A timed release counts down in startMovingDelayTime, which both of those clear when
 * they take effect. Callbacks carry the walking speed and the point to look at over to the
 * entity's animation.
 */
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/player/player.h"

namespace Kelvane {

void EnemyMoveSystem::SetupEvents() {
    OnSpawned<EnemyMoveComponent>([this](auto& component) {
        // Clears the callbacks of an earlier life, so it has to run before Setup adds new ones.
        component.ResetRuntimeData();
        Setup(component);
    });
    GameEvent& bus = *gameEvent;
    bus.OnSetEnemyMoveTarget.Add(&EnemyMoveSystem::SetTarget);
    bus.OnAllowEnemyMoveAfterDelay.Add(&EnemyMoveSystem::AllowMovingAfterDelay);
    bus.OnAllowEnemyMove.Add(&EnemyMoveSystem::AllowMoving);
    bus.OnDisallowEnemyMove.Add(&EnemyMoveSystem::DisallowMoving);
    bus.OnEnemyMovePlayWalkVFX_R.Add(&EnemyMoveSystem::PlayWalkVFX_R);
    bus.OnEnemyMovePlayWalkVFX_L.Add(&EnemyMoveSystem::PlayWalkVFX_L);
}

void EnemyMoveSystem::Setup(EnemyMoveComponent& component) {
    EnemyAnimationComponent* animation = component.owner->GetComponent<EnemyAnimationComponent>();
    // Without an animation the callbacks stay empty and the enemy still moves.
    if (!animation) return;
    component.OnMovingToTarget.Add(
        [this, animation](float ratio) { gameEvent->OnPlayEnemyAnimationWalk(*animation, ratio); });
    component.OnHeadTargetConstraintSet.Add(
        [this, animation](Transform& target) { gameEvent->OnSetEnemyHeadTargetConstraint(*animation, &target); });
    component.OnHeadTargetConstraintReset.Add(
        [this, animation] { gameEvent->OnResetEnemyHeadTargetConstraint(*animation); });
}

void EnemyMoveSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyMoveComponentGroup>(
        [](EnemyMoveComponentGroup& member, float dt) {
            MoveToTarget(*member.data1, dt);
            DecreaseStartMovingDelayTime(*member.data1, dt);
        },
        deltaTime);
}

// Neither case touches the path refresh: a new target is taken up at the next one.
void EnemyMoveSystem::SetTarget(EnemyMoveComponent& component, Transform* target) {
    if (!target) {
        component.target = nullptr;
        if (component.agent) component.agent->SetEnabled(false);
        component.OnHeadTargetConstraintReset();
        return;
    }
    component.target = target;
    if (component.agent) component.agent->SetEnabled(true);
    if (auto* lookedAt = ResolveComponent<LookedAtPosComponent>(target->Object()); lookedAt && lookedAt->lookedAtPos)
        component.OnHeadTargetConstraintSet(*lookedAt->lookedAtPos);
}

void EnemyMoveSystem::MoveToTarget(EnemyMoveComponent& component, float deltaTime) {
    Engine::NavMeshAgent* agent = component.agent;
    // The refresh cooldown stands still while there is no target or the agent is off or away from
    // the mesh.
    if (!component.target || !agent || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
    component.pathUpdateCooldown -= deltaTime;
    if (component.OnMovingToTarget) component.OnMovingToTarget(Ratio(glm::length(agent->Velocity()), agent->speed, 0));
    if (component.pathUpdateCooldown > 0) return;
    const Vec3 targetPos = component.target->Position();
    // The distance is taken from the last destination sent, not from the last refresh, so slow
    // drift adds up: two steps of 0.3 in one direction make 0.6 and pass the threshold of 0.5.
    if (glm::distance(targetPos, component.lastTargetPos) > EnemyMoveComponent::NEW_TARGET_DISTANCE_THRESHOLD) {
        agent->SetDestination(targetPos);
        component.lastTargetPos = targetPos;
    }
    // Restarted whether or not a destination was sent, so a target standing still is also looked
    // at only once per interval.
    component.pathUpdateCooldown = component.updatePathInterval;
}

void EnemyMoveSystem::DecreaseStartMovingDelayTime(EnemyMoveComponent& component, float deltaTime) {
    // Zero means that no release is pending; without this return, AllowMoving would run in every
    // frame and undo any stop.
    if (component.startMovingDelayTime <= 0) return;
    component.startMovingDelayTime -= deltaTime;
    if (component.startMovingDelayTime <= 0) AllowMoving(component);
}

// The enemy is not stopped by it.
void EnemyMoveSystem::AllowMovingAfterDelay(EnemyMoveComponent& component, float delayTime) {
    component.startMovingDelayTime = delayTime;
}

bool EnemyMoveSystem::IsAgentValid(const Engine::NavMeshAgent* agent) {
    return agent && agent->IsActiveAndEnabled() && agent->IsOnNavMesh();
}

void EnemyMoveSystem::AllowMoving(EnemyMoveComponent& component) {
    Engine::NavMeshAgent* agent = component.agent;
    if (!IsAgentValid(agent)) return;
    // Drops a pending timed release, which would otherwise act a second time later on.
    component.startMovingDelayTime = 0;
    agent->isStopped = false;
    agent->updateRotation = true;
    agent->updateUpAxis = true;
    ResetRigidbodyVelocity(component);
}

void EnemyMoveSystem::DisallowMoving(EnemyMoveComponent& component) {
    Engine::NavMeshAgent* agent = component.agent;
    if (!IsAgentValid(agent)) return;
    // Cancels a pending release, so a timed pause has to ask for its delay after this call and not
    // before it.
    component.startMovingDelayTime = 0;
    agent->isStopped = true;
    // The stopped flag is joined by a zero velocity, so the agent keeps no speed from its walk.
    agent->SetVelocity(Vec3(0));
    agent->updateRotation = false;
    agent->updateUpAxis = false;
    ResetRigidbodyVelocity(component);
}

void EnemyMoveSystem::ResetRigidbodyVelocity(EnemyMoveComponent& component) {
    auto* body = component.owner->sceneObject->GetBehaviour<Engine::Rigidbody>();
    // A kinematic body is not moved by its velocities, so there is nothing to clear.
    if (!body || body->IsKinematic()) return;
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
}

void EnemyMoveSystem::PlayWalkVFX_R(EnemyMoveComponent& component) {
    if (component.walkVFX_R) component.walkVFX_R->Play();
}

void EnemyMoveSystem::PlayWalkVFX_L(EnemyMoveComponent& component) {
    if (component.walkVFX_L) component.walkVFX_L->Play();
}

}  // namespace Kelvane
