// The player's whole progress as plain records, and the data asset that carries it through a run.
//
// Each record lists its stored fields once, in `VisitFields`: that list gives the keys of the saved text and their
// order, and the keys that a designer may write under `debugSaveData`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {
class TypeRegistry;
}

namespace Zentho {

/// Records are shared and keep their address: a system may keep one that it took at load, even after it has left
/// the save, and write into it harmlessly.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

class GameData final : public Engine::Asset {
public:
    struct PlayerData {
        int playTime = 0;  ///< Seconds.
        int diedCount = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("playTime", self.playTime);
            visit("diedCount", self.diedCount);
        }
    };

    struct TutorialData {
        bool hasSwipedToMove = false;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("hasSwipedToMove", self.hasSwipedToMove);
        }
    };

    struct ResData {
        ResData() = default;
        ResData(std::string itemId, int itemCount) : id(std::move(itemId)), count(itemCount) {}

        std::string id;  ///< Of the resource item.
        int count = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("count", self.count);
        }
    };

    struct UpgradeData {
        UpgradeData() = default;
        UpgradeData(std::string upgradeId, int upgradeLevel) : id(std::move(upgradeId)), level(upgradeLevel) {}

        void SetLevel(int newLevel) { level = newLevel; }

        std::string id;
        int level = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("level", self.level);
        }
    };

    struct PlayerEXPData {
        PlayerEXPData() = default;
        PlayerEXPData(int newLevel, int newExp) : level(newLevel), exp(newExp) {}

        void Set(int newLevel, int newExp) { *this = {newLevel, newExp}; }

        int level = 0;
        int exp = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("level", self.level);
            visit("exp", self.exp);
        }
    };

    struct PlayerSkinData {
        void Set(std::string newSkinID, std::vector<std::string> newUnlockedSkinIDs);

        std::string currentSkinID;
        std::vector<std::string> unlockedSkinIDs;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("currentSkinID", self.currentSkinID);
            visit("unlockedSkinIDs", self.unlockedSkinIDs);
        }
    };

    struct QuestData {
        QuestData() = default;
        QuestData(std::string questId, int count, bool isApplied);

        void Set(std::string questId, int count, bool isApplied) { *this = {std::move(questId), count, isApplied}; }

        std::string id;
        int currentCount = 0;
        bool isRewardApplied = false;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("currentCount", self.currentCount);
            visit("isRewardApplied", self.isRewardApplied);
        }
    };

    // The records of one map group, each named by the designer id of the thing it describes.

    struct ResCountData {
        ResCountData() = default;
        ResCountData(std::string itemId, int paid) : id(std::move(itemId)), paidCount(paid) {}

        std::string id;  ///< Of the price's resource item.
        int paidCount = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("paidCount", self.paidCount);
        }
    };

    struct ResTransactorData {
        ResTransactorData() = default;
        ResTransactorData(std::string transactorId, Records<ResCountData> counts);

        std::string id;
        Records<ResCountData> resCountDatas;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("resCountDatas", self.resCountDatas);
        }
    };

    struct BuildingBuilderData {
        BuildingBuilderData() = default;
        BuildingBuilderData(std::string buildingId, float builtRatio) : id(std::move(buildingId)), ratio(builtRatio) {}

        void SetRatio(float newRatio) { ratio = newRatio; }

        std::string id;
        float ratio = 0;  ///< The built fraction.

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("ratio", self.ratio);
        }
    };

    struct HealthData {
        HealthData() = default;
        HealthData(std::string healthId, int health) : id(std::move(healthId)), currentHealth(health) {}

        std::string id;
        int currentHealth = 0;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("currentHealth", self.currentHealth);
        }
    };

    struct ResConverterData {
        ResConverterData() = default;
        ResConverterData(std::string converterId, int unconverted, int converted, float decrease, float convert);

        void Set(int unconverted, int converted, float decrease, float convert);

        std::string id;
        int currentUnconvertedCount = 0;
        int currentConvertedCount = 0;
        float decreaseCooldown = 0;  ///< Seconds.
        float convertCooldown = 0;   ///< Seconds.

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("currentUnconvertedCount", self.currentUnconvertedCount);
            visit("currentConvertedCount", self.currentConvertedCount);
            visit("decreaseCooldown", self.decreaseCooldown);
            visit("convertCooldown", self.convertCooldown);
        }
    };

    struct BranchActivatorData {
        BranchActivatorData() = default;
        BranchActivatorData(std::string activatorId, std::vector<std::string> activeIds);

        std::string id;
        std::vector<std::string> activeBranchesIDs;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("activeBranchesIDs", self.activeBranchesIDs);
        }
    };

    struct ResDropData {
        ResDropData() = default;
        ResDropData(std::string dropId, bool collected) : id(std::move(dropId)), isCollected(collected) {}

        std::string id;  ///< Of the pickup.
        bool isCollected = false;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("isCollected", self.isCollected);
        }
    };

    struct DungeonEntranceSpawnerData {
        DungeonEntranceSpawnerData() = default;
        DungeonEntranceSpawnerData(std::string spawnerId, std::string dungeonID, int posIndex);

        void Set(std::string dungeonID, int posIndex, std::string lastID);
        /// Forgets the dungeon on offer; the last dungeon stays.
        void Reset();
        void SetDeleteUponLoad() { isDeleteUponLoad = true; }

        std::string id;
        std::string currentDungeonID;
        int currentPosIndex = 0;
        bool isDeleteUponLoad = false;
        std::string lastDungeonID;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("currentDungeonID", self.currentDungeonID);
            visit("currentPosIndex", self.currentPosIndex);
            visit("isDeleteUponLoad", self.isDeleteUponLoad);
            visit("lastDungeonID", self.lastDungeonID);
        }
    };

    /// The state of one map group, or of one dungeon under its own id. Its lists are edited in place.
    struct MapGroupData {
        MapGroupData() = default;
        explicit MapGroupData(std::string groupId) : id(std::move(groupId)) {}

        std::string id;
        Records<ResTransactorData> resTransactors;
        Records<BuildingBuilderData> buildingBuilders;
        Records<HealthData> healths;
        Records<ResConverterData> resConverters;
        Records<BranchActivatorData> branchActivators;
        Records<ResDropData> resDrops;
        Records<DungeonEntranceSpawnerData> dungeonEntranceSpawners;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("id", self.id);
            visit("resTransactors", self.resTransactors);
            visit("buildingBuilders", self.buildingBuilders);
            visit("healths", self.healths);
            visit("resConverters", self.resConverters);
            visit("branchActivators", self.branchActivators);
            visit("resDrops", self.resDrops);
            visit("dungeonEntranceSpawners", self.dungeonEntranceSpawners);
        }
    };

    /// The save. Every system takes its records in its `Load` and writes them back in its `Save`.
    struct SaveData {
        void SetCurrentMapGroupID(std::string mapGroupID) { currentMapGroupID = std::move(mapGroupID); }

        /// The record of the current map group, made on first use. For `Load` only: keep what it returns and write
        /// into that in `Save`. The current id changes before the save that precedes a reload, so asking again in
        /// `Save` would write one area's state into another's.
        std::shared_ptr<MapGroupData> GetCurrentMapGroupData();

        /// Removes the group's record, if it has one. A system that kept the record writes into it unseen.
        void DeleteMapGroup(const std::string& mapGroupID);

        PlayerData player;
        TutorialData tutorial;
        Records<ResData> res;
        Records<UpgradeData> upgrades;
        PlayerEXPData playerEXP;
        PlayerSkinData playerSkin;
        Records<QuestData> quests;
        QuestData questsEndgame;
        std::string currentMapGroupID;  ///< A map group's id, or a groupless map's.
        Records<MapGroupData> mapGroups;

        template <class Self, class Visit>
        static void VisitFields(Self& self, Visit& visit) {
            visit("player", self.player);
            visit("tutorial", self.tutorial);
            visit("res", self.res);
            visit("upgrades", self.upgrades);
            visit("playerEXP", self.playerEXP);
            visit("playerSkin", self.playerSkin);
            visit("quests", self.quests);
            visit("questsEndgame", self.questsEndgame);
            visit("currentMapGroupID", self.currentMapGroupID);
            visit("mapGroups", self.mapGroups);
        }
    };

    /// Replaced at every start by the save that was read from the preference store.
    SaveData saveData;
    /// A spare record for designers; the game never reads it.
    SaveData debugSaveData;
    /// Run-time only: asks the game manager to save when it is destroyed.
    bool isAutoSaveOnDestroy = false;

    void Load(SaveData newSaveData) { saveData = std::move(newSaveData); }
    void CreateNewSaveData() { saveData = {}; }

    void Describe(Engine::Fields& fields) override;
};

/// Adds `GameData` to the kinds of data asset.
void RegisterSaveTypes(Engine::TypeRegistry& types);

}  // namespace Zentho
