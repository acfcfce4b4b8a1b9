/*
 * Switches a boss's parts on or off through bus events, then sets the animator's booleans. The
 * base class handles the delay and the lookups, and the two subclasses supply only the direction
 * of the switch. A part the boss entity lacks is skipped, so the same invokers fit bosses with
 * different sets of components.
 */
#include "game/flow/invokers/boss_invokers.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/player/player.h"

namespace Kelvane {

void BossBoolParameter::Describe(Fields& fields) {
    fields("parameterName", parameterName);
    fields("boolValue", boolValue);
}

void GEInvoker_Boss::Describe(Fields& fields) {
    fields("boss", boss);
    fields("delay", delay);
    fields("animator", animator);
    fields("boolParameters", boolParameters);
}

void GEInvoker_Boss::InvokeGE() {
    if (delay > 0) {
        StartRoutine(ActAfterDelay());
    } else {
        Act();
    }
}

Routine GEInvoker_Boss::ActAfterDelay() {
    // Only the delay is waited for here; Act looks up the bus and the player afterwards, so it
    // uses the player present when the time is up.
    co_await Seconds{delay};
    Act();
}

void GEInvoker_Boss::Act() {
    GameEvent* gameEvent = FindGameEvent();
    PlayerComponent* player = gameEvent ? gameEvent->GetPlayer() : nullptr;
    // Without a player nothing happens, not even the animator's booleans. A missing boss skips
    // only the switch.
    if (!player) return;
    if (boss && boss->owner) SwitchBoss(*gameEvent, *boss->owner, *player);
    if (!animator) return;
    for (const BossBoolParameter& parameter : boolParameters)
        animator->SetBool(parameter.parameterName, parameter.boolValue);
}

void GEInvoker_BossActivator::SwitchBoss(GameEvent& gameEvent, Entity& bossEntity, PlayerComponent& player) {
    if (auto* health = bossEntity.GetComponent<HealthComponent>()) gameEvent.OnSetHealthCanBeDamaged(*health);
    if (auto* brain = bossEntity.GetComponent<EnemyBrainComponent>()) gameEvent.OnActivateEnemyBrain(*brain);
    if (auto* move = bossEntity.GetComponent<EnemyMoveComponent>()) {
        gameEvent.OnAllowEnemyMove(*move);
        // The target is the player's transform itself, not a position taken once.
        gameEvent.OnSetEnemyMoveTarget(*move, player.owner->transform);
    }
    if (auto* attack = bossEntity.GetComponent<EnemyAttackComponent>()) gameEvent.OnAllowEnemyAttack(*attack);
    if (auto* spawner = bossEntity.GetComponent<EnemySpawnerComponent>()) {
        gameEvent.OnActivateEnemySpawner(*spawner);
        // Activating and starting are separate events, raised in this order; the resetter has only
        // a deactivation to match them.
        gameEvent.OnStartEnemySpawner(*spawner);
    }
}

void GEInvoker_BossResetter::SwitchBoss(GameEvent& gameEvent, Entity& bossEntity, PlayerComponent&) {
    if (auto* health = bossEntity.GetComponent<HealthComponent>()) gameEvent.OnSetHealthCannotBeDamaged(*health);
    if (auto* brain = bossEntity.GetComponent<EnemyBrainComponent>()) gameEvent.OnDeactivateEnemyBrain(*brain);
    if (auto* move = bossEntity.GetComponent<EnemyMoveComponent>()) {
        gameEvent.OnDisallowEnemyMove(*move);
        // Clears the target as well, so the movement component is not left aimed at the player's
        // transform.
        gameEvent.OnSetEnemyMoveTarget(*move, nullptr);
    }
    if (auto* attack = bossEntity.GetComponent<EnemyAttackComponent>()) gameEvent.OnDisallowEnemyAttack(*attack);
    if (auto* spawner = bossEntity.GetComponent<EnemySpawnerComponent>()) gameEvent.OnDeactivateEnemySpawner(*spawner);
}

}  // namespace Kelvane
