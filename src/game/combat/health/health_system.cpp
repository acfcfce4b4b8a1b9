/*
 * Carries a health from spawn through hits and heals to death and revival, mostly in answer to
 * events on the bus. A spawn resets the runtime data, sets up model and reactions, then loads the
 * saved value, which may leave the health already dead. Damage lowers currentHealth and ends
 * either in feedback or in Die. The isDead flag lets a death run only once and keeps hits and
 * heals out until Resurrect clears it. Effects, animations, bar and saving are methods of the same
 * class, called from these steps.
 */
#include <algorithm>

#include "engine/core/saturate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/systems/event_invoker.h"
#include "game/combat/health/health.h"

namespace Kelvane {

void HealthSystem::SetupEvents() {
    OnSpawned<HealthComponent>([this](auto& health) { Spawned(health); });
    GameEvent& bus = *gameEvent;
    bus.OnCheckImmunityThenApplyDamage.Add(this, &HealthSystem::CheckImmunityThenApplyDamage);
    // This route skips only the immunity check; a dead or undamageable health still takes nothing.
    bus.OnPassImmunityThenApplyDamage.Add(this, &HealthSystem::ApplyDamage);
    bus.OnApplyForceToHealth.Add(this, &HealthSystem::ApplyForce);
    bus.OnApplyDamageUntilDie.Add(this, &HealthSystem::ApplyDamageUntilDie);
    bus.OnResurrect.Add(this, &HealthSystem::Resurrect);
    bus.OnSetCanUseHealthAnimator.Add(&HealthSystem::SetCanUseHealthAnimator);
    bus.OnSetCannotUseHealthAnimator.Add(&HealthSystem::SetCannotUseHealthAnimator);
    bus.OnUpdateHealthImmunityTime.Add(this, &HealthSystem::UpdateImmunityTime);
    bus.OnIncreaseHealth.Add(this, &HealthSystem::Heal);
    bus.OnSetUpgradedHealth.Add(this, &HealthSystem::SetUpgradedHealth);
    bus.OnSetHealthCanBeDamaged.Add(&HealthSystem::SetTrueCanBeDamaged);
    bus.OnSetHealthCannotBeDamaged.Add(&HealthSystem::SetFalseCanBeDamaged);
}

void HealthSystem::SetCanUseHealthAnimator(HealthComponent& health) {
    health.canUseAnimator = true;
}

void HealthSystem::SetCannotUseHealthAnimator(HealthComponent& health) {
    health.canUseAnimator = false;
}

void HealthSystem::SetTrueCanBeDamaged(HealthComponent& health) {
    health.canBeDamaged = true;
}

// Blocks every path through ApplyDamage, including ApplyDamageUntilDie. Healing still works.
void HealthSystem::SetFalseCanBeDamaged(HealthComponent& health) {
    health.canBeDamaged = false;
}

// The later systems that read healths at spawn (resource objects, resurrectors, camps) see the loaded state.
void HealthSystem::Spawned(HealthComponent& health) {
    health.ResetRuntimeData();
    Setup(health);
    // Loading comes last because Setup shows the living model: the other way round, a health
    // loaded as dead would look alive.
    LoadToComponent(health);
}

void HealthSystem::Setup(HealthComponent& health) {
    if (health.model) health.model->Object().SetActive(true);
    if (health.modelAfterDied) health.modelAfterDied->SetActive(false);
    WireReactions(health);
    if (health.isInitiallyShowHealthBar) UpdateHealthBar(health);
}

// A hit during immunity is dropped whole, with no sound and no OnDamaged.
void HealthSystem::CheckImmunityThenApplyDamage(HealthComponent& health, int damage) {
    if (!health.IsTemporarilyImmune()) ApplyDamage(health, damage);
}

void HealthSystem::ApplyDamage(HealthComponent& health, int damage) {
    if (health.isDead || !health.canBeDamaged || health.currentHealth <= 0) return;
    // Health stops at 0: 30 minus 50 gives -20, raised to 0. The subtraction saturates, so extreme
    // amounts cannot wrap around.
    health.currentHealth = std::max(0, SaturatingSubtract(health.currentHealth, damage));
    health.lastDamagedTime = Time::Now();
    gameEvent->OnPlaySFXHit(health.owner->transform->Position());
    // The damage asked for: a lethal hit makes its drops before the death's reactions run.
    health.OnDamaged(damage);
    // A lethal hit skips the damage feedback below; Die shows its own and removes the bar.
    if (health.currentHealth <= 0) return Die(health);
    UpdateMeshByHealth(health);
    PlayDamagedAnimation(health);
    SpawnDamagedVFX(health);
    UpdateOrHideSilentlyHealthBar(health);
}

void HealthSystem::ApplyDamageUntilDie(HealthComponent& health) {
    // The damage equals what is left, so the result is exactly 0 and the usual death follows,
    // unless the health cannot be damaged.
    ApplyDamage(health, health.currentHealth);
}

void HealthSystem::ApplyForce(HealthComponent& health, Vec3 force) {
    if (health.rigidbody && health.canBeKnockbacked) health.rigidbody->AddForce(force, ForceMode::Impulse);
}

void HealthSystem::Heal(HealthComponent& health, int amount) {
    // A full health gets no heal effect either.
    if (health.isDead || health.currentHealth >= health.CurrentMaxHealth()) return;
    // Capped at the maximum: 90 of 100 healed by 25 ends at 100.
    health.currentHealth = std::min(SaturatingAdd(health.currentHealth, amount), health.CurrentMaxHealth());
    UpdateOrHideSilentlyHealthBar(health);
    SpawnHealVFX(health);
}

// Replaces the bonus: of several raisers for one health the last wins.
void HealthSystem::SetUpgradedHealth(HealthComponent& health, int value) {
    health.upgradedMaxHealth = value;
    // Setting the bonus also fills the health up to the new maximum.
    health.currentHealth = health.CurrentMaxHealth();
    UpdateOrHideSilentlyHealthBar(health);
}

void HealthSystem::UpdateImmunityTime(HealthComponent& health, float extraSeconds) {
    // Puts the last hit in the future: at time 10 with 2 extra seconds it becomes 12, as if the
    // hit came then.
    health.lastDamagedTime = Time::Now() + extraSeconds;
}

void HealthSystem::Die(HealthComponent& health) {
    if (health.isDead) return;
    // Set before any callback, so a reaction that damages this health again cannot start a second
    // death.
    health.isDead = true;
    SpawnSplitAnimation(health);
    SpawnDieVFX(health);
    RemoveHealthBar(health);
    const Vec3 position = health.owner->transform->Position();
    gameEvent->OnPlaySFXLastHit(position);
    if (health.diedSFX) gameEvent->OnPlaySFX(health.diedSFX, position, false);
    health.OnDied();
    health.sceneEvent_OnDied();
    if (health.useAnalyticsCustomEvent) gameEvent->OnAnalytics_Event_HealthDied(health.id);
    // A kept entity stays as a shell that Resurrect can bring back.
    if (!health.removeEntityWhenDied) return ShowAsShell(health);
    // The record must be written before the removal, as a later Save walks only over the entities
    // that remain.
    SaveFromComponent(health);
    gameEvent->OnRemovedEntity(*health.owner);
}

// Shared by Die and DieWhenLoaded. With the colliders off, the shell no longer blocks or takes
// hits through them.
void HealthSystem::ShowAsShell(HealthComponent& health) {
    if (health.model) health.model->Object().SetActive(false);
    if (health.modelAfterDied) health.modelAfterDied->SetActive(true);
    for (const Ref<Engine::Collider>& collider : health.colliders) {
        if (collider) collider->SetEnabled(false);
    }
}

// Immunity, damageability and the bar are left as they are.
void HealthSystem::Resurrect(HealthComponent& health) {
    if (!health.isDead) return;
    health.isDead = false;
    if (health.model) health.model->Object().SetActive(true);
    health.currentHealth = health.CurrentMaxHealth();
    for (const Ref<Engine::Collider>& collider : health.colliders) {
        if (collider) collider->SetEnabled(true);
    }
    SpawnRessurectedVFX(health);
    // The model was switched on above, but this shrinks it to nothing at once and grows it back
    // after the wait.
    PlayRessurectedAnimation(health);
    // Reactions run last and find full health and working colliders.
    health.OnResurrected();
}

}  // namespace Kelvane
