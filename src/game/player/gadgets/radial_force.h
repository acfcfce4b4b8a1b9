// Pushes listed rigid bodies away from itself for a short time after it is enabled.
#pragma once

#include <vector>

#include "engine/vocabulary.h"

namespace Engine {
class Rigidbody;
}

namespace Kelvane {

class RadialForce final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    /// Impulse given every frame.
    float force = 10;
    /// Seconds.
    float duration = 1;
    std::vector<Ref<Rigidbody>> targetRBs;

    /// Seconds since it was enabled.
    float timer = 0;
};

}  // namespace Kelvane
