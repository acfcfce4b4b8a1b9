/*
 * Raises the bus events that load a map, switch the map group, place the player after a reload and
 * close a finished dungeon. Maps are passed on either whole or by their group id, and without a
 * bus nothing happens.
 */
#include "game/flow/invokers/map_invokers.h"

#include "engine/content/fields.h"
#include "game/economy/inventory/inventory.h"
#include "game/player/player.h"
#include "game/world/maps.h"

namespace Kelvane {

void GEInvoker_LoadMapAdditive::Describe(Fields& fields) {
    fields("map", map);
}

void GEInvoker_LoadMapAdditive::InvokeGE() {
    if (GameEvent* gameEvent = FindGameEvent()) gameEvent->OnLoadMapAdditive(map);
}

void GEInvoker_SetCurrentMapGroupID::Describe(Fields& fields) {
    fields("map", map);
    fields("reloadGame", reloadGame);
}

void GEInvoker_SetCurrentMapGroupID::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    if (!gameEvent || !map) return;
    // The group is set before the reload is raised, since the reload starts the game in the group
    // that is current by then.
    gameEvent->OnSetCurrentMapGroupID(map->GroupID());
    if (reloadGame) gameEvent->OnReloadGame();
}

void GEInvoker_SetIntersceneMidLoad::Describe(Fields& fields) {
    fields("playerSpawnPos", playerSpawnPos);
}

void GEInvoker_SetIntersceneMidLoad::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    if (gameEvent && playerSpawnPos) gameEvent->OnSetIntersceneMidLoad(playerSpawnPos->Position());
}

void GEInvoker_DungeonFinisher::Describe(Fields& fields) {
    fields("itemToDecrease", itemToDecrease);
    fields("countToDecrease", countToDecrease);
    fields("mapToDelete", mapToDelete);
}

void GEInvoker_DungeonFinisher::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    // Without a player the whole call is dropped, including the deletion of the dungeon's data
    // further down.
    PlayerComponent* player = gameEvent ? gameEvent->GetPlayer() : nullptr;
    if (!player) return;
    // A player without a collector only skips the item cost; the dungeon is still forgotten.
    if (auto* collector = player->owner->GetComponent<ResCollectorComponent>())
        gameEvent->OnDecreaseCollectorItem(*collector, itemToDecrease, countToDecrease);
    if (!mapToDelete) return;
    gameEvent->OnDeleteMapGroupData(mapToDelete->GroupID());
    gameEvent->OnDestroyDungeonEntranceSaveDataByMapGroupID(mapToDelete->GroupID());
}

}  // namespace Kelvane
