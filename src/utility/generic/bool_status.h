// A designer's three-way choice: switch something off, on, or leave it as it is.
#pragma once

#include <cstdint>

namespace Morvik::GenericUti {

enum class BoolStatus : std::int32_t { False, True, AsIs };

namespace BoolStatusExtensions {

/// `defaultValue` for `AsIs`, and for any value outside the enumeration.
constexpr bool GetBool(BoolStatus status, bool defaultValue = false) {
    switch (status) {
        case BoolStatus::False: return false;
        case BoolStatus::True: return true;
        default: return defaultValue;
    }
}

}  // namespace BoolStatusExtensions
}  // namespace Morvik::GenericUti
