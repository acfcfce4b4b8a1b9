// The pooled effects of a health and its bar on screen. Each effect is skipped when its template, or the anchor it
// needs, is not set.
#include "game/combat/health/health.h"
#include "game/combat/health/health_bar.h"

namespace Kelvane {

// The effect is detached from any parent, so it stays where the hit landed while the owner moves
// on. Without an anchor of its own it appears at the owner's position.
void HealthSystem::SpawnDamagedVFX(HealthComponent& health) {
    if (!health.damagedVFXTemplate) return;
    Transform* anchor = health.damagedVFXPos ? health.damagedVFXPos.Get() : health.owner->transform;
    if (Entity* effect = gameEvent->OnSpawnEntityFromPool(health.damagedVFXTemplate)) {
        effect->transform->SetParent(nullptr);
        effect->transform->SetPosition(anchor->Position());
        effect->transform->SetRotation(NO_ROTATION);
        effect->transform->SetLocalScale(1);
        // The spawn is announced last, so that whoever listens finds the effect already in place.
        gameEvent->OnSpawnedEntity(*effect);
    }
}

// Rides on the owner.
void HealthSystem::SpawnHealVFX(HealthComponent& health) {
    if (!health.healVFXTemplate) return;
    if (Entity* effect = gameEvent->OnSpawnEntityFromPool(health.healVFXTemplate)) {
        // Position, rotation and scale are then set relative to the owner, so nothing from an
        // earlier use of the pooled effect shows.
        effect->transform->SetParent(health.owner->transform, false);
        effect->transform->SetLocalPosition(Vec3(0));
        effect->transform->SetLocalRotation(NO_ROTATION);
        effect->transform->SetLocalScale(1);
        gameEvent->OnSpawnedEntity(*effect);
    }
}

// Placed by the owner's position and rotation at the moment of death. Die calls this before the
// entity can be removed.
void HealthSystem::SpawnSplitAnimation(HealthComponent& health) {
    if (!health.splitAnimationTemplate) return;
    const Transform& owner = *health.owner->transform;
    SpawnFromPool(health.splitAnimationTemplate, owner.Position(), owner.Rotation());
}

// The rotation is left as the pool gives it.
void HealthSystem::SpawnDieVFX(HealthComponent& health) {
    // Unlike the damaged effect, there is no fallback to the owner: without a position nothing is
    // shown.
    if (!health.dieVFXTemplate || !health.dieVFXPosition) return;
    if (Entity* effect = gameEvent->OnSpawnEntityFromPool(health.dieVFXTemplate)) {
        effect->transform->SetPosition(health.dieVFXPosition->Position());
        gameEvent->OnSpawnedEntity(*effect);
    }
}

void HealthSystem::SpawnRessurectedVFX(HealthComponent& health) {
    if (!health.ressurectedVFXTemplate || !health.ressurectedVFXPos) return;
    SpawnFromPool(health.ressurectedVFXTemplate, health.ressurectedVFXPos->Position());
}

// Without a provider the bar stays absent and is asked for again at the next update.
void HealthSystem::UpdateHealthBar(HealthComponent& health) {
    if (!health.healthBarPos) return;
    // The bar is spawned on first need and then reused by later updates.
    if (!health.healthBar)
        health.healthBar = gameEvent->OnSpawnHealthBar(health.healthBarTemplate, health.healthBarPos);
    if (health.healthBar) gameEvent->OnUpdateHealthBar(*health.healthBar, health.HealthRatio());
}

// The bar shows only while health is missing: at 99 of 100 it is updated, at 100 of 100 it is
// removed. A value above the maximum counts as full.
void HealthSystem::UpdateOrHideSilentlyHealthBar(HealthComponent& health) {
    if (health.currentHealth < health.CurrentMaxHealth()) return UpdateHealthBar(health);
    RemoveHealthBarSilently(health);
}

void HealthSystem::RemoveHealthBar(HealthComponent& health) {
    if (!health.healthBar) return;
    HealthBarComponent& bar = *health.healthBar;
    // The reference is cleared before the event, so a handler that comes back here finds no bar,
    // and the next update asks for a new one.
    health.healthBar = nullptr;
    gameEvent->OnRemoveHealthBar(bar);
}

// Keeps the order of RemoveHealthBar but sends the silent event, for a bar that goes because the
// health is full again.
void HealthSystem::RemoveHealthBarSilently(HealthComponent& health) {
    if (!health.healthBar) return;
    HealthBarComponent& bar = *health.healthBar;
    health.healthBar = nullptr;
    gameEvent->OnRemoveHealthBarSilently(bar);
}

}  // namespace Kelvane
