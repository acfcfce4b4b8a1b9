/*
 * Drives staged scenes: sends enemies at the player, switches on a camera, presses down what
 * enters a trigger, forces a health value, and turns the sky. Most of it starts from Start after a
 * delay, as a routine on the behaviour itself. Behaviours that need the game get the bus through
 * SceneBus, keep the manager they found in their own field, and check for null before using the
 * bus, since the game may not have started yet.
 */
#include "game/combat/staged_scenes.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/material.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/health/health.h"
#include "game/combat/health/health_bar.h"
#include "game/combat/scene_bus.h"
#include "game/flow/game_manager.h"
#include "game/player/player.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {
namespace {

namespace RoutineUtility = Morvik::SceneUti::RoutineUtility;

/// Seconds before a staged enemy sets off.
constexpr float ATTACK_PLAYER_DELAY = 1;
/// Seconds before a staged health is forced.
constexpr float FORCE_HEALTH_DELAY = 1.5f;
/// Seconds that a stopped collider stays off.
constexpr float COLLIDER_OFF_DURATION = 0.5f;

/// Frees the enemy on the object to move and attack, and sends it after the player.
void SendAfterPlayer(const Behaviour& on, Ref<GameManager>& gameManager) {
    Zentho::GameEvent* bus = SceneBus(gameManager);
    auto* move = ResolveComponent<EnemyMoveComponent>(on.Object());
    auto* attack = ResolveComponent<EnemyAttackComponent>(on.Object());
    PlayerComponent* player = bus ? bus->GetPlayer() : nullptr;
    // Without a bus the player is null as well, so this one test also covers the bus used below.
    if (!move || !attack || !player) return;
    bus->OnAllowEnemyAttack(*attack);
    bus->OnAllowEnemyMove(*move);
    bus->OnSetEnemyMoveTarget(*move, player->owner->transform);
}

}  // namespace

// There is one attempt only: if the player or the enemy's components are missing when the delay
// ends, nothing is sent.
void Test_AttackPlayer::Start() {
    RoutineUtility::StartDelay(*this, ATTACK_PLAYER_DELAY, [this] { AttackPlayer(); });
}

void Test_AttackPlayer::AttackPlayer() {
    SendAfterPlayer(*this, gameManager);
}

void Test_AttackPlayer_Boss::Describe(Fields& fields) {
    fields("animator", animator);
}

// The boss wakes from stone first.
void Test_AttackPlayer_Boss::Start() {
    RoutineUtility::StartDelay(*this, ATTACK_PLAYER_DELAY, [this] {
        // The flag is cleared even when there turns out to be no player to chase.
        if (animator) animator->SetBool("boo_stoned", false);
        SendAfterPlayer(*this, gameManager);
    });
}

void Ads_DelayEnableVCam::Describe(Fields& fields) {
    fields("delay", delay);
}

void Ads_DelayEnableVCam::Start() {
    RoutineUtility::StartDelay(*this, delay, [this] {
        // The camera is looked up on this object when the delay ends, not at the start.
        if (auto* camera = Object().GetBehaviour<Engine::VirtualCamera>()) camera->SetEnabled(true);
    });
}

void Ads_DisableNavigationAgentOnEnter::Describe(Fields& fields) {
    fields("forceDownPower", forceDownPower);
}

void Ads_DisableNavigationAgentOnEnter::Awake() {
    // An early search, so that the first entry need not make it. If it finds nothing, SceneBus
    // searches again on each entry.
    TryGetGameManager(gameManager);
}

// What comes in stops chasing and walking, drops out of the trigger's reach for a moment, and is pressed down.
void Ads_DisableNavigationAgentOnEnter::OnTriggerEnter(Engine::Collider& other) {
    Zentho::GameEvent* bus = SceneBus(gameManager);
    // Only clearing the target needs the bus; the agent, the collider and the push below are
    // handled without it.
    if (auto* move = ResolveComponent<EnemyMoveComponent>(other); move && bus)
        bus->OnSetEnemyMoveTarget(*move, nullptr);
    SceneObject& entered = other.Object();
    // The agent stays off for good; only the collider is switched on again.
    if (auto* agent = entered.GetBehaviour<Engine::NavMeshAgent>()) agent->SetEnabled(false);
    other.SetEnabled(false);
    // Held as a Ref and tested later, because the object may be gone when the delay ends.
    Ref<Engine::Collider> stopped = &other;
    RoutineUtility::StartDelay(*this, COLLIDER_OFF_DURATION, [stopped] {
        if (stopped) stopped->SetEnabled(true);
    });
    // The power is given as a positive number and turned downwards here: 5 becomes an impulse of
    // (0, -5, 0).
    if (auto* body = entered.GetBehaviour<Engine::Rigidbody>())
        body->AddForce(Vec3(0, -forceDownPower, 0), ForceMode::Impulse);
}

void Ads_ForceHealthToOne::Describe(Fields& fields) {
    fields("currentHealth", currentHealth);
}

void Ads_ForceHealthToOne::Start() {
    RoutineUtility::StartDelay(*this, FORCE_HEALTH_DELAY, [this] { ForceHealth(); });
}

// No death and no feedback: only the number and its bar.
void Ads_ForceHealthToOne::ForceHealth() {
    HealthComponent* health = ResolveComponent<HealthComponent>(Object());
    Zentho::GameEvent* bus = SceneBus(gameManager);
    if (!health || !bus) return;
    // Written directly, past ApplyDamage, so neither immunity nor canBeDamaged can stop it and no
    // limit is applied.
    health->currentHealth = currentHealth;
    // A health that was full may have no bar yet, so one is asked for here.
    if (!health->healthBar) health->healthBar = bus->OnSpawnHealthBar(health->healthBarTemplate, health->healthBarPos);
    if (!health->healthBar) return;
    // The maximum is the base plus the upgrade. The casts keep the fraction: 1 of 80 + 20 gives
    // 0.01, where whole numbers would give 0.
    const float ratio = Ratio(static_cast<float>(health->currentHealth),
                              static_cast<float>(health->baseMaxHealth + health->upgradedMaxHealth), 0);
    bus->OnUpdateHealthBar(*health->healthBar, ratio);
}

void Ads_RotateSkybox::Describe(Fields& fields) {
    fields("skybox", skybox);
    fields("delay", delay);
    fields("rotationSpeed", rotationSpeed);
    fields("skyboxColor", skyboxColor);
    fields("skyboxColorLerpSpeed", skyboxColorLerpSpeed);
    fields("rotateSelf", rotateSelf);
}

void Ads_RotateSkybox::Start() {
    RoutineUtility::StartDelay(*this, delay, [this] {
        RoutineUtility::StartUpdate(*this, [this](float time) {
            // The turn uses the frame's own time step; the routine's time is handed back
            // unchanged.
            Turn(Time::DeltaTime());
            return time;
        });
    });
}

// The sky is turned and tinted where it is drawn: in the environment that shows it.
void Ads_RotateSkybox::Turn(float deltaTime) {
    // Another sky, or no environment, is left alone, but the object's own turn below still
    // happens.
    if (Engine::Environment* environment = Engine::Environment::Current(); environment && environment->sky == skybox) {
        environment->skyRotation += rotationSpeed * deltaTime;
        // Each frame closes a share of the remaining gap: speed 2 at 0.1 seconds covers a fifth of
        // it, so the tint slows as it nears the color. The clamp keeps a long frame from
        // overshooting.
        environment->skyTint = Lerp(environment->skyTint, skyboxColor, Clamp01(skyboxColorLerpSpeed * deltaTime));
    }
    // Degrees for this frame on each axis: (0, 1, 0) at speed 10 over 0.1 seconds turns 1 degree
    // about y.
    const Vec3 turn = rotateSelf * rotationSpeed * deltaTime;
    Transform& transform = GetTransform();
    // The new turn stands left of the current rotation, so it goes about the world's axes, not the
    // object's own. Read from the right, z is applied first, then x, then y; another order gives
    // another result when several axes turn.
    transform.SetRotation(glm::angleAxis(glm::radians(turn.y), UP) * glm::angleAxis(glm::radians(turn.x), RIGHT) *
                          glm::angleAxis(glm::radians(turn.z), FORWARD) * transform.Rotation());
}

}  // namespace Kelvane
