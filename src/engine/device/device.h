// What the game knows of the device that it runs on. The platform fills it in; tests put recorders in its place.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"
#include "engine/device/services.h"

namespace Engine {

/// This base is the vibrator of a device that has none.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(std::int64_t /*milliseconds*/) {}
    /// Alternating off and on times in milliseconds, starting with off. It loops from index `repeat`; -1 plays it once.
    virtual void Vibrate(std::span<const std::int64_t> /*pattern*/, int /*repeat*/) {}
    virtual void Cancel() {}
};

struct Device {
    static Device& Get() { return ProcessWide<Device>(); }

    /// In pixels, and never below 1 x 1.
    Vec2 screenSize{540, 960};
    std::string operatingSystem = "Linux";
    /// Of the application, as it was built, such as "1.0.0".
    std::string applicationVersion;
    /// Of a phone's operating system; 0 elsewhere.
    int apiLevel = 0;
    std::unique_ptr<Vibrator> vibrator = std::make_unique<Vibrator>();
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<AnalyticsService>();
    std::unique_ptr<AttributionService> attribution = std::make_unique<AttributionService>();
};

}  // namespace Engine
