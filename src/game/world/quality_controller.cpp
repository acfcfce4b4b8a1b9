/*
 * Picks a quality level when the component is set up and, at game start, applies it to the engine
 * and then tells the listeners.
 */
#include "game/world/quality_controller.h"

#include "engine/graphics/quality.h"
#include "framework/device_info.h"

namespace Kelvane {

void QualityControllerSystem::SetupEvents() {
    KeepFirst<QualityControllerComponent>(component, [](QualityControllerComponent& quality) {
        quality.ResetRuntimeData();
        quality.currentQuality = DetermineCurentQuality();
    });
}

void QualityControllerSystem::StartGame() {
    ApplyCurrentQuality();
}

void QualityControllerSystem::ApplyCurrentQuality() {
    if (!component) return;
    // The enum's value is passed as the engine's level index, so the two orders must match.
    Engine::Quality::Get().SetLevel(static_cast<int>(component->currentQuality), true);
    gameEvent->OnQualitySettingChanged(component->currentQuality);
}

// A description that names no Android version, as on any desktop, counts as a capable device.
QualityControllerSystem::Quality QualityControllerSystem::DetermineCurentQuality() {
    int version = 0;
    // The version is compared only after a successful read, so the initial 0 never counts as old.
    // The limit is inclusive: 12 gives Low, 13 gives Medium.
    if (DeviceInfo::TryGetAndroidVersion(version) &&
        version <= QualityControllerComponent::LOW_QUALITY_ANDROID_VERSION_THRESHOLD)
        return Quality::Low;
    return Quality::Medium;
}

}  // namespace Kelvane
