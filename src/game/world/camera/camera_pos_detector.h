// Scene points whose designer-wired event fires, about every 0.1 s, for as long as the camera's focus point is near.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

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

/// Every 0.1 s, fires each detector whose point lies closer to the camera's focus point than its radius. The focus
/// point is the main camera's position less the configured offset, so a pull moves it.
class CameraPosDetectorSystem final : public AGameSystem, public IUpdateSystem {
public:
    static constexpr float COOLDOWN_DURATION = 0.1f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    float cooldown = 0;

private:
    void Detect(const Vec3& focus);
};

}  // namespace Kelvane
