/*
 * Draws the current world into a hidden window of the device's screen size and hands it out as a
 * PNG or as raw pixels. Both ways draw afresh, so neither returns an earlier frame.
 */
#include "pictures/photographer.h"

#include <cstdlib>

#include "engine/device/device.h"
#include "engine/graphics/renderer.h"
#include "platform/sprite_rasterizer.h"

namespace Testing {

Photographer::Photographer()
    : window(static_cast<int>(Engine::Device::Get().screenSize.x), static_cast<int>(Engine::Device::Get().screenSize.y),
             true) {
    Platform::InstallSpriteRasterizer();
}

void Photographer::Draw() {
    // The queue is kept between pictures, so the last picture's items must go first.
    queue.Clear();
    Engine::CollectDrawItems(queue);
    renderer.Draw(queue, window.Width(), window.Height());
}

void Photographer::Shoot(const std::filesystem::path& file) {
    Draw();
    std::filesystem::create_directories(file.parent_path());
    window.SavePng(file);
}

std::vector<std::uint8_t> Photographer::Look() {
    Draw();
    return window.ReadPixels();
}

std::filesystem::path Photographer::Folder(const std::filesystem::path& otherwise) {
    const char* chosen = std::getenv("KELVANE_PICTURES");
    // An empty variable counts as unset.
    return chosen && *chosen ? std::filesystem::path(chosen) : otherwise;
}

}  // namespace Testing
