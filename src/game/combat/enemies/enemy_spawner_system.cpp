/*
 * Brings enemies out of the pool in batches while a spawner is both active and spawning. Activate
 * begins a fresh batch, StartSpawning lets it run and StopSpawning only pauses it. In each frame
 * the cooldowns fall until CanSpawn offers a point; Spawn then makes the enemy a child of that
 * point and animates the point's scale, and FinishSpawn detaches it and sends it walking. The
 * spawnedEnemies list serves the cap on enemies at once, while currentSpawnedCount measures the
 * batch, so a removed enemy frees a place without lengthening the batch.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "framework/weighted_pick.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"
#include "utility/generic/list_utility.h"

namespace Kelvane {
namespace {

/// Runs the action when the player comes into the trigger.
void OnPlayerEnters(const Ref<ColliderTriggerProxy>& trigger, std::function<void()> action) {
    if (!trigger) return;
    // Drops handlers from an earlier spawn of the spawner. It also means that a trigger can play
    // one part only: used for both start and stop, it would keep just the handler added last.
    trigger->ClearEvents();
    trigger->OnTriggerEnterEvent.Add([action = std::move(action)](Engine::Collider& other) {
        if (ResolveComponent<PlayerComponent>(other)) action();
    });
}

/// A thief's brain is a brain too.
EnemyBrainComponent* BrainOf(const Entity& enemy) {
    if (auto* brain = enemy.GetComponent<EnemyBrainComponent>()) return brain;
    return enemy.GetComponent<EnemyBrainComponent_Thief>();
}

}  // namespace

void EnemySpawnerSystem::SetupEvents() {
    OnSpawned<EnemySpawnerComponent>([this](auto& component) {
        // Must precede Setup, which fills the callbacks and may already start spawning.
        component.ResetRuntimeData();
        Setup(component);
    });
    gameEvent->OnRemovedEntity.Add([this](Entity& entity) {
        if (auto* enemy = entity.GetComponent<EnemyComponent>()) RemoveEnemyFromAnySpawner(*enemy);
    });
    gameEvent->OnActivateEnemySpawner.Add(&EnemySpawnerSystem::Activate);
    gameEvent->OnDeactivateEnemySpawner.Add(&EnemySpawnerSystem::Deactivate);
    gameEvent->OnStartEnemySpawner.Add(this, &EnemySpawnerSystem::StartSpawning);
}

void EnemySpawnerSystem::Setup(EnemySpawnerComponent& component) {
    OnPlayerEnters(component.startSpawningCollider, [this, &component] { StartSpawning(component); });
    OnPlayerEnters(component.stopSpawningCollider, [&component] { StopSpawning(component); });
    for (const std::shared_ptr<SpawnPos>& point : component.spawnPos) {
        if (!point->colliderProxy) continue;
        ColliderTriggerProxy& trigger = *point->colliderProxy;
        trigger.ClearEvents();
        // The list is shuffled at each search, but that only reorders the shared pointers; the
        // point itself stays where it is, so this address remains good while the point lives.
        SpawnPos* at = point.get();
        trigger.OnTriggerEnterEvent.Add([at](Engine::Collider& other) {
            if (ResolveComponent<PlayerComponent>(other)) at->isPlayerInRegenerateCollider = true;
        });
        trigger.OnTriggerExitEvent.Add([at](Engine::Collider& other) {
            if (ResolveComponent<PlayerComponent>(other)) at->isPlayerInRegenerateCollider = false;
        });
    }
    if (HealthComponent* health = component.owner->GetComponent<HealthComponent>()) {
        // Wired before the test for a dead camp, so that the handlers are in place if it is
        // brought back and started later.
        WireCamp(component, *health);
        // A camp loaded as destroyed stays down until it is resurrected.
        if (health->isDead) return DeactivateWithoutEvent(component);
    }
    if (!component.isAutoStart) return;
    // Has to come first, since StartSpawning refuses an inactive spawner.
    Activate(component);
    StartSpawning(component);
}

// A camp is hard to break while it spawns, and loses its extra health each time a batch is complete. A camp whose
// only batch is spent spawns nothing more, so starting it again gives it no extra health that nothing would take away.
void EnemySpawnerSystem::WireCamp(EnemySpawnerComponent& component, HealthComponent& health) {
    if (component.upgradedMaxHealth <= 0) return;
    component.OnSpawningStarted.Add([this, &component, &health] {
        // With a single batch of 10, a camp stopped after 4 spawns gets the bonus again when
        // restarted, but one that has spawned all 10 does not.
        if (!component.canSpawnIndefinitely && component.currentSpawnedCount >= component.maxEnemyToSpawn) return;
        gameEvent->OnSetHealthCanBeDamaged(health);
        gameEvent->OnSetUpgradedHealth(health, component.upgradedMaxHealth);
    });
    // Raised when the batch count is reached, not when the cap on living enemies is.
    component.OnCurrentEnemyCountIsMax.Add([this, &health] { gameEvent->OnSetUpgradedHealth(health, 0); });
}

void EnemySpawnerSystem::DeactivateWithoutEvent(EnemySpawnerComponent& component) {
    component.isActive = false;
    component.isSpawning = false;
}

// The enemies stay in the world, but no longer count against the cap. Spawning is left as it was.
void EnemySpawnerSystem::Activate(EnemySpawnerComponent& component) {
    component.isActive = true;
    component.spawnInitialCooldown = component.spawnInitialCooldownDuration;
    component.spawnCooldown = 0;
    component.currentSpawnedCount = 0;
    component.spawnedEnemies.clear();
}

void EnemySpawnerSystem::StartSpawning(EnemySpawnerComponent& component) {
    // A player who walks into the start trigger again while spawning runs sets off no second
    // effect or event.
    if (!component.isActive || component.isSpawning) return;
    // Set before the events, so a handler that asks for a start again finds it already running.
    component.isSpawning = true;
    SpawnStartSpawnVFX(component);
    component.sceneEvent_onStartedSpawning();
    component.OnSpawningStarted();
}

void EnemySpawnerSystem::StopSpawning(EnemySpawnerComponent& component) {
    // The batch count and the cooldowns are kept, so a later start goes on with the same batch.
    if (component.isActive && component.isSpawning) component.isSpawning = false;
}

void EnemySpawnerSystem::Deactivate(EnemySpawnerComponent& component) {
    // The flags fall before the scene event runs, so whatever it triggers sees a spawner that is
    // already off.
    DeactivateWithoutEvent(component);
    component.sceneEvent_onDeactivated();
}

void EnemySpawnerSystem::SpawnStartSpawnVFX(EnemySpawnerComponent& component) {
    if (!component.startSpawningVFXTemplate) return;
    const Transform* at =
        component.startSpawningVFXPos ? component.startSpawningVFXPos.Get() : component.owner->transform;
    SpawnFromPool(component.startSpawningVFXTemplate, at->Position());
}

// Only the first spawner that lists it.
void EnemySpawnerSystem::RemoveEnemyFromAnySpawner(EnemyComponent& enemy) {
    entityManager->ForeachIf<EnemySpawnerComponentGroup>([&enemy](EnemySpawnerComponentGroup& member) {
        auto& spawned = member.data1->spawnedEnemies;
        const auto at = std::ranges::find(spawned, Ref<EnemyComponent>(&enemy));
        // Returning true goes on to the next spawner, and false ends the walk.
        if (at == spawned.end()) return true;
        spawned.erase(at);
        return false;
    });
}

void EnemySpawnerSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<EnemySpawnerComponentGroup>(
        [this](EnemySpawnerComponentGroup& member, float dt) {
            EnemySpawnerComponent& component = *member.data1;
            if (component.isActive && component.isSpawning) ReduceCooldownThenSpawn(component, dt);
        },
        deltaTime);
}

// The cooldown goes on falling while spawning is held back, so the spawn comes in the first frame the hold ends.
void EnemySpawnerSystem::ReduceCooldownThenSpawn(EnemySpawnerComponent& component, float deltaTime) {
    if (component.spawnInitialCooldown > 0) {
        // The frame that uses up the initial cooldown still returns, so the first spawn comes in
        // the next frame at the earliest.
        component.spawnInitialCooldown -= deltaTime;
        return;
    }
    component.spawnCooldown -= deltaTime;
    SpawnPos* point = nullptr;
    if (!CanSpawn(component, point)) return;
    // Must be read before Spawn, which raises the count and may set it back to 0. With a batch of
    // 10 and a count of 9, the spawn about to happen is the tenth and takes the longer or shorter
    // pause meant for the end of a batch.
    const bool isLastOfBatch = component.currentSpawnedCount >= component.maxEnemyToSpawn - 1;
    component.spawnCooldown =
        isLastOfBatch ? component.spawnCooldownDurationAfterLastEnemy : component.spawnCooldownDuration;
    Spawn(component, *point);
}

bool EnemySpawnerSystem::CanSpawn(EnemySpawnerComponent& component, SpawnPos*& point) {
    // The search for a point shuffles the list, so it runs only when the cooldown and the cap
    // allow a spawn. The batch limit is tested last, which means that point may be set although
    // the answer is false.
    return component.spawnCooldown <= 0 &&
           static_cast<int>(component.spawnedEnemies.size()) < component.maxConcurrentEnemyCount &&
           TryGetSpawnPosWithoutPlayer(component, point) &&
           (component.canSpawnIndefinitely || component.currentSpawnedCount < component.maxEnemyToSpawn);
}

bool EnemySpawnerSystem::TryGetSpawnPosWithoutPlayer(EnemySpawnerComponent& component, SpawnPos*& point) {
    // Shuffling first makes the first free point a random one among the free points. An empty list
    // gives false.
    Morvik::GenericUti::ListUtility::Shuffle(component.spawnPos);
    point = nullptr;
    for (const std::shared_ptr<SpawnPos>& candidate : component.spawnPos) {
        if (candidate->isPlayerInRegenerateCollider) continue;
        point = candidate.get();
        return true;
    }
    return false;
}

const Template<EntityComponent>* EnemySpawnerSystem::GetRandomSpawnProperties(const EnemySpawnerComponent& component) {
    const auto& kinds = component.spawnProperties;
    if (kinds.empty()) return nullptr;
    // Weights matter only relative to each other: with 100 and 300, the second kind is three times
    // as likely as the first.
    const EnemySpawnerComponent::SpawnProperties* pick =
        WeightedPick(kinds, [](const auto& kind) { return kind.Probability(); });
    const Enemy* enemy = (pick ? pick : &kinds.front())->EnemyType();
    return enemy ? &enemy->EnemyTemplate() : nullptr;
}

void EnemySpawnerSystem::Spawn(EnemySpawnerComponent& component, SpawnPos& point) {
    const Template<EntityComponent>* kind = GetRandomSpawnProperties(component);
    Entity* entity = kind && *kind ? gameEvent->OnSpawnEntityFromPool(*kind) : nullptr;
    EnemyComponent* enemy = entity ? entity->GetComponent<EnemyComponent>() : nullptr;
    if (!enemy || !point.pos) {
        // Only a faulty kind gets here, which the content check reports: what the pool gave goes back unseen.
        if (entity) gameEvent->OnRemovedEntity(*entity);
        // Neither the batch count nor the list of living enemies has been touched at this point.
        return;
    }
    Transform& transform = *entity->transform;
    // As a child of the point, the enemy takes on the point's scale and so grows with it.
    transform.SetParent(point.pos, false);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(NO_ROTATION);
    transform.SetLocalScale(1);
    // The enemy is placed before this, because its brain notes its position during setup. The
    // brain target comes after it, because the same setup clears the target and the handlers that
    // pass it on to the movement.
    gameEvent->OnSpawnedEntity(*entity);
    HealthComponent* brainTarget = nullptr;
    if (EnemyBrainComponent* brain = BrainOf(*entity);
        brain && component.brainTarget && FindBrainTarget(component, brainTarget))
        gameEvent->OnSetEnemyBrainTarget(*brain, *brainTarget);
    component.spawnedEnemies.emplace_back(enemy);
    // In a batch of 10, the tenth spawn brings the count to 10 and ends the bonus health; an
    // endless spawner then counts from 0 again, while any other stays at 10 and CanSpawn refuses
    // from then on.
    if (++component.currentSpawnedCount >= component.maxEnemyToSpawn) {
        component.OnCurrentEnemyCountIsMax();
        if (component.canSpawnIndefinitely) component.currentSpawnedCount = 0;
    }
    // Holds the point and the enemy so that a camp unloaded while one grows in leaves nothing dangling.
    const auto kept = std::ranges::find(component.spawnPos, &point, &std::shared_ptr<SpawnPos>::get);
    PlayAnimationSpawn(*point.pos, component.spawnAnimationCurve, component.spawnAnimationDuration,
                       [this, held = *kept, spawned = Ref<Entity>(entity)] {
                           if (spawned) FinishSpawn(*held, *spawned);
                       });
}

// The target found last is kept while it lives.
bool EnemySpawnerSystem::FindBrainTarget(EnemySpawnerComponent& component, HealthComponent*& target) {
    target = nullptr;
    if (component.cachedBrainTarget && !component.cachedBrainTarget->isDead) {
        target = component.cachedBrainTarget.Get();
        return true;
    }
    // Takes the first living match in the group's order, not the nearest one.
    entityManager->ForeachIf<ResObjComponentGroup>([&](ResObjComponentGroup& member) {
        const ResObjComponent& resObj = *member.data1;
        HealthComponent* health = resObj.owner->GetComponent<HealthComponent>();
        if (resObj.id != component.brainTarget || !health || health->isDead) return true;
        target = health;
        return false;
    });
    // A failed search stores null, so the next spawn searches again.
    component.cachedBrainTarget = target;
    return target != nullptr;
}

// While the point grows, whatever it holds stays at its centre.
void EnemySpawnerSystem::PlayAnimationSpawn(Transform& point, const Curve& curve, float duration, Action onFinished) {
    // Shared by the update and the condition for going on: with a copy in each, the condition
    // would never see the time pass.
    auto elapsed = std::make_shared<float>(0.0f);
    // Applied at once, so the enemy does not appear at full size before the first update.
    point.SetLocalScale(curve.Evaluate(0));
    Ref<Transform> at = &point;
    gameEvent->OnUpdateInvoke(std::make_shared<UpdateEvent>(
        [at, curve, duration, elapsed](float deltaTime) {
            if (!at) return;
            *elapsed += deltaTime;
            // With a duration of 0.5, an elapsed time of 0.25 reads the curve halfway along.
            at->SetLocalScale(curve.Evaluate(Ratio(*elapsed, duration)));
            for (int i = 0; i < at->ChildCount(); ++i) at->Child(i).SetLocalPosition(Vec3(0));
        },
        [elapsed, duration] { return *elapsed < duration; }, std::move(onFinished)));
}

// Every enemy still on the point is let go, also one that a second spawn put there during this animation.
void EnemySpawnerSystem::FinishSpawn(SpawnPos& point, Entity& enemy) {
    if (Transform* at = point.pos) {
        // The point returns to full size whatever value the curve ended on, ready for its next
        // enemy.
        at->SetLocalScale(1);
        // Collected first because detaching a child shortens the point's child list, and a loop by
        // index over that list would skip every other one.
        std::vector<Transform*> children;
        children.reserve(static_cast<size_t>(at->ChildCount()));
        for (int i = 0; i < at->ChildCount(); ++i) children.push_back(&at->Child(i));
        for (Transform* child : children) {
            child->SetParent(nullptr);
            child->SetPosition(at->Position());
            child->SetRotation(at->Rotation());
            // Set after detaching, when the local scale no longer depends on the point.
            child->SetLocalScale(1);
        }
    }
    // An enemy whose brain was sent for a resource object walks to it; every other one makes for the player.
    EnemyMoveComponent* move = enemy.GetComponent<EnemyMoveComponent>();
    if (!move) return;
    const EnemyBrainComponent* brain = BrainOf(enemy);
    // The target may have died while the enemy was growing in, so it is tested again here.
    if (brain && brain->currentTarget && !brain->currentTarget->isDead) {
        gameEvent->OnSetEnemyMoveTarget(*move, brain->currentTarget->owner->transform);
    } else if (PlayerComponent* player = gameEvent->GetPlayer()) {
        // Only the movement is sent to the player; the brain itself stays without a target until
        // detection, a request or its own cooldown gives it one.
        gameEvent->OnSetEnemyMoveTarget(*move, player->owner->transform);
    }
}

}  // namespace Kelvane
