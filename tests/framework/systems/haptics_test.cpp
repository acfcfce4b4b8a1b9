/*
 * Plays haptic presets through the bus and through the static AndroidVibration bridge, and
 * compares the calls that reach the vibrator as lines of text. The recorder is owned by the global
 * Device but writes to a list owned by the test, so the record can still be read after the
 * vibrator is replaced or removed.
 */
#include "framework/systems/haptics.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/device.h"

namespace Testing {
namespace {

using namespace Zentho;
using Engine::Device;

/// Writes each call as a line: "pulse 40", "pattern 0, 60, 50, 60 from -1", "cancel".
struct RecordingVibrator : Engine::Vibrator {
    explicit RecordingVibrator(std::vector<std::string>& calls_) : calls(calls_) {}

    void Vibrate(std::int64_t milliseconds) override { calls.push_back(fmt::format("pulse {}", milliseconds)); }
    void Vibrate(std::span<const std::int64_t> pattern, int repeat) override {
        calls.push_back(fmt::format("pattern {} from {}", fmt::join(pattern, ", "), repeat));
    }
    void Cancel() override { calls.push_back("cancel"); }

    std::vector<std::string>& calls;
};

class Haptics : public testing::Test {
protected:
    void SetUp() override {
        Device::Get().vibrator = std::make_unique<RecordingVibrator>(calls);
        // The bus has to be in place before SetupEvents, which hooks the system up to it.
        system.gameEvent = &bus;
        system.SetupEvents();
    }
    // Device outlives the test; without this reset it would keep a vibrator that refers to a
    // destroyed list.
    void TearDown() override { Device::Get() = {}; }

    std::vector<std::string> calls;
    GameEvent bus;
    HapticsSystem system;
};

TEST_F(Haptics, EachPresetPlaysTheSetOfItsApiLevel) {
    const struct {
        HapticsType type;
        int apiLevel;
        const char* call;
    } cases[] = {
        {HapticsType::Light, 27, "pulse 10"},
        {HapticsType::Medium, 27, "pulse 20"},
        {HapticsType::Success, 27, "pattern 0, 20, 50, 20 from -1"},
        {HapticsType::Light, 28, "pulse 40"},
        {HapticsType::Medium, 28, "pulse 60"},
        {HapticsType::Success, 33, "pattern 0, 60, 50, 60 from -1"},
    };
    for (const auto& c : cases) {
        Device::Get().apiLevel = c.apiLevel;
        bus.onVibrate(c.type);
        // The exchange empties the record, so each case sees just its own call.
        EXPECT_THAT(std::exchange(calls, {}), testing::ElementsAre(c.call)) << static_cast<int>(c.type);
    }
}

TEST_F(Haptics, TinyAndUnknownPresetsNeverVibrate) {
    for (const int apiLevel : {0, 27, 28, 34}) {
        Device::Get().apiLevel = apiLevel;
        bus.onVibrate(HapticsType::Tiny);
        bus.onVibrate(static_cast<HapticsType>(1522));
    }
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Haptics, TheBridgeReachesTheVibratorPutInLast) {
    AndroidVibration::Cancel();
    std::vector<std::string> later;
    Device::Get().vibrator = std::make_unique<RecordingVibrator>(later);
    AndroidVibration::Vibrate(15);
    // With no vibrator the next call is dropped without a crash, and shows up in neither list.
    Device::Get().vibrator.reset();
    AndroidVibration::Vibrate(15);
    EXPECT_THAT(calls, testing::ElementsAre("cancel"));
    EXPECT_THAT(later, testing::ElementsAre("pulse 15"));
}

}  // namespace
}  // namespace Testing
