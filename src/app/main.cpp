// Wires the platform, the engine and the game together, and runs them.
#include <chrono>
#include <csignal>
#include <thread>

#include "app/options.h"
#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/graphics/draw_queue.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/world.h"
#include "engine/settings.h"
#include "game/game_types.h"
#include "platform/device.h"
#include "platform/frame_renderer.h"
#include "platform/sound_output.h"
#include "platform/sprite_rasterizer.h"
#include "platform/window.h"

namespace Kelvane {
namespace {

using namespace Engine;

constexpr double FRAME_SECONDS = 1.0 / 60;

// The signal handler writes only this flag, of the type that the standard allows there. The frame
// loops read it once a frame, so a frame under way is finished first.
volatile std::sig_atomic_t isAskedToQuit = 0;

// Plain messages go to standard output; all other types go to standard error with their type in
// front.
void Print(const LogMessage& message) {
    if (message.type == LogType::Log) {
        fmt::print("{}\n", message.text);
    } else {
        fmt::print(stderr, "{}: {}\n", ToString(message.type), message.text);
    }
}

void RunHeadless(Runtime& runtime, const Options& options) {
    // An empty `frames` compares unequal to any number, so the loop then runs until a signal. With
    // `frames` at 3 it runs frames 0, 1 and 2.
    for (int frame = 0; !isAskedToQuit && frame != options.frames; ++frame) {
        runtime.RunFrame(FRAME_SECONDS);
        // Sleeps a full frame on top of the work, so an unlimited run goes somewhat slower than
        // real time.
        if (!options.frames) std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
    }
}

void Draw(Platform::FrameRenderer& renderer, const Platform::Window& window, DrawQueue& queue) {
    queue.Clear();
    CollectDrawItems(queue);
    renderer.Draw(queue, window.Width(), window.Height());
}

/// With `--frames`, each frame is exactly 1/60 s and unpaced; otherwise frames take the time they really took.
void RunWindowed(Runtime& runtime, const Options& options) {
    Platform::Window window(options.width, options.height);
    Platform::FrameRenderer renderer;
    // May be null, in which case the game runs without sound.
    const std::unique_ptr<Platform::SoundOutput> sound = Platform::SoundOutput::Open();
    DrawQueue queue;
    double frameSeconds = FRAME_SECONDS;
    for (int frame = 0; !isAskedToQuit && frame != options.frames; ++frame) {
        // Events come before the frame, so that it can act on them; a false result ends the loop
        // without running another frame.
        if (!window.HandleEvents(runtime)) break;
        runtime.RunFrame(frameSeconds);
        if (sound) sound->Update();
        Draw(renderer, window, queue);
        window.Present();
        // The measured time becomes the length of the next frame; the first one uses 1/60 s.
        if (!options.frames) frameSeconds = window.WaitForNextFrame();
    }
    const Platform::FrameStats& last = renderer.LastFrame();
    if (options.frames)
        Log::Info("The last frame took {} draw calls for {} triangles.", last.drawCalls, last.triangles);
    if (options.screenshot.empty()) return;
    // The last frame again, into a buffer that has not been presented yet.
    renderer.Draw(queue, window.Width(), window.Height());
    window.SavePng(options.screenshot);
}

void Run(const Options& options) {
    // Added before the runtime is built, so that messages logged during start-up are printed too.
    Log::Listeners().Add(Print);
    Runtime runtime({{options.contentFolder}, options.saveFolder, options.seed, RegisterGameTypes});
    Device::Get().screenSize = {options.width, options.height};
    Device::Get().applicationVersion = options.version;
    Platform::DescribeDevice();
    Platform::InstallSpriteRasterizer();
    Content::Get().LoadEverything();
    const std::string& startScene = ProcessWide<Settings>().startScene;
    // Tested before the content check returns, so `--check-content` also reports a missing start
    // scene.
    if (startScene.empty())
        throw ContentError((options.contentFolder / "settings.yaml").string() + ": no 'startScene'");
    // Reached only if nothing above has thrown.
    if (options.checksContent) return Log::Info("The content has no faults.");

    World::Get().LoadScene(startScene);
    options.isHeadless ? RunHeadless(runtime, options) : RunWindowed(runtime, options);
    // Runs however the loop ended, by signal, closed window or frame count, but not after an
    // exception.
    runtime.SetFocus(false);
}

}  // namespace
}  // namespace Kelvane

int main(int argc, char** argv) {
    const auto parsed = Kelvane::ParseOptions(argc, argv);
    // An int means that the command line has been dealt with, so the game is not started.
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    // Installed before loading: a signal that arrives meanwhile sets the flag, and the loop then
    // ends before its first frame.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Kelvane::isAskedToQuit = 1; });
    try {
        Kelvane::Run(std::get<Kelvane::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Failures while running give 1; a bad command line gives 2 from `ParseOptions`.
        return 1;
    }
    return 0;
}
