/*
 * Sets up a small scene of ground, camera and sun, draws it into a hidden window and reads the
 * pixels back for tests to compare. `SetUp` opens the window, tests add things with `Place`, and
 * `DrawFrame` refreshes the pixels that `At` samples, so a change to the scene shows only after
 * another `DrawFrame`.
 */
#include "drawing_test.h"

#include <cstdlib>

#include "engine/graphics/quality.h"
#include "engine/scene/transform.h"

namespace Testing {

void DrawingTest::MakeBox(Mesh& mesh, const Vec3& size, const Color& color) {
    const Vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            normal[axis] = side;
            // The second axis must not be parallel to the normal, or the cross product would be
            // zero; the Y faces therefore use X.
            const Vec3 u = axis == 1 ? Vec3(side, 0, 0) : Vec3(0, 1, 0);
            const Vec3 v = glm::cross(normal, u) * -1.0f;
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            // Corners are not shared between faces, so each face keeps its own flat normal: 24
            // vertices and 36 indices a box.
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                mesh.vertices.push_back({(normal + u * corner.x + v * corner.y) * half, normal, color});
            }
            for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + index);
        }
    }
    mesh.MarkChanged();
}

void DrawingTest::SetUp() {
    // The final 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Boot();
    MakeBox(ground, {30, 0.2f, 30}, {0.45f, 0.7f, 0.35f, 1});
    MakeBox(cube, Vec3(1));
    SceneObject& eye = World::Get().CreateObject("Camera");
    eye.transform.SetPosition({0, 9, -8});
    eye.transform.LookAt(Vec3(0));
    camera = &eye.AddBehaviour<Camera>();
    SceneObject& light = World::Get().CreateObject("Sun");
    light.transform.SetRotation(LookRotation(Normalized(Vec3(1, -1, 0))));
    sun = &light.AddBehaviour<Light>();
    sun->shadowStrength = 1;
    // The ground is 0.2 thick, so lowering it by 0.1 puts its top at y = 0.
    Place(ground, lit, {0, -0.1f, 0});
    OpenWindow(96, 96);
}

void DrawingTest::OpenWindow(int width, int height) {
    // The old renderer goes before its window, and both go before the new window is made;
    // assigning alone would create the new one first.
    renderer.reset();
    window.reset();
    window = std::make_unique<Platform::Window>(width, height, true);
    renderer = std::make_unique<Platform::FrameRenderer>();
}

void DrawingTest::TearDown() {
    renderer.reset();
    window.reset();
    // The quality level is shared by the whole process, so it is put back for the next test.
    Quality::Get().SetLevel(1);
    EngineTest::TearDown();
}

MeshRenderer& DrawingTest::Place(const Mesh& mesh, const Material& material, const Vec3& position) {
    SceneObject& object = World::Get().CreateObject("Thing");
    object.transform.SetPosition(position);
    MeshRenderer& meshRenderer = object.AddBehaviour<MeshRenderer>();
    // The renderer keeps pointers, so the mesh and material must outlive the object.
    meshRenderer.mesh = const_cast<Mesh*>(&mesh);
    meshRenderer.material = const_cast<Material*>(&material);
    return meshRenderer;
}

void DrawingTest::DrawFrame() {
    DrawQueue queue;
    CollectDrawItems(queue);
    renderer->Draw(queue, window->Width(), window->Height());
    pixels = window->ReadPixels();
}

Pixel DrawingTest::At(const Vec3& world) const {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    const int x = std::clamp(static_cast<int>(screen.x), 0, window->Width() - 1);
    // Screen y counts from the bottom but pixel rows from the top: at height 96, y = 10 is row 85.
    // Points outside the picture read the nearest edge pixel.
    const int y = std::clamp(window->Height() - 1 - static_cast<int>(screen.y), 0, window->Height() - 1);
    const std::uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * window->Width() + x) * 4);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

// The mean difference per byte, alpha included, from 0 for equal pictures to 1. One channel of
// four fully changed everywhere gives 0.25; empty pictures give 0.
double DrawingTest::Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
    return sum / 255.0 / static_cast<double>(std::max<size_t>(a.size(), 1));
}

}  // namespace Testing
