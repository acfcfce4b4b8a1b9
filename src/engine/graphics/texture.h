// Pictures in memory: glyph pages, rasterised sprites, pictures made at run time. The platform uploads a texture the
// first time it is drawn and again whenever its version changes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Texture : public Referable {
public:
    enum class Format { Rgba8, Alpha8 };

    Texture(int width, int height, Format format = Format::Rgba8);

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    /// Rows from the top, tightly packed; straight alpha.
    std::vector<std::uint8_t> pixels;
    bool isSmooth = true;
    bool repeats = false;

    /// Call after writing `pixels`.
    void MarkChanged() { ++version; }
    std::uint32_t Version() const { return version; }

private:
    int width;
    int height;
    Format format;
    std::uint32_t version = 1;
};

}  // namespace Engine
