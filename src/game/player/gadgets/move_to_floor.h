// Drops its object onto the ground below when it wakes.
#pragma once

#include "engine/scene/layers.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class MoveToFloor final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// What counts as ground.
    LayerMask layerMask;
    /// Height above the ground, world units.
    float offsetY = 0.5f;
};

}  // namespace Kelvane
