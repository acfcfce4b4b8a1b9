// What the game reads from the description of the operating system it runs on.
#pragma once

namespace Zentho::DeviceInfo {

/// The major version of a description such as "Android OS 13 / API-33 (TQ3A)": its third word up to the first dot.
/// False, with `version` 0, for any other description.
bool TryGetAndroidVersion(int& version);

}  // namespace Zentho::DeviceInfo
