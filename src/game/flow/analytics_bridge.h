// Passes a few play events and every error in the log on to the analytics service, with the play time of the save.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/device/services.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Kelvane {

class AnalyticsBridgeSystem final : public AGameSystem {
public:
    static constexpr const char* EVENT_LOG = "Log";
    static constexpr const char* EVENT_QUEST_CLEARED = "QuestCleared";
    static constexpr const char* EVENT_UPGRADED = "Upgraded";
    static constexpr const char* EVENT_PLAYER_DIED = "PlayerDied";
    static constexpr const char* EVENT_HEALTH_DIED = "ResObjDied";

    ~AnalyticsBridgeSystem() override;

    void SetupEvents() override;
    void Load(GameData& gameData) override;

    void SendEvent_QuestCleared(const std::string& id);
    void SendEvent_Upgraded(const std::string& id, int level);
    void SendEvent_PlayerDied();
    void SendEvent_HealthDied(const std::string& id);
    /// Errors, assertions and exceptions only.
    void SendEventLog(const std::string& condition, const std::string& stackTrace, LogType type);
    /// Kept for symmetry with the other bridges; it reports nothing.
    void DebugLog(const std::string& title, const AnalyticsParameters& parameters);

    /// Taken at load; read at the moment of each event.
    GameData::SaveData* saveData = nullptr;

private:
    void HookLog();
    std::string PlayTime() const;
    static void Send(const char* name, const AnalyticsParameters& parameters);
};

/// Starts the analytics service when its object starts.
class AnalyticsInitializer final : public Behaviour {
public:
    void Start() override;
};

}  // namespace Kelvane
