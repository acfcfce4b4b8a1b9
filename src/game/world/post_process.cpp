/*
 * Drives one post-processing volume from two sources that do not depend on each other. A quality
 * change switches whole effects on or off, while a switch between playing and interface starts a
 * timed blend of focus distance and colour filter. SwitchTo records the volume's present values as
 * the start, and OnUpdate moves them towards the profile's values until the time is up.
 */
#include "game/world/post_process.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/graphics/post_processing.h"
#include "game/world/quality_controller.h"

namespace Kelvane {

PostProcessState::PostProcessState(const Engine::PostProcessProfile* profile) : thisProfile(profile) {
    if (!profile) return;
    // These point into the profile's own settings, so the profile must outlive the state. An
    // effect that the profile lacks stays null and is not blended.
    if (profile->effects.depthOfField) thisDOF = &*profile->effects.depthOfField;
    if (profile->effects.colorGrading) thisColorGrading = &*profile->effects.colorGrading;
}

void PostProcessComponent::Describe(Fields& fields) {
    fields("volume", volume);
    fields("inGameProfile", inGameProfile);
    fields("uiProfile", uiProfile);
}

void PostProcessSystem::SetupEvents() {
    KeepFirst<PostProcessComponent>(component, [](PostProcessComponent& post) {
        post.ResetRuntimeData();
        // Built after the reset, which would otherwise clear the states again.
        post.inGameState = std::make_shared<State>(post.inGameProfile);
        post.uiState = std::make_shared<State>(post.uiProfile);
        post.currentState = post.inGameState;
    });
    gameEvent->OnPostProcessToInGameState.Add(this, &PostProcessSystem::SwitchToInGameState);
    gameEvent->OnPostProcessToInUIState.Add(this, &PostProcessSystem::SwitchToUIState);
    gameEvent->OnQualitySettingChanged.Add(this, &PostProcessSystem::OnQualitySettingChanged);
}

void PostProcessSystem::StartGame() {
    // SetupEvents already chose this state, but its pointers into the volume stay null until
    // SwitchTo fills them, so the first real blend begins here.
    SwitchToInGameState();
}

void PostProcessSystem::SwitchToInGameState() {
    if (component) SwitchTo(component->inGameState);
}

void PostProcessSystem::SwitchToUIState() {
    if (component) SwitchTo(component->uiState);
}

void PostProcessSystem::SwitchTo(const std::shared_ptr<State>& state) {
    component->currentState = state;
    if (!state) return;
    state->time = 0;
    Engine::PostProcessEffects* effects = component->volume ? &component->volume->profile : nullptr;
    state->runtimeDOF = effects && effects->depthOfField ? &*effects->depthOfField : nullptr;
    state->runtimeColorGrading = effects && effects->colorGrading ? &*effects->colorGrading : nullptr;
    // Starting from the volume's present value avoids a jump when a switch interrupts a blend: on
    // the way from 10 to 2, a switch back at 6 runs from 6 to 10 over a full DURATION.
    if (state->runtimeDOF) state->initialDOF_FocusDistance = state->runtimeDOF->focusDistance;
    if (state->runtimeColorGrading) state->initialColorGrading_Color = state->runtimeColorGrading->colorFilter;
}

void PostProcessSystem::OnQualitySettingChanged(QualityControllerQuality quality) {
    if (!component || !component->volume) return;
    const bool isActive = quality != QualityControllerQuality::Low;
    Engine::PostProcessEffects& effects = component->volume->profile;
    if (effects.ambientOcclusion) effects.ambientOcclusion->isActive = isActive;
    if (effects.bloom) effects.bloom->isActive = isActive;
    if (effects.depthOfField) effects.depthOfField->isActive = isActive;
}

void PostProcessSystem::OnUpdate(float deltaTime) {
    if (!component || !component->currentState) return;
    State& state = *component->currentState;
    // Tested before the time is added, so the frame that crosses the end still writes. From 0.32,
    // a step of 0.02 gives 0.34, the ratio is clamped to 1 and the target is met exactly; the next
    // frame returns here.
    if (state.time > State::DURATION) return;
    state.time += deltaTime;
    const float ratio = std::clamp(state.time / State::DURATION, 0.0f, 1.0f);
    if (state.runtimeDOF && state.thisDOF) {
        const float from = state.initialDOF_FocusDistance;
        state.runtimeDOF->focusDistance = from + ratio * (state.thisDOF->focusDistance - from);
    }
    if (state.runtimeColorGrading && state.thisColorGrading) {
        const Color from = state.initialColorGrading_Color;
        state.runtimeColorGrading->colorFilter = from + (state.thisColorGrading->colorFilter - from) * ratio;
    }
}

}  // namespace Kelvane
