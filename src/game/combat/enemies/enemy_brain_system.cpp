/*
 * Turns trigger contacts, bus events and the frame clock into two callbacks on a brain, one for a
 * new target and one for an attack, which Setup forwards to the entity's move and attack
 * components. Targets come from detection, from a bus request or from the fallback to the player,
 * and all three paths meet in SetTarget. The ordinary and the thief system share this code and
 * differ in Serves, BrainOf and the group they walk. An inactive brain neither detects nor thinks,
 * though a bus request can still give it a target.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"

namespace Kelvane {
namespace {

// A missing health and a dead one both give null, so callers have one test for "cannot be
// targeted".
HealthComponent* LiveHealth(const Entity& entity) {
    HealthComponent* health = entity.GetComponent<HealthComponent>();
    return health && !health->isDead ? health : nullptr;
}

}  // namespace

void EnemyBrainSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Add([this](Entity& entity) {
        EnemyBrainComponent* brain = BrainOf(entity);
        if (!brain) return;
        // The reset must come before Setup, because it clears the very callbacks that Setup fills.
        brain->ResetRuntimeData();
        Setup(*brain);
    });
    gameEvent->OnActivateEnemyBrain.Add([this](EnemyBrainComponent& brain) {
        if (Serves(brain)) Activate(brain);
    });
    gameEvent->OnDeactivateEnemyBrain.Add([this](EnemyBrainComponent& brain) {
        if (Serves(brain)) Deactivate(brain);
    });
    gameEvent->OnSetEnemyBrainTarget.Add([this](EnemyBrainComponent& brain, HealthComponent& target) {
        if (Serves(brain)) SetTarget(brain, target);
    });
}

bool EnemyBrainSystem::Serves(const EnemyBrainComponent& brain) const {
    // Both systems listen to the same bus events, so this test and the thief's opposite one keep a
    // request from being carried out twice.
    return !dynamic_cast<const EnemyBrainComponent_Thief*>(&brain);
}

EnemyBrainComponent* EnemyBrainSystem::BrainOf(const Entity& entity) const {
    return entity.GetComponent<EnemyBrainComponent>();
}

void EnemyBrainSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyBrainComponentGroup>(
        [this](EnemyBrainComponentGroup& member, float dt) { Think(*member.data1, dt); }, deltaTime);
}

void EnemyBrainSystem::Think(EnemyBrainComponent& brain, float deltaTime) {
    // Targeting goes first: a dead target is replaced or dropped before the distance is measured,
    // and a target picked in this frame can be attacked in the same frame.
    TryAutoTarget(brain, deltaTime);
    TryAttackInDistance(brain);
}

void EnemyBrainSystem::Setup(EnemyBrainComponent& brain) {
    if (brain.targetCollider) {
        ColliderTriggerProxy& trigger = *brain.targetCollider;
        // The brain's reset does not reach the trigger's own handlers, so without this a respawned
        // enemy would detect everything once per life it has had.
        trigger.ClearEvents();
        trigger.OnTriggerEnterEvent.Add(
            [this, &brain](Engine::Collider& other) { OnTargetColliderEnter(brain, other); });
    }
    if (auto* move = brain.owner->GetComponent<EnemyMoveComponent>())
        brain.OnNewTargetDetected.Add(
            [this, move](Transform& target) { gameEvent->OnSetEnemyMoveTarget(*move, &target); });
    if (auto* attack = brain.owner->GetComponent<EnemyAttackComponent>())
        brain.OnStartAttack.Add([this, attack] { gameEvent->OnStartEnemyAttack(*attack); });
    // Measures the first stuck check from the place of spawning; the zero left by the reset would
    // measure it from the world's origin.
    brain.lastPos = brain.owner->transform->Position();
}

// The player first, then a resource object of a kind it may go for; a new detection replaces a living target.
void EnemyBrainSystem::OnTargetColliderEnter(EnemyBrainComponent& brain, Engine::Collider& other) {
    EntityComponent* entityComponent = nullptr;
    if (!brain.isActive || !EntityComponentProxyUtility::TryGetEntityComponent(other, entityComponent)) return;
    const Entity& entity = *entityComponent->owner;
    HealthComponent* health = LiveHealth(entity);
    if (!health) return;
    if (entity.HasComponent<PlayerComponent>()) return SetTarget(brain, *health);
    const ResObjComponent* resObj = entity.GetComponent<ResObjComponent>();
    if (resObj && std::ranges::find(brain.targetableResObjIDs, resObj->id) != brain.targetableResObjIDs.end())
        SetTarget(brain, *health);
}

// A deactivated brain keeps its target, and its movement goes on chasing it.
void EnemyBrainSystem::Activate(EnemyBrainComponent& brain) {
    brain.isActive = true;
}

void EnemyBrainSystem::Deactivate(EnemyBrainComponent& brain) {
    brain.isActive = false;
}

void EnemyBrainSystem::SetTarget(EnemyBrainComponent& brain, HealthComponent& targetHealth) {
    brain.currentTarget = &targetHealth;
    brain.OnNewTargetDetected(*targetHealth.owner->transform);
}

void EnemyBrainSystem::SetTargetToDefault(EnemyBrainComponent& brain) {
    PlayerComponent* player = gameEvent->GetPlayer();
    // With no player, or a dead one, nothing is set and the brain stays without a target.
    if (HealthComponent* health = player ? LiveHealth(*player->owner) : nullptr) SetTarget(brain, *health);
}

// The stuck check runs with or without a target: an enemy that has hardly moved since the last check strikes out.
void EnemyBrainSystem::TryAutoTarget(EnemyBrainComponent& brain, float deltaTime) {
    if (!brain.isActive) return;
    if (!brain.currentTarget) {
        brain.autoTargetCooldown -= deltaTime;
        if (brain.autoTargetCooldown < 0) {
            // Restarted even if no living player is found, so the next attempt comes a full 3
            // seconds later and not in the next frame.
            brain.autoTargetCooldown = EnemyBrainComponent::AUTO_TARGET_COOLDOWN_DURATION;
            SetTargetToDefault(brain);
        }
    } else if (brain.currentTarget->isDead) {
        // Cleared before the fallback, so that a failed one leaves no target and the cooldown
        // branch above takes over from the next frame.
        brain.currentTarget = nullptr;
        SetTargetToDefault(brain);
    }
    brain.checkStuckCooldown -= deltaTime;
    if (brain.checkStuckCooldown >= 0) return;
    brain.checkStuckCooldown = brain.checkStuckCooldownDuration;
    const Vec3 position = brain.owner->transform->Position();
    // With the default 3 seconds and distance 1, an enemy that ends up 0.4 away from its last
    // checked position asks for an attack, even with no target near.
    if (glm::distance(position, brain.lastPos) < brain.checkStuckDistance) brain.OnStartAttack();
    brain.lastPos = position;
}

void EnemyBrainSystem::TryAttackInDistance(EnemyBrainComponent& brain) {
    if (!brain.isActive || !brain.currentTarget) return;
    const Vec3 target = brain.currentTarget->owner->transform->Position();
    // There is no cooldown here: the request is repeated in every frame spent within range, and
    // can follow a stuck request in the same step.
    if (glm::distance(brain.owner->transform->Position(), target) < brain.attackDistance) brain.OnStartAttack();
}

void EnemyBrainSystem_Thief::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemyBrainComponentGroup_Thief>(
        [this](EnemyBrainComponentGroup_Thief& member, float dt) { Think(*member.data1, dt); }, deltaTime);
}

bool EnemyBrainSystem_Thief::Serves(const EnemyBrainComponent& brain) const {
    return dynamic_cast<const EnemyBrainComponent_Thief*>(&brain) != nullptr;
}

EnemyBrainComponent* EnemyBrainSystem_Thief::BrainOf(const Entity& entity) const {
    return entity.GetComponent<EnemyBrainComponent_Thief>();
}

}  // namespace Kelvane
