/*
 * Forwards game events and log errors to the device's analytics service as named events with text
 * parameters. SetupEvents ties the handlers to the events and to the log, while Load supplies the
 * save from which play time and death count are read. The log hook is shared by all bridges
 * through two variables in this file, and the bridge that set it last owns it.
 */
#include "game/flow/analytics_bridge.h"

#include "engine/device/device.h"
#include "framework/debug_log_settings.h"

namespace Kelvane {
namespace {

// The log outlives every bridge, and a reload builds a new one: only the latest bridge may listen, so that each error
// is reported once.
HandlerId activeLogHook = HandlerId::None;
// Only compared by address, to tell whether the bridge being destroyed still owns the hook.
const AnalyticsBridgeSystem* activeLogBridge = nullptr;

}  // namespace

AnalyticsBridgeSystem::~AnalyticsBridgeSystem() {
    // If a newer bridge has already taken the hook over, it must stay in place when the older one
    // is destroyed.
    if (activeLogBridge != this) return;
    Log::Listeners().Remove(std::exchange(activeLogHook, HandlerId::None));
    activeLogBridge = nullptr;
}

void AnalyticsBridgeSystem::SetupEvents() {
    HookLog();
    gameEvent->OnAnalytics_Event_QuestCleared.Set([this](const std::string& id) { SendEvent_QuestCleared(id); });
    gameEvent->OnAnalytics_Event_Upgraded.Set(
        [this](const std::string& id, int level) { SendEvent_Upgraded(id, level); });
    gameEvent->OnAnalytics_Event_PlayerDied.Set([this] { SendEvent_PlayerDied(); });
    gameEvent->OnAnalytics_Event_HealthDied.Set([this](const std::string& id) { SendEvent_HealthDied(id); });
}

void AnalyticsBridgeSystem::HookLog() {
    // Takes the hook away from the bridge that had it; the first time, the id is still None.
    Log::Listeners().Remove(activeLogHook);
    activeLogBridge = this;
    activeLogHook = Log::Listeners().Add(
        [this](const LogMessage& message) { SendEventLog(message.text, message.stackTrace, message.type); });
}

void AnalyticsBridgeSystem::Load(GameData& gameData) {
    saveData = &gameData.saveData;
}

void AnalyticsBridgeSystem::SendEvent_QuestCleared(const std::string& id) {
    Send(EVENT_QUEST_CLEARED, {{"id", id}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::SendEvent_Upgraded(const std::string& id, int level) {
    Send(EVENT_UPGRADED, {{"id", id}, {"level", std::to_string(level)}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::SendEvent_PlayerDied() {
    // Until Load has run there is no save, and both the count and the play time are sent as 0.
    const int count = saveData ? saveData->player.diedCount : 0;
    Send(EVENT_PLAYER_DIED, {{"count", std::to_string(count)}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::SendEvent_HealthDied(const std::string& id) {
    Send(EVENT_HEALTH_DIED, {{"id", id}, {"playTime", PlayTime()}});
}

void AnalyticsBridgeSystem::SendEventLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Log || type == LogType::Warning) return;
    // Unlike the play events, a log event carries no play time.
    Send(EVENT_LOG, {{"condition", condition}, {"stackTrace", stackTrace}, {"type", ToString(type)}});
}

void AnalyticsBridgeSystem::DebugLog(const std::string& /*title*/, const AnalyticsParameters& /*parameters*/) {}

std::string AnalyticsBridgeSystem::PlayTime() const {
    return std::to_string(saveData ? saveData->player.playTime : 0);
}

void AnalyticsBridgeSystem::Send(const char* name, const AnalyticsParameters& parameters) {
    Device::Get().analytics->SendCustomEvent(name, parameters);
}

void AnalyticsInitializer::Start() {
    Device::Get().analytics->Initialize(DebugLogSettings::IsDebugAnalytics);
}

}  // namespace Kelvane
