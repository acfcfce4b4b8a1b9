// The bag: a panel, opened and closed by buttons, that lists every resource the player owns, padded with empty
// slots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "game/economy/inventory/inventory.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

/// One slot of the bag.
class BagItemPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Image> iconImage;
    Ref<Label> countText;
};

/// The bag panel; one a game.
class BagUIComponent final : public IComponent {
public:
    /// The bool that shows the panel.
    static constexpr std::string_view Parameter_Show = "boo_show";

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// Sorted above the rest of the interface while the bag is open.
    Ref<Canvas> canvas;
    std::vector<Ref<Button>> showButtons;
    std::vector<Ref<Button>> hideButtons;
    Ref<Animator> panelAnimator;
    /// Takes the pointer only while the bag is open.
    Ref<CanvasGroup> panelCanvasGroup;
    Template<BagItemPanel> itemPanelTemplate;
    Ref<RectTransform> itemsParent;
    /// The icon of an empty slot.
    Sprite* noneSprite = nullptr;
    /// Slots shown at least; more owned kinds give more.
    int minItemPanelCount = 12;
    /// Kinds never listed.
    std::vector<ResItem*> excludedItems;
};

/// Opens and closes the bag by its buttons, and fills it afresh at each opening.
class BagUISystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void StartGame() override;

    static BagItemPanel& CreateItemPanel(const Template<BagItemPanel>& itemTemplate, RectTransform& parent,
                                         const Sprite* icon, const std::string& count);

private:
    void Setup(BagUIComponent& bag);
    void ShowPanel();
    void HidePanel();
    void SetOpen(bool open);
    std::vector<ResCollectorComponent::ResRuntime> GetPlayerResItems();
    void CreateItemPanels(const std::vector<ResCollectorComponent::ResRuntime>& entries);

    Ref<BagUIComponent> component;
};

}  // namespace Kelvane
