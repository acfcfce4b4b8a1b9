/*
 * Allocates a zeroed picture of at least 1 by 1, four bytes a pixel for Rgba8 and one for Alpha8.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

namespace Engine {

Texture::Texture(int textureWidth, int textureHeight, Format pixelFormat)
    : width(std::max(textureWidth, 1)), height(std::max(textureHeight, 1)), format(pixelFormat) {
    pixels.assign(static_cast<size_t>(width) * height * (format == Format::Rgba8 ? 4 : 1), 0);
}

}  // namespace Engine
