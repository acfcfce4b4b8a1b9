// What the death, damage and revival of each kind of entity set off, wired into its health when it spawns. An entity
// of several kinds gets the reactions in the order below.
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/combat/health/resurrector.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/progression/experience.h"
#include "game/player/player.h"
#include "game/world/camera/camera_vfx_overlay_sender.h"
#include "game/world/locations/location.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {
namespace {

/// How close the player must stand for a death to flash an overlay on the screen.
constexpr float OVERLAY_SENDER_RANGE = 3.0f;
/// Seconds after a hit before a flinching enemy walks again.
constexpr float ENEMY_MOVE_DELAY_AFTER_HIT = 0.75f;

}  // namespace

// Runs once per spawn, from Setup. Each call adds callbacks and none is removed here, so a second
// call for the same spawn would double every drop and reward. The components that the callbacks
// keep belong to the same entity as the health.
void HealthSystem::WireReactions(HealthComponent& health) {
    const Entity& entity = *health.owner;
    if (entity.HasComponent<PlayerComponent>()) WirePlayer(health);
    if (auto* resObj = entity.GetComponent<ResObjComponent>()) WireResObj(health, *resObj);
    if (auto* resurrector = entity.GetComponent<ResurrectorComponent>()) {
        // The death only starts the countdown; the resurrector system revives the health when it
        // ends.
        health.OnDied.Add([this, resurrector] { gameEvent->OnStartResurrecting(*resurrector); });
    }
    auto* enemyMove = entity.GetComponent<EnemyMoveComponent>();
    // Without an animator no delayed walk is asked for. The size of the hit does not matter, and
    // every hit asks for the delay again.
    if (enemyMove && health.animator) {
        health.OnDamaged.Add(
            [this, enemyMove](int) { gameEvent->OnAllowEnemyMoveAfterDelay(*enemyMove, ENEMY_MOVE_DELAY_AFTER_HIT); });
    }
    if (auto* spawner = entity.GetComponent<EnemySpawnerComponent>()) WireEnemySpawner(health, *spawner);
    if (auto* dropper = entity.GetComponent<PlayerEXPDropperComponent>()) {
        health.OnDied.Add([this, dropper] { gameEvent->OnDropPlayerEXP(*dropper); });
    }
    if (auto* location = entity.GetComponent<LocationComponent>()) WireLocation(health, *location);
    if (auto* sender = entity.GetComponent<CameraVFXOverlaySenderComponent>()) WireOverlaySender(health, *sender);
}

// Losing shows the game-over panel, whose end reloads the game.
void HealthSystem::WirePlayer(HealthComponent& health) {
    // Runs on a lethal hit too, since ApplyDamage calls OnDamaged before it turns to Die.
    health.OnDamaged.Add([this](int) {
        gameEvent->OnPlayCameraVFXShakeSmall();
        gameEvent->onVibrate(HapticsType::Medium);
    });
    health.OnDied.Add([this] {
        // The reload is handed over as a callback, so the count, the flag and the analytics below
        // do not wait for the panel to close.
        gameEvent->OnShowGameOverUI([this] { gameEvent->OnReloadGame(); });
        gameEvent->OnSetIntersceneIsDeadRecently();
        gameEvent->OnAddPlayerDiedCount();
        gameEvent->OnAnalytics_Event_PlayerDied();
    });
}

void HealthSystem::WireResObj(HealthComponent& health, ResObjComponent& resObj) {
    // By the time this runs, currentHealth has already been lowered, while damage is the amount
    // asked for: a hit of 50 on 30 health arrives as health 0 and damage 50.
    health.OnDamaged.Add(
        [this, &resObj, &health](int damage) { gameEvent->OnDropResByHealth(resObj, health, damage); });
    // The drops of the last hit come before this. A resource object that is loaded dead starts the
    // same cooldown from DieWhenLoaded, but without the quest notice.
    health.OnDied.Add([this, &resObj] {
        gameEvent->OnStartCooldownResObjRegeneration(resObj);
        gameEvent->OnQuest_ResObjDied(resObj.id);
    });
}

// The camp stops at its death, with a panel to announce it, and starts again without one when its
// health is revived.
void HealthSystem::WireEnemySpawner(HealthComponent& health, EnemySpawnerComponent& spawner) {
    health.OnDied.Add([this, &spawner] {
        gameEvent->OnDeactivateEnemySpawner(spawner);
        gameEvent->OnSpawnPopUpPanel_Success(
            PopUpParameter_Special(nullptr, "DESTROYED", HealthComponent::COLOR_GREEN, Vec2(0), "ENEMY CAMP"));
    });
    health.OnResurrected.Add([this, &spawner] { gameEvent->OnActivateEnemySpawner(spawner); });
}

void HealthSystem::WireLocation(HealthComponent& health, LocationComponent& location) {
    health.OnDied.Add([this, &location] { gameEvent->OnDestroyLocationIcon(location); });
    health.OnResurrected.Add([this, &location] {
        // A death takes the icon away in any case, but a revival restores it only for a location
        // that shows one from the start.
        if (location.isInitiallyShow) gameEvent->OnMakeLocationIcon(location);
    });
}

void HealthSystem::WireOverlaySender(HealthComponent& health, CameraVFXOverlaySenderComponent& sender) {
    health.OnDied.Add([this, &sender] {
        // The player is looked up at the moment of death, not when the reaction is wired, so the
        // order in which the two spawn does not matter.
        const PlayerComponent* player = gameEvent->GetPlayer();
        if (!player) return;
        const float distance = glm::distance(player->owner->transform->Position(), sender.owner->transform->Position());
        // Strictly nearer: a death at 2.9 flashes the overlay, one at exactly 3 does not.
        if (distance < OVERLAY_SENDER_RANGE) gameEvent->OnTriggerCameraVFXOverlaySender(sender);
    });
}

}  // namespace Kelvane
