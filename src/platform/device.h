// Tells the engine what device it runs on: the system's name and, on a phone, its API level; and gives it the
// device's vibrator where there is one.
#pragma once

#include <string>

namespace Platform {

/// Fills in `Engine::Device`. Without a vibrator the device keeps the one that does nothing.
void DescribeDevice();

/// How a phone of this API level describes its system: "Android OS 13 / API-33".
std::string AndroidDescription(int apiLevel);

}  // namespace Platform
