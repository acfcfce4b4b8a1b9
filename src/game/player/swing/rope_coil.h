// The rope coil: a line wound through the rope points of a held object.
#pragma once

#include "framework/ecs/component_group.h"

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

/// For laying out a coil by hand while authoring; play never uses it.
class RopeCoilTester final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> targetParent;
    Ref<LineRenderer> line;
};

}  // namespace Kelvane
