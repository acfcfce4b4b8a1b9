/*
 * Spawns an exploder from the pool on request, puts its pieces back, blasts them once from the
 * given position, then scales them down each frame until the entity is removed. The poses recorded
 * by ResetRuntimeData serve both the restoring and the shrinking, and explosionTime drives the
 * scale.
 */
#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/self_exploder.h"

namespace Kelvane {

void SelfExploderSystem::SetupEvents() {
    OnSpawned<SelfExploderComponent>([](auto& exploder) { exploder.ResetRuntimeData(); });
    gameEvent->OnSpawnSelfExploder.Add(this, &SelfExploderSystem::Spawn);
}

// The rotation is left as the pool gives it. The blast is a force, applied once, without lift.
void SelfExploderSystem::Spawn(const Template<EntityComponent>& exploderTemplate, Vec3 position) {
    SelfExploderComponent* authored = nullptr;
    // The template is checked before the pool is asked, so one without this component spawns
    // nothing.
    if (!exploderTemplate || !exploderTemplate->TryGetComponentRaw(authored)) return;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(exploderTemplate);
    if (!entity) return;
    gameEvent->OnSpawnedEntity(*entity);
    SelfExploderComponent* exploder = entity->GetComponent<SelfExploderComponent>();
    if (!exploder) return;
    exploder->explosionTime = 0;
    entity->transform->SetPosition(position);
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) part.Restore();
    // The last life ended with the pieces at scale 0.
    ScaleParts(*exploder, 1);
    for (const SelfExploderComponent::PartProperties& part : exploder->parts) {
        auto* body = part.Transform ? part.Transform->Object().GetBehaviour<Engine::Rigidbody>() : nullptr;
        if (!body) continue;
        // Speed left over from an earlier life would otherwise add to the blast.
        body->SetVelocity(Vec3(0));
        body->AddExplosionForce(exploder->explosionForce, position, exploder->explosionRadius);
    }
}

void SelfExploderSystem::ScaleParts(SelfExploderComponent& exploder, float factor) {
    for (const SelfExploderComponent::PartProperties& part : exploder.parts) {
        // The factor applies to the first scale and not to the current one, so calls in successive
        // frames don't compound.
        if (part.Transform) part.Transform->SetLocalScale(factor * part.InitialScale);
    }
}

void SelfExploderSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SelfExploderComponentGroup>(
        [this](SelfExploderComponentGroup& member, float dt) { Shrink(*member.data1, dt); }, deltaTime);
}

void SelfExploderSystem::Shrink(SelfExploderComponent& exploder, float deltaTime) {
    if (exploder.explosionTime > exploder.explosionDuration) return;
    exploder.explosionTime += deltaTime;
    // With a duration of 3, the factor is 0.5 at 1.5 s. The last step usually overshoots, and the
    // clamp keeps it from turning the scale negative.
    ScaleParts(exploder, std::max(1 - exploder.explosionTime / exploder.explosionDuration, 0.0f));
    if (exploder.explosionTime < exploder.explosionDuration) return;
    exploder.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*exploder.owner);
}

}  // namespace Kelvane
