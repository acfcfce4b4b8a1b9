// The designer's named layers, and which of them physics lets meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

inline constexpr LayerMask ALL_LAYERS{~0u};

/// Process-wide; filled from the settings.
struct Layers {
    static constexpr int MAX_COUNT = 32;

    Layers() { meets.fill(ALL_LAYERS); }

    /// Indexed by layer.
    std::vector<std::string> names{"Default"};
    /// For each layer, those it meets. Symmetric.
    std::array<LayerMask, MAX_COUNT> meets;

    bool Meet(int layer, int other) const { return meets[layer].Contains(other); }
};

}  // namespace Engine
