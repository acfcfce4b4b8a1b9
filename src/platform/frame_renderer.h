// Draws a frame's queue into the window: world items through the main camera with the sun's shadows, the sky, water
// and transparent things back to front, the finishing effects, then the screen canvases on top.
#pragma once

#include <memory>

namespace Engine {
struct DrawQueue;
}  // namespace Engine

namespace Platform {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// World items left out because they lie outside the view.
    int culled = 0;
};

/// Needs a current GL ES 3 context for all of its life.
class FrameRenderer {
public:
    /// Compiles every shader. Throws `std::runtime_error` for one that does not compile.
    FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    ~FrameRenderer();

    /// Into the window's framebuffer, which is `width` x `height` pixels.
    void Draw(const Engine::DrawQueue& queue, int width, int height);
    const FrameStats& LastFrame() const;

    /// What the frame is drawn with; only the drawing code sees inside.
    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

}  // namespace Platform
