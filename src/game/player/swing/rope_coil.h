// The rope coil: a line wound through the rope points of a held object.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class LineRenderer;
}

namespace Kelvane {

class SwingObjectCoilComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    /// Puts every point of the line at the origin.
    void ResetRuntimeData();

    /// With a fixed number of points.
    Ref<LineRenderer> line;
};

class RopeCoilComponentGroup final : public ComponentGroup<RopeCoilComponentGroup, SwingObjectCoilComponent> {};

/// Lays a coil's line through the rope points of a held object, and sends the coil back to the pool.
class SwingObjectCoilSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void InitializeRopeCoil(SwingObjectCoilComponent& coil, const std::vector<Ref<Transform>>& points);
    void RemoveRopeCoil(SwingObjectCoilComponent& coil);
};

/// For laying out a coil by hand while authoring; play never uses it.
class RopeCoilTester final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Moves itself to the target parent and lays line point i on the target parent's child i.
    void LineToTargets();
    /// Every point at its own object's world position.
    void ResetLinePos();

    Ref<Transform> targetParent;
    Ref<LineRenderer> line;
};

}  // namespace Kelvane
