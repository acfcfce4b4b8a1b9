/*
 * Turns each call into log messages and keeps nothing between calls.
 */
#include "engine/device/services.h"

#include "engine/core/log.h"

namespace Engine {

void AnalyticsService::Initialize(bool reportsMissingSettings) {
    Log::Info("Analytics: initialised");
    if (reportsMissingSettings) Log::Info("Analytics: no account settings are given; events stay on this machine");
}

void AnalyticsService::SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string text = "Analytics: " + name;
    // An event `level` with the pair `n`, `3` reads "Analytics: level n=3".
    for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
    // The text is an argument and not the format, so braces in a name stay as they are.
    Log::Info("{}", text);
}

void AttributionService::UseKey(const std::string& apiKey) {
    // Only whether a key was given reaches the log.
    Log::Info("Attribution: {}", apiKey.empty() ? "no API key in this build" : "API key set");
}

void AttributionService::SetStoreType(StoreType /*store*/) {
    Log::Info("Attribution: store Google Play");
}

void AttributionService::Connect() {
    Log::Info("Attribution: connected");
}

void AttributionService::SendEvent(const std::string& name) {
    Log::Info("Attribution: event {}", name);
}

}  // namespace Engine
