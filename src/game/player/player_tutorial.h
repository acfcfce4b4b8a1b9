// The first-run tutorial: a dialogue and a swipe-to-move hint, both ended by the first move, which the save
// record `tutorial` remembers.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Engine {
class Animator;
}

namespace Kelvane {

/// The hint. It shows by being activated, and fades through its animator before it destroys itself.
class SwipeToMoveCanvas final : public Behaviour {
public:
    /// The animator bool that shows the hint.
    static int Parameter_Show();

    void Awake() override;
    /// Nothing calls it: the hint shows by being activated.
    void ShowUI();
    /// Fades the hint out, then destroys it.
    void HideUI();

    /// Taken from its own object when it wakes.
    Ref<Animator> animator;
};

class PlayerTutorialComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() { hasSwipedToMove = false; }

    /// Shown at start until the first move.
    Ref<SceneObject> firstDialogueCanvas;
    /// Its object starts inactive.
    Ref<SwipeToMoveCanvas> swipeToMoveCanvas;

    /// Taken from the save after the reset.
    bool hasSwipedToMove = false;
};

/// Runs the first player's tutorial: the dialogue at start, the hint 3 s later, both gone at the first move after
/// the hint has shown.
class PlayerTutorialSystem final : public AGameSystem {
public:
    static constexpr float HINT_DELAY = 3;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;

    void LoadToComponent(PlayerTutorialComponent& tutorial) const;

    GameData::TutorialData* saveData = nullptr;
    Ref<PlayerTutorialComponent> component;

private:
    void SetHasSwipedToMove();
    void ShowHintLater();
};

}  // namespace Kelvane
