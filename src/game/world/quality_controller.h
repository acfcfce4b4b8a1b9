// The graphics quality level, chosen once a start from the phone's operating-system version and announced at game
// start.
#pragma once

#include <cstdint>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

/// Also the index of the engine's quality level that is applied.
enum class QualityControllerQuality : std::int32_t { Low = 0, Medium = 1, High = 2 };

/// One in the base scene.
class QualityControllerComponent final : public IComponent {
public:
    using Quality = QualityControllerQuality;

    /// Android versions up to this one draw at `Low`.
    static constexpr int LOW_QUALITY_ANDROID_VERSION_THRESHOLD = 12;

    void ResetRuntimeData() {}

    /// Chosen when the component spawns; `High` is never chosen.
    Quality currentQuality = Quality::Medium;
};

class QualitySettingComponentGroup final
    : public ComponentGroup<QualitySettingComponentGroup, QualityControllerComponent> {};

/// Draws at `Low` on Android 12 and older and at `Medium` everywhere else, and says so at game start.
class QualityControllerSystem final : public AGameSystem {
public:
    using Quality = QualityControllerQuality;

    void SetupEvents() override;
    void StartGame() override;

    void ApplyCurrentQuality();
    static Quality DetermineCurentQuality();

    Ref<QualityControllerComponent> component;
};

}  // namespace Kelvane
