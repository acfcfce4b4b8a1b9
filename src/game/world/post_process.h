// The scene's post-processing volume: its effects follow the quality level, and its focus distance and colour filter
// blend towards the look of playing or the look behind interface panels.
#pragma once

#include <memory>

#include "engine/core/color.h"
#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Engine {
class PostProcessProfile;
class PostProcessVolume;
struct ColorGradingSettings;
struct DepthOfFieldSettings;
}  // namespace Engine

namespace Kelvane {

/// The blend towards one profile. The settings of the volume are those of its own copy, valid while it lives.
struct PostProcessState {
    /// Seconds of a blend.
    static constexpr float DURATION = 0.33f;

    /// Takes the profile's depth of field and colour grading, where it has them.
    explicit PostProcessState(const Engine::PostProcessProfile* profile);

    const Engine::PostProcessProfile* thisProfile = nullptr;
    const Engine::DepthOfFieldSettings* thisDOF = nullptr;
    const Engine::ColorGradingSettings* thisColorGrading = nullptr;
    /// Seconds since the switch.
    float time = 0;
    Engine::DepthOfFieldSettings* runtimeDOF = nullptr;
    /// Of the volume, at the switch.
    float initialDOF_FocusDistance = 0;
    Engine::ColorGradingSettings* runtimeColorGrading = nullptr;
    /// Of the volume, at the switch.
    Color initialColorGrading_Color = WHITE;
};

/// One in the base scene.
class PostProcessComponent final : public IComponent {
public:
    using State = PostProcessState;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        currentState = nullptr;
        inGameState = nullptr;
        uiState = nullptr;
    }

    /// Changed at run time.
    Ref<Engine::PostProcessVolume> volume;
    /// The look while playing.
    const Engine::PostProcessProfile* inGameProfile = nullptr;
    /// The look behind interface panels.
    const Engine::PostProcessProfile* uiProfile = nullptr;

    /// The one being blended towards: one of the two below.
    std::shared_ptr<State> currentState;
    std::shared_ptr<State> inGameState;
    std::shared_ptr<State> uiState;
};

/// Switches the volume's effects with the quality level, and blends its focus distance and colour filter towards the
/// look of playing or of the interface.
class PostProcessSystem final : public AGameSystem, public IUpdateSystem {
public:
    using State = PostProcessState;

    void SetupEvents() override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    void SwitchToInGameState();
    void SwitchToUIState();
    void OnQualitySettingChanged(QualityControllerQuality quality);

    Ref<PostProcessComponent> component;

private:
    void SwitchTo(const std::shared_ptr<State>& state);
};

}  // namespace Kelvane
