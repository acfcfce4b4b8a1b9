#include "framework/weighted_pick.h"

namespace Zentho {

int WeightedPickIndex(std::span<const float> weights, Engine::RandomStream& random) {
    float total = 0;
    for (const float weight : weights) total += weight > 0 ? weight : 0;
    if (total <= 0) return -1;
    // The draw includes both ends, so one at the very top falls to the last positive weight.
    const float draw = random.Range(0.0f, total);
    int last = -1;
    float reached = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        if (weights[i] <= 0) continue;
        reached += weights[i];
        last = i;
        if (draw < reached) return i;
    }
    return last;
}

}  // namespace Zentho
