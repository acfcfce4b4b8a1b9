// Scene points whose designer-wired event fires, about every 0.1 s, for as long as the camera's focus point is near.
#pragma once

#include "framework/ecs/component_group.h"

namespace Kelvane {

/// Its owner's position is the point. Bind only calls that may be repeated: there is no entered or left state.
class CameraPosDetectorComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// In world units; the focus point must be closer than this.
    int radius = 0;
    SceneEvent onCameraIsNear;
};

class CameraPosDetectorComponentGroup final
    : public ComponentGroup<CameraPosDetectorComponentGroup, CameraPosDetectorComponent> {};

}  // namespace Kelvane
