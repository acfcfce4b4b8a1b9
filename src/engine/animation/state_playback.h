// Where one state of an animator layer has got to. A layer replaces its playback whenever it changes state, often
// from inside an event that this playback raised, so playbacks are shared and held through each step.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/state_holder.h"

namespace Engine {

struct StatePlayback {
    StatePlayback(int stateIndex, float normalizedTime) : state(stateIndex), time(normalizedTime) {}

    const int state;
    /// Normalised, counting the passes: 2.5 is half way through the third.
    float time;
};

/// One layer of an animator: its weight, its state, and the state that this one fades in over.
struct LayerPlayback {
    float weight = 1;
    /// The ids of the layer's states, by index.
    std::vector<int> stateIds;
    StateHolder<StatePlayback> current;
    StateHolder<StatePlayback> previous;
    float fade = 0;
    float fadeElapsed = 0;

    float CurrentWeight() const { return previous ? Clamp01(Ratio(fadeElapsed, fade)) : 1; }
};

}  // namespace Engine
