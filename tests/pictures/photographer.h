// Draws the running game as the program's window would, into a hidden one, and keeps pictures of it.
#pragma once

#include <filesystem>

#include "engine/graphics/draw_queue.h"
#include "platform/frame_renderer.h"
#include "platform/window.h"

namespace Testing {

class Photographer {
public:
    /// At the device's screen size; it must outlive no runtime that it draws.
    Photographer();

    /// Draws the world as it is now and writes it as PNG.
    void Shoot(const std::filesystem::path& file);
    /// The picture of the world as it is now: rows from the top, four bytes a pixel.
    std::vector<std::uint8_t> Look();

    int Width() const { return window.Width(); }
    int Height() const { return window.Height(); }

    /// Where pictures are kept: `KELVANE_PICTURES` if it is set, else the given folder.
    static std::filesystem::path Folder(const std::filesystem::path& otherwise);

private:
    void Draw();

    Platform::Window window;
    Platform::FrameRenderer renderer;
    Engine::DrawQueue queue;
};

}  // namespace Testing
