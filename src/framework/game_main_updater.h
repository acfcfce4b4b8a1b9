// A scene behaviour that drives a master system from the engine's frame and physics-step ticks, for a scene that
// has no game manager to do it.
#pragma once

#include "engine/scene/behaviour.h"

namespace Zentho {

class MasterSystem;

class GameMainUpdater final : public Engine::Behaviour {
public:
    /// Set by whoever builds the master system, which must outlive this behaviour's ticks; none ticks nothing.
    MasterSystem* masterSystem = nullptr;

    void Update() override;
    void FixedUpdate() override;
};

}  // namespace Zentho
