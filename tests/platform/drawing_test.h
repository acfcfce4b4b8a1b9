// The fixture of tests that draw: a running engine, a hidden window on the offscreen video driver, and small scenes
// made in code, read back as pixels.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "platform/frame_renderer.h"
#include "platform/window.h"
#include "support/engine_test.h"

namespace Testing {

struct Pixel {
    float r = 0;
    float g = 0;
    float b = 0;
    float Brightness() const { return r + g + b; }
};

class DrawingTest : public EngineTest {
public:
    static void MakeBox(Mesh& mesh, const Vec3& size, const Color& color = WHITE);

    /// A ground of 30 x 30 units at height 0, a camera looking down at it from the south, and a sun.
    void SetUp() override;
    void TearDown() override;
    void OpenWindow(int width, int height);

    MeshRenderer& Place(const Mesh& mesh, const Material& material, const Vec3& position);
    /// Collects and draws one frame, and reads it back.
    void DrawFrame();
    Pixel At(const Vec3& world) const;
    /// The mean of the absolute differences of the channels of two frames, 0..1.
    static double Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

    Mesh ground;
    Mesh cube;
    Material lit;
    Camera* camera = nullptr;
    Light* sun = nullptr;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::FrameRenderer> renderer;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Testing
