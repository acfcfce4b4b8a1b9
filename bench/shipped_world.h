// The shipped game from an empty save, run headless at 60 frames a second.
#pragma once

#include <memory>

#include "bench/bench.h"
#include "engine/runtime.h"

namespace Kelvane {
class GameManager;
}  // namespace Kelvane

namespace Bench {

class ShippedWorld {
public:
    /// Starts the process with a save folder of its own, and runs until the first map is in.
    explicit ShippedWorld(const Setup& setup);
    ~ShippedWorld();

    void Frame();
    /// Reloads the base scene as dying does, and runs until the first map is in again.
    void Reload();
    Kelvane::GameManager& Manager() const;

    static constexpr double FRAME_SECONDS = 1.0 / 60;

private:
    void RunUntilPlayable();

    std::unique_ptr<Engine::Runtime> runtime;
};

}  // namespace Bench
