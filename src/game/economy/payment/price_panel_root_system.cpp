/*
 * Spawns price panels from the entity pool under the UI root and hands them back once their
 * completion has played. SpawnResDotPole answers a request on the event bus; CompleteDotPole
 * starts the animation and leaves the clean-up to its callback.
 */
#include "engine/scene/scene_object.h"
#include "framework/ecs/entity.h"
#include "game/economy/payment/price_panels.h"

namespace Kelvane {

void ResDotPoleUISystem::SetupEvents() {
    KeepFirst<ResDotPoleUIComponent>(component, [](ResDotPoleUIComponent& root) { root.ResetRuntimeData(); });
    gameEvent->OnSpawnResDotPole.Provide(this, &ResDotPoleUISystem::SpawnResDotPole);
    gameEvent->OnRemoveResDotPole_Completed.Add(this, &ResDotPoleUISystem::CompleteDotPole);
}

// No root, no panel: the pay-in point then shows none.
ResDotPoleComponent* ResDotPoleUISystem::SpawnResDotPole() {
    if (!component) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(component->resDotPoleTemplate);
    if (!entity) return nullptr;
    entity->transform->SetParent(component->owner->transform);
    gameEvent->OnSpawnedEntity(*entity);
    return entity->GetComponent<ResDotPoleComponent>();
}

void ResDotPoleUISystem::CompleteDotPole(ResDotPoleComponent& panel) {
    Entity& entity = *panel.owner;
    // The panel has to stay active while it animates, so it is switched off and returned only in
    // the callback.
    gameEvent->OnCompleteResDotPole(panel, [this, &entity] {
        entity.transform->Object().SetActive(false);
        gameEvent->OnRemovedEntity(entity);
    });
}

}  // namespace Kelvane
