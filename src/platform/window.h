// The game's window: an SDL window with an OpenGL ES 3.0 context, its events handed to the engine, and the pace of
// its frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

struct SDL_Window;

namespace Engine {
class Runtime;
}  // namespace Engine

namespace Platform {

/// There is no display, or it offers no OpenGL ES 3.0.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    /// Opens it and makes its context current; sets the device's screen size. Throws `DisplayError`.
    Window(int width, int height, bool isHidden = false);
    Window(const Window&) = delete;
    ~Window();

    /// Hands pointer, focus and size events to the engine. False once the window has been closed.
    bool HandleEvents(Engine::Runtime& runtime);
    void Present();
    /// Sleeps until the next frame is due at the clock's target frame rate, and returns the seconds since the last.
    double WaitForNextFrame();

    int Width() const { return width; }
    int Height() const { return height; }
    /// The window's framebuffer as it is now: rows from the top, four bytes a pixel.
    std::vector<std::uint8_t> ReadPixels() const;
    /// Throws `std::runtime_error` if it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    void HandleWindowEvent(const void* raw, Engine::Runtime& runtime);
    void HandlePointerEvent(const void* raw);
    /// Typing goes to the focused text field, if there is one.
    static void HandleKeyEvent(const void* raw);
    void UpdateSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int width = 1;
    int height = 1;
    std::int64_t fingerId = -1;
    std::uint64_t lastFrame = 0;
};

}  // namespace Platform
