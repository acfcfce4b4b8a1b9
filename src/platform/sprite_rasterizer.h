// Rasterises the interface's SVG sprites for the engine, which never includes SDL itself.
#pragma once

namespace Platform {

/// Call once the engine's runtime exists: its end clears the rasteriser with the rest of the process's state.
void InstallSpriteRasterizer();

}  // namespace Platform
