/*
 * Wires the bag's buttons when its component spawns, closes the panel at game start and rebuilds
 * the slots from the player's resources at each opening. The slots are a snapshot: what is gained
 * or spent while the bag is open shows only at the next opening. `ShowPanel` and `HidePanel` check
 * that a bag exists, and the helpers they call rely on that.
 */
#include "game/economy/inventory/bag.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/resource_items.h"
#include "game/player/player.h"

namespace Kelvane {

void BagItemPanel::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
}

void BagUIComponent::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("showButtons", showButtons);
    fields("hideButtons", hideButtons);
    fields("panelAnimator", panelAnimator);
    fields("panelCanvasGroup", panelCanvasGroup);
    fields("itemPanelTemplate", itemPanelTemplate);
    fields("itemsParent", itemsParent);
    fields("noneSprite", noneSprite);
    fields("minItemPanelCount", minItemPanelCount);
    fields("excludedItems", excludedItems);
}

void BagUISystem::SetupEvents() {
    KeepFirst<BagUIComponent>(component, [this](BagUIComponent& bag) {
        bag.ResetRuntimeData();
        Setup(bag);
    });
}

// Closing at start also plays the click once, as every close does.
void BagUISystem::StartGame() {
    HidePanel();
}

void BagUISystem::Setup(BagUIComponent& bag) {
    for (const auto& button : bag.showButtons) {
        if (!button) continue;
        // Clearing first keeps a repeated setup from making one press open the bag twice. It also
        // drops any listener added to the button elsewhere, so others must be added after this.
        button->onClick.Clear();
        button->onClick.Add([this] { ShowPanel(); });
    }
    for (const auto& button : bag.hideButtons) {
        if (!button) continue;
        button->onClick.Clear();
        button->onClick.Add([this] { HidePanel(); });
    }
}

void BagUISystem::ShowPanel() {
    if (!component) return;
    SetOpen(true);
    CreateItemPanels(GetPlayerResItems());
    gameEvent->OnPlaySFXClick();
}

void BagUISystem::HidePanel() {
    if (!component) return;
    SetOpen(false);
    gameEvent->OnPlaySFXClick();
}

// Expects `component` to be set, while each of its parts may be absent. Closing leaves the slots
// in place; they are replaced at the next opening.
void BagUISystem::SetOpen(bool open) {
    if (component->canvas) component->canvas->sortOrder = open ? 1 : 0;
    if (component->panelAnimator) component->panelAnimator->SetBool(BagUIComponent::Parameter_Show, open);
    if (CanvasGroup* group = component->panelCanvasGroup.Get()) {
        group->interactable = open;
        group->blocksRaycasts = open;
    }
}

// Returns a copy, so the list stays as it was while slots are built. Without a player or a
// collector it is empty, and the bag then shows nothing but padding.
std::vector<ResCollectorComponent::ResRuntime> BagUISystem::GetPlayerResItems() {
    PlayerComponent* player = gameEvent->GetPlayer();
    if (!player || !player->owner) return {};
    const auto* collector = player->owner->GetComponent<ResCollectorComponent>();
    return collector ? collector->currentItems : std::vector<ResCollectorComponent::ResRuntime>{};
}

// Owned kinds come in the order they were first gained; empty slots pad the rest up to the minimum.
void BagUISystem::CreateItemPanels(const std::vector<ResCollectorComponent::ResRuntime>& entries) {
    if (!component->itemsParent) return;
    RectTransform& parent = *component->itemsParent;
    // Every child is removed, not just slots, so anything else placed under `itemsParent` would be
    // lost at the first opening.
    Transform& children = parent.GetTransform();
    // Destruction waits for the end of the frame; until then the old slots must not take a place in the layout.
    for (int i = children.ChildCount(); i-- > 0;) {
        children.Child(i).Object().SetActive(false);
        children.Child(i).Object().Destroy();
    }
    int created = 0;
    for (const auto& entry : entries) {
        // A kind spent down to 0 is passed over like an excluded one, and neither counts towards
        // the minimum. An entry without an item can still get a slot, with its count and no icon.
        if (entry.count <= 0 ||
            std::ranges::find(component->excludedItems, entry.item) != component->excludedItems.end())
            continue;
        CreateItemPanel(component->itemPanelTemplate, parent, entry.item ? entry.item->icon : nullptr,
                        std::to_string(entry.count));
        ++created;
    }
    // With a minimum of 12 and five entries, of which one is excluded and one stands at 0, three
    // slots are filled and nine are padding. With 14 listed kinds the loop does not run.
    for (; created < component->minItemPanelCount; ++created)
        CreateItemPanel(component->itemPanelTemplate, parent, component->noneSprite, "");
}

BagItemPanel& BagUISystem::CreateItemPanel(const Template<BagItemPanel>& itemTemplate, RectTransform& parent,
                                           const Sprite* icon, const std::string& count) {
    BagItemPanel& slot = itemTemplate.Instantiate(&parent.GetTransform());
    // Written even when `icon` is null, so that a picture set in the template does not stay in the
    // slot.
    if (slot.iconImage) slot.iconImage->sprite = icon;
    if (slot.countText) slot.countText->text = count;
    return slot;
}

}  // namespace Kelvane
