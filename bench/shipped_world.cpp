/*
 * Drives the game through whole frames until it reaches a known state, so that a benchmark can
 * start measuring from there. Construction and `Reload` both end in `RunUntilPlayable`, and each
 * wait gives up with an exception after about 600 frames.
 */
#include "bench/shipped_world.h"

#include <atomic>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "framework/game_event.h"
#include "framework/master_system.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"

namespace Bench {

namespace {

// The counter gives save-0, save-1 and so on, so no world finds the save of an earlier one.
std::filesystem::path FreshSaveFolder(const Setup& setup) {
    static std::atomic<int> runs = 0;
    std::filesystem::path folder = setup.scratch / fmt::format("save-{}", runs++);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

ShippedWorld::ShippedWorld(const Setup& setup)
    : runtime(std::make_unique<Engine::Runtime>(
          Engine::Runtime::Options{{setup.content}, FreshSaveFolder(setup), 1, Kelvane::RegisterGameTypes})) {
    Engine::World::Get().LoadScene("base");
    RunUntilPlayable();
}

ShippedWorld::~ShippedWorld() = default;

void ShippedWorld::Frame() {
    runtime->RunFrame(FRAME_SECONDS);
}

void ShippedWorld::RunUntilPlayable() {
    for (int frame = 0; !Engine::World::Get().FindScene("landing"); ++frame) {
        if (frame > 600) throw std::runtime_error("the first map did not load");
        Frame();
    }
    Frame();
    Frame();
}

void ShippedWorld::Reload() {
    // The reference turns false once the old manager is gone. Without waiting for that,
    // `RunUntilPlayable` could find the old map still loaded and return at once.
    const Engine::Ref<Kelvane::GameManager> before = &Manager();
    Manager().masterSystem->gameEvent->OnReloadGame();
    for (int frame = 0; before; ++frame) {
        if (frame > 600) throw std::runtime_error("the game did not reload");
        Frame();
    }
    RunUntilPlayable();
}

// Looked up on each call because a reload replaces the manager; do not keep the result across
// `Reload`.
Kelvane::GameManager& ShippedWorld::Manager() const {
    const auto managers = Engine::World::Get().FindBehaviours<Kelvane::GameManager>();
    if (managers.empty()) throw std::runtime_error("no game manager");
    return *managers.front();
}

}  // namespace Bench
