// The loading screen: it covers the start with the version text and fades out once the game has started.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Engine {
class CanvasGroup;
class Label;
}  // namespace Engine

namespace Kelvane {

class GameManager;
class GameVersionInfo;

class LoadingScreen final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    GameVersionInfo* gameVersionInfo = nullptr;
    /// Tells when the game has started.
    Ref<GameManager> gameManager;
    Ref<Engine::Label> versionText;
    /// Seconds.
    float fadeDuration = 0.5f;

    /// Its own, taken when it wakes.
    Ref<Engine::CanvasGroup> canvasGroup;

private:
    void OnGameStart();
    Routine FadeOut();

    HandlerId gameStartHandler = HandlerId::None;
};

}  // namespace Kelvane
