/*
 * Fills in the engine's device record at startup through SDL: API level, system name and, if one
 * opens, a rumble device. `DescribeDevice` asks `OpenVibrator` for a ready `SdlVibrator`, which
 * then owns the haptic handle and closes it. A single pulse is played directly, while a pattern is
 * copied into the vibrator and walked by an SDL timer callback that returns its own next delay.
 */
#include "platform/device.h"

#include <array>
#include <vector>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/device/device.h"

namespace Platform {
namespace {

/// Rumbles the first haptic device. Patterns are stepped by a timer, which runs on a thread of its own.
class SdlVibrator final : public Engine::Vibrator {
public:
    explicit SdlVibrator(SDL_Haptic* device) : haptic(device) {}
    ~SdlVibrator() override {
        Cancel();
        if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(haptic);
    }

    void Vibrate(std::int64_t milliseconds) override {
        Cancel();
        Pulse(milliseconds);
    }

    // `times` alternates off and on, starting with off. The pattern is copied because the timer
    // reads it long after the caller's span may be gone. A `repeat` outside the pattern becomes
    // -1, which means play once.
    void Vibrate(std::span<const std::int64_t> times, int repeat) override {
        Cancel();
        if (times.empty()) return;
        pattern.assign(times.begin(), times.end());
        repeatFrom = repeat >= 0 && static_cast<size_t>(repeat) < pattern.size() ? repeat : -1;
        next = 0;
        timer = SDL_AddTimer(Interval(pattern[0]), &SdlVibrator::Step, this);
    }

    void Cancel() override {
        if (timer) SDL_RemoveTimer(std::exchange(timer, 0));
        SDL_HapticRumbleStop(haptic);
    }

private:
    // The lower bound matters because SDL ends a timer whose callback returns 0; a zero wait in a
    // pattern becomes 1 ms instead. Anything above a minute is cut to 60,000 ms.
    static Uint32 Interval(std::int64_t milliseconds) {
        return static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 1, 60'000));
    }

    void Pulse(std::int64_t milliseconds) const {
        if (milliseconds > 0) SDL_HapticRumblePlay(haptic, 0.75f, Interval(milliseconds));
    }

    /// At the end of the off time at `next`: plays the on time after it, and waits for the next off time to end.
    static Uint32 Step(Uint32, void* self) {
        auto& vibrator = *static_cast<SdlVibrator*>(self);
        const std::vector<std::int64_t>& times = vibrator.pattern;
        const size_t on = vibrator.next + 1;
        if (on < times.size()) vibrator.Pulse(times[on]);
        size_t following = on + 1;
        if (following >= times.size() && vibrator.repeatFrom >= 0) following = vibrator.repeatFrom;
        if (following >= times.size() || on >= times.size()) return 0;
        vibrator.next = following;
        // The wait covers the pulse just started plus the next off time. With {100, 200, 50, 300}
        // and repeat 0, the first step comes at 100 ms, plays 200 and waits 250; the second plays
        // 300, wraps to index 0 and waits 300 + 100.
        return Interval(times[on] + times[following]);
    }

    SDL_Haptic* haptic;
    std::vector<std::int64_t> pattern;
    int repeatFrom = -1;
    size_t next = 0;
    SDL_TimerID timer = 0;
};

// Returns null unless a device opens and supports simple rumble. A handle that opened but cannot
// rumble is closed here, since no `SdlVibrator` will own it.
std::unique_ptr<Engine::Vibrator> OpenVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_TIMER) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
        return std::make_unique<SdlVibrator>(haptic);
    }
    if (haptic) SDL_HapticClose(haptic);
    return nullptr;
}

int ApiLevel() {
#ifdef __ANDROID__
    return SDL_GetAndroidSDKVersion();
#else
    return 0;
#endif
}

}  // namespace

std::string AndroidDescription(int apiLevel) {
    // Release numbers by API level, from 21 on; from 33 on they keep in step.
    constexpr std::array<const char*, 12> RELEASES{"5.0", "5.1", "6.0", "7.0", "7.1", "8.0",
                                                   "8.1", "9",   "10",  "11",  "12",  "12"};
    // The table covers levels 21 to 32: level 26 gives index 5, "8.0". Level 33 gives index 12,
    // past the end, and so 33 - 20 = "13". Lower levels all read "4.4".
    const int index = apiLevel - 21;
    const std::string release = index < 0                      ? "4.4"
                                : index < std::ssize(RELEASES) ? RELEASES[index]
                                                               : std::to_string(apiLevel - 20);
    return fmt::format("Android OS {} / API-{}", release, apiLevel);
}

void DescribeDevice() {
    Engine::Device& device = Engine::Device::Get();
    const std::string platform = SDL_GetPlatform();
    // Set before the description, which is built from it.
    device.apiLevel = ApiLevel();
    device.operatingSystem = platform == "Android" ? AndroidDescription(device.apiLevel) : platform;
    if (auto vibrator = OpenVibrator()) device.vibrator = std::move(vibrator);
}

}  // namespace Platform
