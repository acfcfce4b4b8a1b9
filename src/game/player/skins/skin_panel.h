// The skin panel: one button per skin, locked ones greyed, a large preview of the chosen one and the level that
// unlocks a locked one. Closing the panel puts the chosen skin on; a badge announces skins that a level-up unlocked.
#pragma once

#include <string>
#include <vector>

#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

class PlayerSkin;
class PlayerSkinList;

/// One skin's button.
class PlayerSkinButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<CanvasGroup> iconCanvasGroup;
    Ref<Engine::Button> button;
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    Ref<SceneObject> redBadge;
    /// Shown while the skin is selected.
    std::vector<Ref<SceneObject>> selectedEffects;
};

class PlayerSkinUIComponent final : public IComponent {
public:
    /// A built button and its skin.
    struct ButtonProperties {
        ButtonProperties(PlayerSkinButton& button, PlayerSkin* skin, bool isSelected, bool isUnlocked)
            : Button(&button), Skin(skin), IsSelected(isSelected), IsUnlocked(isUnlocked) {}

        Ref<PlayerSkinButton> Button;
        PlayerSkin* Skin = nullptr;
        bool IsSelected = false;
        bool IsUnlocked = false;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        currentSkinButtons.clear();
        newUnlockedSkinIDs.clear();
    }

    /// Shown in list order.
    PlayerSkinList* skinList = nullptr;
    /// Sorted in front while open.
    Ref<Canvas> canvas;
    /// Opens the panel.
    Ref<Engine::Button> showButton;
    Ref<SceneObject> showButtonRedBadge;
    /// The worn skin's icon on the show button.
    Ref<Image> inGameSkinIconImage;
    /// Interactive and blocking only while open.
    Ref<CanvasGroup> panelCanvasGroup;
    /// Bool "boo_show"; states "selected" and "selected_failed" on layer 1.
    Ref<Animator> animator;
    /// Each closes the panel.
    std::vector<Ref<Engine::Button>> closeButtons;
    Ref<Image> skinPreviewImage;
    /// The level that unlocks a locked skin.
    Ref<Label> lockedDescText;
    Template<PlayerSkinButton> skinButtonTemplate;
    Ref<RectTransform> skinButtonsParent;

    /// The buttons built for the open panel.
    std::vector<ButtonProperties> currentSkinButtons;
    /// Skins unlocked since the panel was last closed.
    std::vector<std::string> newUnlockedSkinIDs;
};

/// The skin panel: choosing an unlocked skin selects it and saves the choice at once; closing the panel puts the
/// selected skin on. Serves the first panel spawned.
class PlayerSkinUISystem final : public AGameSystem {
public:
    using ButtonProperties = PlayerSkinUIComponent::ButtonProperties;

    /// Shown for a locked skin, with the level that unlocks it counted from 1.
    static constexpr const char* LOCKED_TEXT = "LEVEL {0}";

    void Load(GameData& gameData) override;
    void SetupEvents() override;

private:
    void Setup(PlayerSkinUIComponent& panel);
    std::vector<std::string> UnlockedSkinIDs() const;
    void Open();
    void Close(bool clicked);
    void SetOpen(bool open);
    void BuildButtons();
    void Select(ButtonProperties& entry, const std::vector<std::string>& unlocked, bool animate);
    void OnSkinButtonClicked(PlayerSkinButton& button);
    void ShowLocked(const PlayerSkin& skin);
    void TryShowRedBadge(int newLevel);

    GameData::PlayerSkinData* record = nullptr;
    Ref<PlayerSkinUIComponent> panel;
};

}  // namespace Kelvane
