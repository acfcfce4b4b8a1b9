/*
 * Maps a preset from the bus to a pulse or a pattern and passes it to the device's vibrator. The
 * API level is read at each request and selects the long or the short timings. Without a vibrator
 * the request has no effect.
 */
#include "framework/systems/haptics.h"

#include <array>

#include "engine/device/device.h"

namespace Zentho {
namespace {

/// From this API level on, the phone's motor needs longer pulses to be felt.
constexpr int LONG_PULSE_API_LEVEL = 28;

// Off and on times in turn: no wait, 60 ms on, 50 ms off, 60 ms on. The short pattern keeps the
// same pause between pulses of 20 ms.
constexpr std::array<std::int64_t, 4> SUCCESS_LONG{0, 60, 50, 60};
constexpr std::array<std::int64_t, 4> SUCCESS_SHORT{0, 20, 50, 20};

// Null where the device has no vibrator, so each caller tests the result. The device stays the
// owner.
Engine::Vibrator* DeviceVibrator() {
    return Engine::Device::Get().vibrator.get();
}

}  // namespace

void HapticsSystem::SetupEvents() {
    gameEvent->onVibrate.Add(this, &HapticsSystem::Vibrate);
}

void HapticsSystem::Vibrate(HapticsType type) {
    if (type == HapticsType::Tiny) return;
    const bool isLong = Engine::Device::Get().apiLevel >= LONG_PULSE_API_LEVEL;
    switch (type) {
        case HapticsType::Light: AndroidVibration::Vibrate(isLong ? 40 : 10); break;
        case HapticsType::Medium: AndroidVibration::Vibrate(isLong ? 60 : 20); break;
        case HapticsType::Success: AndroidVibration::Vibrate(isLong ? SUCCESS_LONG : SUCCESS_SHORT, -1); break;
        default: break;
    }
}

void AndroidVibration::Vibrate(std::int64_t milliseconds) {
    if (Engine::Vibrator* vibrator = DeviceVibrator()) vibrator->Vibrate(milliseconds);
}

void AndroidVibration::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (Engine::Vibrator* vibrator = DeviceVibrator()) vibrator->Vibrate(pattern, repeat);
}

void AndroidVibration::Cancel() {
    if (Engine::Vibrator* vibrator = DeviceVibrator()) vibrator->Cancel();
}

}  // namespace Zentho
