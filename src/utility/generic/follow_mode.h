// Which parts of a target's pose a follower copies; the values combine as bits.
#pragma once

#include <cstdint>

namespace Morvik::GenericUti {

enum class FollowMode : std::int32_t { None = 0, Position = 1, Rotation = 2, Scale = 4 };

}  // namespace Morvik::GenericUti
