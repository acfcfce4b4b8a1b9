/*
 * Puts descriptions of operating systems into the device and checks which Android version is read
 * from them.
 */
#include "framework/device_info.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"

namespace Testing {
namespace {

// Two spaces in a row make the third word empty, so that case fails, as do trailing letters and a
// number too large for an int.
TEST(DeviceInfo, TheAndroidVersionIsTheThirdWordUpToItsFirstDot) {
    const struct {
        const char* description;
        bool found;
        int version;
    } cases[] = {
        {"Android OS 13 / API-33 (TQ3A.230901.001/10750268)", true, 13},
        {"Android OS 9 / API-28 (PPR1.180610.011)", true, 9},
        {"Android OS 8.1.0 / API-27", true, 8},
        {"Linux 6.1 Debian 12", false, 0},
        {"Android OS", false, 0},
        {"Android OS  13", false, 0},
        {"Android OS Q / API-29", false, 0},
        {"Android OS 12x", false, 0},
        {"Android OS 99999999999 / API-99", false, 0},
    };
    for (const auto& c : cases) {
        Engine::Device::Get().operatingSystem = c.description;
        // Starting at -1 shows that a failed call writes 0.
        int version = -1;
        EXPECT_EQ(Zentho::DeviceInfo::TryGetAndroidVersion(version), c.found) << c.description;
        EXPECT_EQ(version, c.version) << c.description;
    }
    // The device is shared by the whole process, so it is reset for the tests that follow.
    Engine::Device::Get() = {};
}

}  // namespace
}  // namespace Testing
