// The four directions of a screen or a grid.
#pragma once

#include <cstdint>

namespace Morvik::GenericUti {

enum class Direction4 : std::int32_t { Right, Left, Up, Down };

}  // namespace Morvik::GenericUti
