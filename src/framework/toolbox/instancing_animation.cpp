/*
 * Answers two requests from the bus: one writes a renderer's time property, the other shows one
 * renderer of a list and then writes its time.
 */
#include "framework/toolbox/instancing_animation.h"

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

namespace Zentho {

void InstancingAnimationSystem::SetupEvents() {
    gameEvent->onUpdateInstancingDeltaTime.Add([this](MeshRenderer* renderer) { UpdateDeltaTime(renderer); });
    gameEvent->onPlayInstancingAnimation.Add(
        [this](const std::vector<MeshRenderer*>& renderers, int index) { Play(renderers, index); });
}

void InstancingAnimationSystem::UpdateDeltaTime(MeshRenderer* renderer) {
    if (!renderer) return;
    const Engine::Scene* scene = renderer->Object().GetScene();
    // The subtraction is done in double and only the result is narrowed, which keeps small steps
    // exact when the clock is large. Without a scene the clock's own value is used.
    const float sinceLoad = static_cast<float>(Time::Now() - (scene ? scene->loadTime : 0.0));
    materialBlock.Set(DELTA_TIME_PROPERTY, sinceLoad);
    renderer->properties.Set(DELTA_TIME_PROPERTY, sinceLoad);
}

void InstancingAnimationSystem::Play(const std::vector<MeshRenderer*>& renderers, int index) {
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i]) renderers[i]->Object().SetActive(static_cast<int>(i) == index);
    }
    // For three renderers, -1 and 3 both end here without an access; a null entry at a valid index
    // is caught by the callee.
    if (index >= 0 && static_cast<size_t>(index) < renderers.size()) UpdateDeltaTime(renderers[index]);
}

}  // namespace Zentho
