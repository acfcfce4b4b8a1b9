// Short vibrations on request: the bus names a preset, and the phone's vibrator plays what suits its system.
#pragma once

#include <cstdint>
#include <span>

#include "framework/bus_types.h"
#include "framework/game_system.h"

namespace Zentho {

/// Turns each preset into a pulse or pattern, longer on systems of API level 28 or more.
class HapticsSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    /// `Tiny`, and any value that is no preset, does nothing.
    void Vibrate(HapticsType type);
};

/// The bridge to the device's vibrator. The device is asked at every call, so a vibrator that is put in later is used.
namespace AndroidVibration {

void Vibrate(std::int64_t milliseconds);
/// Alternating off and on times in milliseconds, starting with off; it loops from index `repeat`, and -1 plays it
/// once.
void Vibrate(std::span<const std::int64_t> pattern, int repeat);
void Cancel();

}  // namespace AndroidVibration
}  // namespace Zentho
