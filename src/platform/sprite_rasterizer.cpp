/*
 * Turns SVG text into a texture of tightly packed RGBA bytes through SDL_image, and hands that
 * function to the engine as its rasteriser. A failed step yields null instead of throwing.
 */
#include "platform/sprite_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/texture.h"
#include "engine/ui/sprite.h"

namespace Platform {
namespace {

std::unique_ptr<Engine::Texture> Rasterize(std::string_view svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    // Closed on success and failure alike, as the loader leaves the stream to its caller.
    if (source) SDL_RWclose(source);
    if (!loaded) return nullptr;
    // In memory this format is R, G, B, A on little-endian machines.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_unique<Engine::Texture>(rgba->w, rgba->h);
    texture->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row) {
        // A surface's rows may be padded, so each starts at a multiple of `pitch` while the
        // texture's follow one another directly.
        const auto* line = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::copy(line, line + rgba->w * 4, texture->pixels.begin() + static_cast<long>(row) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

void InstallSpriteRasterizer() {
    Engine::InstalledSpriteRasterizer() = Rasterize;
}

}  // namespace Platform
