/*
 * Owns the SDL window and its OpenGL ES context, and connects both to the engine. `HandleEvents`
 * empties SDL's queue into focus, text and pointer state; `Present` shows the finished picture,
 * and `WaitForNextFrame` holds the loop to the engine's target rate and reports the time that
 * passed. The stored width and height are those of the framebuffer, not of the window, and pointer
 * positions and screenshots rely on them. Construction throws when no display or suitable context
 * is available.
 */
#include "platform/window.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "engine/input/pointer.h"
#include "engine/input/touches.h"
#include "engine/runtime.h"
#include "engine/ui/input_field.h"
#include "platform/gl.h"

namespace Platform {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw DisplayError(what + ": " + SDL_GetError() +
                       ". The game needs a display with OpenGL ES 3.0; --headless plays without a window.");
}

// Must run after the video subsystem starts and before the window is created, because SDL reads
// these attributes when it makes the window and context.
void AskForGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Mouse and first finger are reported apart, so that neither arrives twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool IsGlEs3() {
    // A driver may hand out another kind of context than the one asked for. "OpenGL ES 3.2" passes
    // the comparison of 11 characters; a desktop string such as "4.6.0" does not.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strncmp(version, "OpenGL ES 3", 11) == 0;
}

}  // namespace

Window::Window(int requestedWidth, int requestedHeight, bool isHidden) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
    AskForGlEs3();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow("Kelvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(requestedWidth, 1),
                              std::max(requestedHeight, 1), flags);
    if (!window) Fail("No window could be opened");
    context = SDL_GL_CreateContext(window);
    if (!context || !IsGlEs3()) {
        // Creating the context succeeded, so SDL holds no fitting message; `Fail` would otherwise
        // add an empty or older one.
        if (context) SDL_SetError("the display offers no OpenGL ES 3.0");
        Fail("No OpenGL ES 3.0");
    }
    // Swapping does not wait for the display; `WaitForNextFrame` sets the pace.
    SDL_GL_SetSwapInterval(0);
    UpdateSize();
    lastFrame = SDL_GetPerformanceCounter();
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateSize() {
    // On dense displays the drawable can have more pixels than the window has units. Both sides
    // stay at least 1, since they are used as sizes.
    SDL_GL_GetDrawableSize(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
    Engine::Device::Get().screenSize = {width, height};
}

bool Window::HandleEvents(Engine::Runtime& runtime) {
    SDL_Event event;
    bool isOpen = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            runtime.SetFocus(false);
            // The loop goes on after a quit, so events queued behind it are still delivered before
            // false is returned.
            isOpen = false;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(&event, runtime);
        } else if (event.type == SDL_TEXTINPUT || event.type == SDL_KEYDOWN) {
            HandleKeyEvent(&event);
        } else {
            HandlePointerEvent(&event);
        }
    }
    return isOpen;
}

void Window::HandleWindowEvent(const void* raw, Engine::Runtime& runtime) {
    const SDL_WindowEvent& event = static_cast<const SDL_Event*>(raw)->window;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
}

void Window::HandleKeyEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    // Without a focused field, keys are dropped. Characters come from text input and only editing
    // keys from key presses, so a letter is not entered twice.
    Engine::InputField* field = Engine::InputField::Focused();
    if (!field) return;
    if (event.type == SDL_TEXTINPUT) {
        field->Type(event.text.text);
    } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
        field->Backspace();
    } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        field->Submit();
    }
}

/// Positions become pixels of the framebuffer from the bottom left.
void Window::HandlePointerEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    Engine::Pointer& pointer = Engine::Pointer::Get();
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Mouse positions are in window units and finger positions are fractions of the window, both
    // from the top left. With a window of 800x600 and a framebuffer of 1600x1200, the mouse at
    // (100, 50) becomes (200, 1100), and a finger at (0.25, 0.1) becomes (400, 1080).
    const Engine::Vec2 scale(static_cast<float>(width) / std::max(windowWidth, 1),
                             static_cast<float>(height) / std::max(windowHeight, 1));
    const auto fromMouse = [&](int x, int y) { return Engine::Vec2(x * scale.x, height - y * scale.y); };
    const auto fromFinger = [&](float x, float y) { return Engine::Vec2(x * width, height - y * height); };
    Engine::Touches& touches = Engine::Touches::Get();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Press(fromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Release();
            break;
        case SDL_MOUSEMOTION: pointer.MoveTo(fromMouse(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
            // `touches` hears of every finger, while the pointer follows one. A finger that lands
            // while another leads leaves the pointer alone.
            touches.Down(event.tfinger.fingerId, fromFinger(event.tfinger.x, event.tfinger.y));
            if (fingerId >= 0) break;
            fingerId = event.tfinger.fingerId;
            pointer.Press(fromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            touches.Move(event.tfinger.fingerId, fromFinger(event.tfinger.x, event.tfinger.y));
            if (event.tfinger.fingerId == fingerId) pointer.MoveTo(fromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            touches.Up(event.tfinger.fingerId);
            if (event.tfinger.fingerId != fingerId) break;
            // -1 means that no finger leads. Fingers still down do not take over; the next one to
            // land does.
            fingerId = -1;
            pointer.Release();
            break;
        default: break;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

// Returns the real seconds since the previous call, the wait included. At a rate of 60 a frame is
// due after 16.67 ms; if 10 ms have passed, the delay is 6 ms, as the fraction is cut off. A late
// frame is not delayed at all.
double Window::WaitForNextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const int rate = std::max(Engine::ProcessWide<Engine::Clock>().targetFrameRate, 1);
    const double due = 1.0 / rate;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) / frequency;
    if (elapsed < due) SDL_Delay(static_cast<Uint32>((due - elapsed) * 1000));
    // The clock is read again because a delay can last longer than asked. This same reading starts
    // the next frame, so no time is lost between calls.
    const Uint64 now = SDL_GetPerformanceCounter();
    elapsed = static_cast<double>(now - lastFrame) / frequency;
    lastFrame = now;
    return elapsed;
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    // Reads the window's own framebuffer and leaves it bound. Its content is undefined after a
    // swap, so the picture must be read before `Present`.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // OpenGL returns the bottom row first and image files start at the top, so the rows are
        // copied in reverse.
        std::memcpy(&topDown[y * row], &bottomUp[(height - 1 - y) * row], row);
    }
    return topDown;
}

void Window::SavePng(const std::filesystem::path& file) const {
    // The surface borrows this memory without copying it, so the pixels must outlive the surface;
    // being declared first, they are destroyed last.
    std::vector<std::uint8_t> pixels = ReadPixels();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw std::runtime_error(file.string() + ": the screenshot cannot be written: " + IMG_GetError());
    }
}

}  // namespace Platform
