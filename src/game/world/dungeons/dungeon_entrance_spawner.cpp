/*
 * Binds the spawner's stored fields by name and rebuilds its runtime state from the scene.
 */
#include "game/world/dungeons/dungeon_entrance_spawner.h"

#include "engine/content/fields.h"
#include "game/world/maps.h"

namespace Kelvane {

void DungeonEntranceSpawnerComponent::Describe(Fields& fields) {
    fields("id", id);
    fields("dungeonEntranceTemplate", dungeonEntranceTemplate);
    fields("dungeonList", dungeonList);
    fields("spawnPosParent", spawnPosParent);
}

void DungeonEntranceSpawnerComponent::ResetRuntimeData() {
    currentDungeonPos = nullptr;
    lastSpawnPos = nullptr;
    lastDungeonID.clear();
    spawnPos.clear();
    // Without a parent the list stays empty, and then no entrance can be opened or restored.
    if (!spawnPosParent) return;
    for (int i = 0; i < spawnPosParent->ChildCount(); ++i)
        spawnPos.push_back(std::make_shared<SpawnPos>(spawnPosParent->Child(i)));
}

}  // namespace Kelvane
