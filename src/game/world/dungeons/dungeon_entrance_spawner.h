// Opens dungeon entrances on an overworld map: one at a time, at a free spawn point, leading to the next dungeon of
// a list, and restored from the map group's record after a reload.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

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
    /// Builds the points afresh from the children of `spawnPosParent`, in child order.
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

/// Opens an entrance when the dungeon-map panel asks, restores the open one after a reload, and removes, on the next
/// load of its map, an entrance whose dungeon has been finished.
class DungeonEntranceSpawnerSystem final : public AGameSystem {
public:
    using SpawnPos = DungeonEntranceSpawnerComponent::SpawnPos;
    using SaveRecords = Records<GameData::DungeonEntranceSpawnerData>;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

    void SpawnFromAny();
    void DestroyAllCurrentDungeonEntrance();
    /// Marks every saved entrance that leads to the dungeon, in every map group; each goes at its map's next load.
    void DestroyDungeonEntranceSaveDataByMapGroupID(const std::string& dungeonID);

    /// Taken at load, so that a finished dungeon can mark entrances of any group.
    Records<GameData::MapGroupData> mapGroupSaveDatas;
    /// The current map group's record, whose spawner list is edited in place.
    std::shared_ptr<GameData::MapGroupData> currentGroupData = std::make_shared<GameData::MapGroupData>();
    SaveRecords& saveDatas() const { return currentGroupData->dungeonEntranceSpawners; }

private:
    void LoadSpawner(DungeonEntranceSpawnerComponent& spawner);
    void SaveSpawner(const DungeonEntranceSpawnerComponent& spawner);
    /// The dungeon after the last one offered, or the list's first.
    static Map* NextDungeon(const DungeonEntranceSpawnerComponent& spawner);
    /// Places an entrance at the point, leading to the point's dungeon.
    void SpawnEntrance(DungeonEntranceSpawnerComponent& spawner, SpawnPos& point);
    void SetUpEntrance(Entity& entrance);
    void TearDownEntrance(Entity& entrance);
    /// Shrinks the entrance away, if it can, and then takes it out of play.
    void RemoveEntrance(Entity& entrance);
    void RemoveEntranceAfter(Entity& entrance, float delay);
    void FocusCameraOn(Entity& entrance);
};

}  // namespace Kelvane
