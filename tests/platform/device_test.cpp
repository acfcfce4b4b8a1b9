/*
 * Checks the operating system text for a range of Android API levels, and what the device reports
 * on a desktop machine.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "engine/core/process_wide.h"
#include "engine/device/device.h"

namespace {

TEST(DeviceDescription, APhoneNamesItsReleaseAndApiLevel) {
    const std::pair<int, const char*> cases[] = {
        {19, "Android OS 4.4 / API-19"}, {27, "Android OS 8.1 / API-27"}, {28, "Android OS 9 / API-28"},
        {32, "Android OS 12 / API-32"},  {33, "Android OS 13 / API-33"},  {35, "Android OS 15 / API-35"},
    };
    // Levels do not map to releases by a fixed offset: 32 is still Android 12, while 33 is 13.
    for (const auto& [apiLevel, description] : cases) EXPECT_EQ(Platform::AndroidDescription(apiLevel), description);
}

TEST(DeviceDescription, ThisMachineIsDescribedByItsPlatformName) {
    Platform::DescribeDevice();
    EXPECT_EQ(Engine::Device::Get().operatingSystem, "Linux");
    EXPECT_EQ(Engine::Device::Get().apiLevel, 0);
    EXPECT_NE(Engine::Device::Get().vibrator, nullptr);
    // Drops the shared device, so its description does not reach later tests.
    Engine::EndProcessWideState();
}

}  // namespace
