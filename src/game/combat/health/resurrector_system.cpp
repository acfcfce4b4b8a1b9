/*
 * Runs the delay between a death and a revival. The death's event sets isResurrecting, each update
 * takes time off cooldown, and the end fires onResurrected. That callback is filled at spawn if
 * the entity has a health, and it moves the entity before asking the bus to revive it.
 */
#include "game/combat/health/health.h"
#include "game/combat/health/resurrector.h"

namespace Kelvane {

void ResurrectorSystem::SetupEvents() {
    OnSpawned<ResurrectorComponent>([this](auto& component) {
        component.ResetRuntimeData();
        Setup(component);
    });
    gameEvent->OnStartResurrecting.Add(&ResurrectorSystem::StartResurrecting);
}

void ResurrectorSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResurrectorComponentGroup>(
        [](ResurrectorComponentGroup& member, float dt) { Tick(*member.data1, dt); }, deltaTime);
}

void ResurrectorSystem::Setup(ResurrectorComponent& component) {
    HealthComponent* health = component.owner->GetComponent<HealthComponent>();
    if (!health) return;
    component.onResurrected.Add([this, &component, health] { ResurrectByHealth(component, *health); });
}

// A second notice while the delay runs does not start it again.
void ResurrectorSystem::StartResurrecting(ResurrectorComponent& component) {
    component.isResurrecting = true;
}

void ResurrectorSystem::Resurrect(ResurrectorComponent& component) {
    component.isResurrecting = false;
    component.onResurrected();
}

void ResurrectorSystem::Tick(ResurrectorComponent& component, float deltaTime) {
    if (!component.isResurrecting || component.cooldown < 0) return;
    component.cooldown -= deltaTime;
    // The delay ends below zero, not at it: 0.5 left with steps of 0.25 goes to 0.25, 0, then
    // -0.25, which ends it.
    if (component.cooldown >= 0) return;
    // Refilled before the callbacks run, so the next death has the whole delay.
    component.cooldown = component.cooldownDuration;
    Resurrect(component);
}

// An entity spawned anew, or revived otherwise, in the meantime stays as it is.
void ResurrectorSystem::ResurrectByHealth(ResurrectorComponent& component, HealthComponent& health) {
    if (!health.isDead) return;
    if (const Ref<Transform>& at = component.resurrectPos) {
        // Moved first, so the revival's reactions find the entity in its new place.
        component.owner->transform->SetPosition(at->Position());
        component.owner->transform->SetRotation(at->Rotation());
    }
    gameEvent->OnResurrect(health);
}

}  // namespace Kelvane
