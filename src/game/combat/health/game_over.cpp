/*
 * Answers the show-game-over event by activating the panel that the kept component refers to, then
 * queues the caller's action to run after that component's delay.
 */
#include "game/combat/health/game_over.h"

#include "engine/content/fields.h"
#include "framework/systems/event_invoker.h"

namespace Kelvane {

void GameOverUIShowerComponent::Describe(Fields& fields) {
    fields("gameOverUI", gameOverUI);
    fields("delayReloadDuration", delayReloadDuration);
}

void GameOverUIShowerSystem::SetupEvents() {
    KeepFirst(component);
    gameEvent->OnShowGameOverUI.Add(this, &GameOverUIShowerSystem::ShowGameOverUI);
}

// The panel stays up: the reload that follows replaces the scene.
void GameOverUIShowerSystem::ShowGameOverUI(const Action& onDone) {
    // With no component the action is not queued either; with a component but no panel it still
    // is.
    if (!component) return;
    if (component->gameOverUI) component->gameOverUI->SetActive(true);
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(component->delayReloadDuration, onDone));
}

}  // namespace Kelvane
