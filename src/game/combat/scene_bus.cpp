/*
 * Searches for the game manager only while the caller's reference is empty, then reaches the bus
 * through its master system.
 */
#include "game/combat/scene_bus.h"

#include "engine/scene/world.h"
#include "game/flow/game_manager.h"

namespace Kelvane {

bool TryGetGameManager(Ref<GameManager>& kept) {
    if (!kept) kept = World::Get().FindBehaviour<GameManager>();
    return kept != nullptr;
}

Zentho::GameEvent* SceneBus(Ref<GameManager>& kept) {
    if (!TryGetGameManager(kept) || !kept->masterSystem) return nullptr;
    return kept->masterSystem->gameEvent.get();
}

}  // namespace Kelvane
