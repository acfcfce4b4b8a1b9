/*
 * Finds the event bus by way of the scene's game manager and its master system, giving null if
 * either is missing, and brings unconverted entities into play for the invokers.
 */
#include "game/flow/invokers/invoker.h"

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"

namespace Kelvane {
namespace {

GameEvent* BusOf(const GameManager* manager) {
    return manager && manager->masterSystem ? manager->masterSystem->gameEvent.get() : nullptr;
}

}  // namespace

GameEvent* GEInvoker::FindGameEvent() {
    return BusOf(World::Get().FindBehaviour<GameManager>());
}

GameEvent* GEInvoker::CachedGameEvent() {
    // A failed search is not remembered, so a call made before the manager exists simply searches
    // again next time.
    if (!gameManager) gameManager = World::Get().FindBehaviour<GameManager>();
    return BusOf(gameManager.Get());
}

void GEInvoker::SpawnUnconverted(GameEvent& gameEvent, EntityComponent& entityComponent) {
    entityComponent.Object().SetActive(true);
    gameEvent.OnSpawnedEntity(entityComponent.ToEntity());
}

}  // namespace Kelvane
