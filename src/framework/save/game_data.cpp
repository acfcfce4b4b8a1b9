/*
 * Fills save records from designer data and makes the edits that need more than a line. `Read`
 * follows each record's own `VisitFields`, so a field listed there is read here without further
 * change. Map group records are found by id in `mapGroups`; asking for the current one appends it
 * when none matches, so `currentMapGroupID` must be set first.
 */
#include "framework/save/game_data.h"

#include <algorithm>

#include "engine/content/type_registry.h"

namespace Zentho {

// Limits `Read` to types whose `VisitFields` accepts an `Engine::Fields`, so it does not compete
// for plain values such as numbers.
template <class Record>
concept Stored = requires(Record& record, Engine::Fields& fields) {
    Record::VisitFields(record, fields);
};

/// Lets designer data fill any record, as `debugSaveData` does, by the keys of the saved text.
template <Stored Record>
void Read(const Engine::DataNode& node, Record& record, const Engine::ReadContext& context) {
    Engine::Fields fields(node, context);
    Record::VisitFields(record, fields);
    fields.Finish();
}

void GameData::PlayerSkinData::Set(std::string newSkinID, std::vector<std::string> newUnlockedSkinIDs) {
    currentSkinID = std::move(newSkinID);
    unlockedSkinIDs = std::move(newUnlockedSkinIDs);
}

GameData::QuestData::QuestData(std::string questId, int count, bool isApplied)
    : id(std::move(questId)), currentCount(count), isRewardApplied(isApplied) {}

// Takes over the pointers, not copies of the counts: a caller that kept one still writes into this
// record.
GameData::ResTransactorData::ResTransactorData(std::string transactorId, Records<ResCountData> counts)
    : id(std::move(transactorId)), resCountDatas(std::move(counts)) {}

GameData::ResConverterData::ResConverterData(std::string converterId, int unconverted, int converted, float decrease,
                                             float convert)
    : id(std::move(converterId)) {
    Set(unconverted, converted, decrease, convert);
}

void GameData::ResConverterData::Set(int unconverted, int converted, float decrease, float convert) {
    currentUnconvertedCount = unconverted;
    currentConvertedCount = converted;
    decreaseCooldown = decrease;
    convertCooldown = convert;
}

GameData::BranchActivatorData::BranchActivatorData(std::string activatorId, std::vector<std::string> activeIds)
    : id(std::move(activatorId)), activeBranchesIDs(std::move(activeIds)) {}

GameData::DungeonEntranceSpawnerData::DungeonEntranceSpawnerData(std::string spawnerId, std::string dungeonID,
                                                                 int posIndex)
    : id(std::move(spawnerId)), currentDungeonID(std::move(dungeonID)), currentPosIndex(posIndex) {}

// Leaves `isDeleteUponLoad` alone, so a mark set earlier outlasts a new dungeon until `Reset`
// clears it.
void GameData::DungeonEntranceSpawnerData::Set(std::string dungeonID, int posIndex, std::string lastID) {
    currentDungeonID = std::move(dungeonID);
    currentPosIndex = posIndex;
    lastDungeonID = std::move(lastID);
}

void GameData::DungeonEntranceSpawnerData::Reset() {
    currentDungeonID.clear();
    currentPosIndex = 0;
    isDeleteUponLoad = false;
}

std::shared_ptr<GameData::MapGroupData> GameData::SaveData::GetCurrentMapGroupData() {
    // Reads `id` through each pointer, so the list must hold no null. With groups "a" and "b", the
    // current id "c" appends a third record, and later calls return that same one.
    const auto found = std::ranges::find(mapGroups, currentMapGroupID, &MapGroupData::id);
    if (found != mapGroups.end()) return *found;
    return mapGroups.emplace_back(std::make_shared<MapGroupData>(currentMapGroupID));
}

void GameData::SaveData::DeleteMapGroup(const std::string& mapGroupID) {
    const auto found = std::ranges::find(mapGroups, mapGroupID, &MapGroupData::id);
    if (found != mapGroups.end()) mapGroups.erase(found);
}

void GameData::Describe(Engine::Fields& fields) {
    // `saveData` is not listed, so designer text cannot fill the live progress through here.
    fields("debugSaveData", debugSaveData);
}

void RegisterSaveTypes(Engine::TypeRegistry& types) {
    types.AddData<GameData>("GameData");
}

}  // namespace Zentho
