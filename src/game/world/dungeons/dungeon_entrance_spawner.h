// Opens dungeon entrances on an overworld map: one at a time, at a free spawn point, leading to the next dungeon of
// a list, and restored from the map group's record after a reload.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/component_group.h"

namespace Kelvane {

class DungeonList;
class Map;

class DungeonEntranceSpawnerComponent final : public IComponent {
public:
    /// Seconds that the camera stays on a new entrance before it goes back to the player.
    static constexpr float DELAY_RESET_CAMERA_AFTER_SPAWN = 3.5f;

    /// One child of the spawn points' parent.
    class SpawnPos {
    public:
        explicit SpawnPos(Transform& pos) : Pos(&pos) {}

        Ref<Transform> Pos;
        /// The dungeon given to the entrance placed here.
        Kelvane::Map* Map = nullptr;
        /// The entrance placed here. It stays set after that entrance is removed, so that a point is offered at
        /// most once a load.
        Ref<Zentho::Entity> Entity;
    };

    void Describe(Fields& fields) override;
    /// Builds the points from the children of `spawnPosParent`, in child order. The spawner is spawned once a load.
    void ResetRuntimeData();

    /// Key of the save record; unique within a map group.
    std::string id;
    /// Spawned through the pool.
    Template<EntityComponent> dungeonEntranceTemplate;
    DungeonList* dungeonList = nullptr;
    /// Its direct children are the spawn points.
    Ref<Transform> spawnPosParent;

    /// Of the open entrance; none while none is open.
    std::shared_ptr<SpawnPos> currentDungeonPos;
    /// Of the entrance removed last.
    std::shared_ptr<SpawnPos> lastSpawnPos;
    /// Of the dungeon offered last.
    std::string lastDungeonID;
    /// Shared, since the open and the last point are elements of this list.
    std::vector<std::shared_ptr<SpawnPos>> spawnPos;
};

class DungeonEntranceSpawnerComponentGroup final
    : public ComponentGroup<DungeonEntranceSpawnerComponentGroup, DungeonEntranceSpawnerComponent> {};

}  // namespace Kelvane
