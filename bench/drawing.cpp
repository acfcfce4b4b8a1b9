// The drawn game on the offscreen video driver, which draws in software: how long it takes to start and to reload,
// and what the busiest view of the first map costs.
#include <cstdlib>

#include <fmt/core.h>

#include "bench/bench.h"
#include "bench/shipped_world.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "platform/frame_renderer.h"
#include "platform/sprite_rasterizer.h"
#include "platform/window.h"

namespace Bench {
namespace {

using namespace Engine;

// Members are built in declaration order and destroyed in reverse, so the window exists before the
// renderer and outlives it.
class Screen {
public:
    Screen() : window(540, 960, true) { Platform::InstallSpriteRasterizer(); }

    void Draw() {
        queue.Clear();
        CollectDrawItems(queue);
        renderer.Draw(queue, window.Width(), window.Height());
        window.Present();
    }
    const Platform::FrameStats& Last() const { return renderer.LastFrame(); }

private:
    Platform::Window window;
    Platform::FrameRenderer renderer;
    DrawQueue queue;
};

/// Places the hero and lets the camera settle there.
void StandAt(ShippedWorld& world, const Vec3& at) {
    // Roots are matched by name in all loaded scenes. Both the body, where there is one, and the
    // transform are moved, so that the two agree on the position before the next frame runs.
    for (const auto& scene : World::Get().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->name != "Hero") continue;
            if (auto* body = root->GetBehaviour<Rigidbody>()) body->MovePosition(at);
            root->transform.SetPosition(at);
        }
    }
    // 90 frames are 1.5 s of game time.
    for (int frame = 0; frame < 90; ++frame) world.Frame();
}

}  // namespace

void MeasureDrawing(const Setup& setup, const Report& report) {
    // The four figures share one set-up, so wanting any of them measures and reports them all.
    if (!setup.Wants("start_ms") && !setup.Wants("reload_ms") && !setup.Wants("draw_calls") &&
        !setup.Wants("software_fps"))
        return;
    // The final 0 keeps a driver already chosen in the environment. This has to come before the
    // window is opened.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto start = std::chrono::steady_clock::now();
    Screen screen;
    ShippedWorld world(setup);
    screen.Draw();
    report({"start_ms", Seconds(start) * 1e3, 1000, true, "window, shaders, content and the first map, drawn"});

    // The ceiling is meant for the worst case, so the maximum is kept here, not the best or the
    // average.
    double slowestReload = 0;
    for (int reload = 0; reload < 5; ++reload) {
        start = std::chrono::steady_clock::now();
        world.Reload();
        screen.Draw();
        slowestReload = std::max(slowestReload, Seconds(start));
    }
    report({"reload_ms", slowestReload * 1e3, 250, true, "the slowest of five"});

    // Set after the start and reload figures are taken, so it affects only the two figures below.
    Quality::Get().SetLevel(1);
    int busiest = 0;
    Vec3 busiestAt{0};
    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(-3, 0, 8), Vec3(3, 0, 16), Vec3(-2, 0, 24), Vec3(2, 0, 32)}) {
        StandAt(world, at);
        screen.Draw();
        // The comma puts both assignments under the `if`, so the count and its place stay
        // together. On a tie the earlier place is kept.
        if (screen.Last().drawCalls > busiest) busiest = screen.Last().drawCalls, busiestAt = at;
    }
    report({"draw_calls", static_cast<double>(busiest), 150, true,
            fmt::format("at ({}, {}) of the first map", busiestAt.x, busiestAt.z)});

    // The loop above ends at its last place, so the hero has to go back to the busiest one.
    StandAt(world, busiestAt);
    constexpr int FRAMES = 120;
    start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FRAMES; ++frame) {
        world.Frame();
        screen.Draw();
    }
    // A floor, hence `false`: 120 frames in 3 s give 40, which meets 30.
    report({"software_fps", FRAMES / Seconds(start), 30, false,
            fmt::format("{} triangles, quality 1, 540x960", screen.Last().triangles)});
}

}  // namespace Bench
