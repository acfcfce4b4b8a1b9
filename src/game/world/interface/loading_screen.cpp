/*
 * Covers the screen and takes all input from Awake on, until `OnGameStart` sets off a single fade,
 * after which the object switches itself off.
 */
#include "game/world/interface/loading_screen.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/world/interface/game_version.h"

namespace Kelvane {

void LoadingScreen::Describe(Fields& fields) {
    fields("gameVersionInfo", gameVersionInfo);
    fields("gameManager", gameManager);
    fields("versionText", versionText);
    fields("fadeDuration", fadeDuration);
}

void LoadingScreen::Awake() {
    canvasGroup = Object().GetBehaviour<CanvasGroup>();
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (versionText && gameVersionInfo) versionText->text = gameVersionInfo->VersionDisplayName;
    // The handler captures this object, so its ID is kept for OnDestroy to remove it.
    if (gameManager) gameStartHandler = gameManager->OnGameStart.Add([this] { OnGameStart(); });
}

void LoadingScreen::OnDestroy() {
    if (gameManager) gameManager->OnGameStart.Remove(gameStartHandler);
}

void LoadingScreen::OnGameStart() {
    // Unsubscribes first, so that a later game start cannot begin a second fade.
    if (gameManager) gameManager->OnGameStart.Remove(gameStartHandler);
    gameStartHandler = HandlerId::None;
    StartRoutine(FadeOut());
}

Routine LoadingScreen::FadeOut() {
    // A duration of 0 skips the loop and so never divides by it. At 0.25 of 0.5 seconds alpha is
    // 0.5.
    for (float t = 0; t < fadeDuration; t += Time::DeltaTime()) {
        if (canvasGroup) canvasGroup->alpha = 1 - std::clamp(t / fadeDuration, 0.0f, 1.0f);
        co_await NextFrame{};
    }
    // The last frame of the loop stops short of the end, so the final state is set here.
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    Object().SetActive(false);
}

}  // namespace Kelvane
