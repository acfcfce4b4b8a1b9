// Starts and ticks the running behaviours, in the order in which they were enabled.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {

class BehaviourTicker {
public:
    void Add(Behaviour& behaviour);

    /// Also starts those that a start enables.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();

private:
    void DropIdle();

    std::vector<Ref<Behaviour>> unstarted;
    std::vector<Ref<Behaviour>> ticking;
};

}  // namespace Engine
