// What survives a reload of the base scene within one process, and the system that fills it in and acts on it:
// after dying the player is told so, and after leaving a dungeon the player returns to where it went in.
#pragma once

#include "engine/content/asset.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Kelvane {

/// Its fields live in memory for the life of the process and are never saved.
class IntersceneRuntime final : public Asset {
public:
    struct MidLoadData {
        MidLoadData(std::string groupID, Vec3 spawnPos, std::vector<Map*> maps)
            : mapGroupID(std::move(groupID)), playerSpawnPos(spawnPos), loadedMaps(std::move(maps)) {}

        /// The group that was left.
        std::string mapGroupID;
        Vec3 playerSpawnPos{0};
        /// The maps of that group that were loaded when it was left.
        std::vector<Map*> loadedMaps;
    };

    /// Until the first start of the game in this process has run.
    bool isInitialLoad = true;
    /// The player died just before the last reload, and has not been told yet.
    bool isDeadRecently = false;
    /// At most one for each map group.
    std::vector<MidLoadData> midLoadDatas;

    void ResetData();
};

class IntersceneManagerComponent final : public IComponent {
public:
    struct Message {
        void Describe(Fields& fields);

        std::string upperText;
        std::string text;
        Color textColor = WHITE;
        Sprite* icon = nullptr;
        /// The pop-up's position on its canvas.
        Vec2 pos{0};
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    IntersceneRuntime* runtime = nullptr;
    Message deadRecentlyMessage;
};

class IntersceneManagerSystem final : public AGameSystem {
public:
    static constexpr float DEAD_MESSAGE_DELAY = 1.0f;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void StartGame() override;

    /// Taken at load; nothing reads it further.
    GameData::SaveData* allSaveData = nullptr;
    Ref<IntersceneManagerComponent> component;

private:
    void SetRuntimeIsDeadRecently();
    void SetMidLoad(Vec3 playerSpawnPos);
    void ShowDeadRecentlyMessage();
    void ReturnToMidLoad();
};

}  // namespace Kelvane
