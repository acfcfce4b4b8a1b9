// The dungeon-map panel: its button counts the map pieces held out of those needed, and once all are held, opening
// the panel merges them and opens a dungeon entrance.
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

class DungeonList;
class ResItem;

class DungeonMapUIComponent final : public IComponent {
public:
    /// Seconds of the merge, after which the panel closes and an entrance opens.
    static constexpr float DELAY_HIDE_UI_AFTER_SPAWN = 2.0f;
    static constexpr const char* Parameter_Show = "boo_show";
    /// Both states are played on `ANIMATION_LAYER` from its start.
    static constexpr const char* Animation_Merge = "merge";
    static constexpr const char* Animation_None = "none";
    static constexpr int ANIMATION_LAYER = 1;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        isShowing = false;
        isInteractable = true;
    }

    /// Sorted in front while the panel is open.
    Ref<Engine::Canvas> canvas;
    /// What counts as a piece.
    ResItem* dungeonMapItem = nullptr;
    /// Tells whether the current map group is a dungeon, where the panel is not offered.
    DungeonList* dungeonList = nullptr;
    Ref<Engine::Button> showButton;
    /// The count on the button.
    Ref<Engine::Label> countText;
    /// Shown while all pieces are held and the panel has not been opened since.
    Ref<SceneObject> showButtonRedBadge;
    Ref<Engine::Animator> panelAnimator;
    Ref<Engine::CanvasGroup> panelCanvasGroup;
    std::vector<Ref<Engine::Button>> closeButtons;
    /// One a piece: their number is the number of pieces needed.
    std::vector<Ref<Engine::Image>> mapImages;
    Ref<Engine::Label> panelDescText;
    std::string beforeAllFoundText = "COLLECT 4 MAPS TO THE<br><size=150%><color=green>DUNGEON";
    std::string afterAllFoundText = "GO AND FINISH<br><size=150%><color=green>DUNGEON";

    bool isShowing = false;
    /// False during the merge, which ignores clicks.
    bool isInteractable = true;
};

/// Counts the pieces on the panel's button, and opens and closes the panel; a full panel asks for an entrance.
class DungeonMapUISystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void StartGame() override;

    void TryUpdateShowButtonCountText(ResItem* item, int count);
    void ClickShowButton();
    void ClickCloseButton();

    Ref<DungeonMapUIComponent> component;

private:
    void Setup(DungeonMapUIComponent& panel);
    /// The player's pieces; 0 when any of the way there is missing.
    int Count() const;
    void ShowCount(int count, bool reevaluateBadge);
    void OpenPanel();
    void ClosePanel();
    void MergePieces();
};

}  // namespace Kelvane
