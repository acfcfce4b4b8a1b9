/*
 * Drives the panel from the count of map items the player holds. Count changes arrive through
 * `OnTryUpdateDungeonMapCount` and update the button's text and badge, while opening the panel
 * asks for the count afresh. With too few pieces it only shows which are missing; with enough it
 * plays the merge, locks the buttons, and after a delay closes itself and raises
 * `OnSpawnDungeonEntranceFromAny`, which DungeonEntranceSpawnerSystem answers. The private steps
 * use `component` without a test, so their callers check it first.
 */
#include "game/world/dungeons/dungeon_map_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/player/player.h"
#include "game/world/interface/ui_coordinator.h"
#include "game/world/maps.h"

namespace Kelvane {

void DungeonMapUIComponent::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("dungeonMapItem", dungeonMapItem);
    fields("dungeonList", dungeonList);
    fields("showButton", showButton);
    fields("countText", countText);
    fields("showButtonRedBadge", showButtonRedBadge);
    fields("panelAnimator", panelAnimator);
    fields("panelCanvasGroup", panelCanvasGroup);
    fields("closeButtons", closeButtons);
    fields("mapImages", mapImages);
    fields("panelDescText", panelDescText);
    fields("beforeAllFoundText", beforeAllFoundText);
    fields("afterAllFoundText", afterAllFoundText);
}

namespace {

constexpr Color FOUND_COLOR{1, 1, 1, 1};
constexpr Color MISSING_COLOR{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void DungeonMapUISystem::SetupEvents() {
    KeepFirst<DungeonMapUIComponent>(component, [this](DungeonMapUIComponent& panel) { Setup(panel); });
    gameEvent->OnTryUpdateDungeonMapCount.Add(this, &DungeonMapUISystem::TryUpdateShowButtonCountText);
}

void DungeonMapUISystem::Setup(DungeonMapUIComponent& panel) {
    panel.ResetRuntimeData();
    if (panel.showButton) panel.showButton->onClick.Set([this] { ClickShowButton(); });
    for (const Ref<Button>& close : panel.closeButtons) {
        if (close) close->onClick.Set([this] { ClickCloseButton(); });
    }
    if (panel.showButtonRedBadge) panel.showButtonRedBadge->SetActive(false);
}

void DungeonMapUISystem::StartGame() {
    if (!component) return;
    // `GetCurrentMapGroupID` is tested before the call because it may have no one to answer it.
    if (gameEvent->GetCurrentMapGroupID && component->dungeonList && component->showButton) {
        const std::string current = gameEvent->GetCurrentMapGroupID();
        const std::vector<Map*>& dungeons = component->dungeonList->list;
        // A map group counts as a dungeon when its ID equals that of a map in the list. Null
        // entries are passed over.
        if (std::ranges::any_of(dungeons, [&](const Map* map) { return map && map->id == current; }))
            component->showButton->Object().SetActive(false);
    }
    ShowCount(Count(), true);
}

int DungeonMapUISystem::Count() const {
    PlayerComponent* player = gameEvent->GetPlayer();
    auto* collector = player ? player->owner->GetComponent<ResCollectorComponent>() : nullptr;
    if (!collector || !component) return 0;
    return gameEvent->GetCollectorResCount(*collector, component->dungeonMapItem);
}

// With four images, three pieces give "3/4" and no badge, and five give "5/4" with the badge,
// since the count is not capped.
void DungeonMapUISystem::ShowCount(int count, bool reevaluateBadge) {
    const int needed = static_cast<int>(component->mapImages.size());
    if (component->countText) component->countText->text = fmt::format("{}/{}", count, needed);
    if (reevaluateBadge && component->showButtonRedBadge) component->showButtonRedBadge->SetActive(count >= needed);
}

void DungeonMapUISystem::TryUpdateShowButtonCountText(ResItem* item, int count) {
    // Other items are ignored. The count comes with the event, so the collector is not asked
    // again.
    if (component && item == component->dungeonMapItem) ShowCount(count, true);
}

void DungeonMapUISystem::ClickShowButton() {
    if (!component || !component->isInteractable) return;
    OpenPanel();
    gameEvent->OnPlaySFXClick();
}

void DungeonMapUISystem::ClickCloseButton() {
    if (!component || !component->isInteractable) return;
    ClosePanel();
    gameEvent->OnPlaySFXClick();
}

void DungeonMapUISystem::OpenPanel() {
    DungeonMapUIComponent& panel = *component;
    if (panel.canvas) panel.canvas->sortOrder = UICoordinatorComponent::FRONT_SORT_ORDER;
    panel.isShowing = true;
    if (panel.panelAnimator) panel.panelAnimator->SetBool(DungeonMapUIComponent::Parameter_Show, true);
    if (panel.panelCanvasGroup) {
        panel.panelCanvasGroup->interactable = true;
        panel.panelCanvasGroup->blocksRaycasts = true;
    }
    const int count = Count();
    for (size_t i = 0; i < panel.mapImages.size(); ++i) {
        // Pieces are not told apart: holding two of four colours the first two images, whichever
        // pieces they were.
        if (panel.mapImages[i]) panel.mapImages[i]->color = static_cast<int>(i) < count ? FOUND_COLOR : MISSING_COLOR;
    }
    // Opening the panel counts as having seen the badge; it returns with the next ShowCount that
    // finds enough pieces.
    if (panel.showButtonRedBadge) panel.showButtonRedBadge->SetActive(false);
    if (count < static_cast<int>(panel.mapImages.size())) {
        if (panel.panelDescText) panel.panelDescText->text = panel.beforeAllFoundText;
        // Takes the layer out of the merge state that an earlier opening may have left it in.
        if (panel.panelAnimator)
            panel.panelAnimator->Play(DungeonMapUIComponent::Animation_None, DungeonMapUIComponent::ANIMATION_LAYER, 0);
        return;
    }
    MergePieces();
}

// Clicks wait for the merge, after which the panel closes by itself and the entrance opens.
void DungeonMapUISystem::MergePieces() {
    DungeonMapUIComponent& panel = *component;
    if (panel.panelDescText) panel.panelDescText->text = panel.afterAllFoundText;
    if (panel.panelAnimator)
        panel.panelAnimator->Play(DungeonMapUIComponent::Animation_Merge, DungeonMapUIComponent::ANIMATION_LAYER, 0);
    // Has to be set before the wait: both click handlers test it, so the panel can be neither
    // closed nor opened a second time until the delayed call sets it back.
    panel.isInteractable = false;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(DungeonMapUIComponent::DELAY_HIDE_UI_AFTER_SPAWN, [this] {
        // The panel may be gone after the wait, for instance with its scene. Then the request for
        // an entrance is dropped as well.
        if (!component) return;
        component->isInteractable = true;
        // Called directly and not through ClickCloseButton, so no click is heard.
        ClosePanel();
        gameEvent->OnSpawnDungeonEntranceFromAny();
    }));
}

void DungeonMapUISystem::ClosePanel() {
    DungeonMapUIComponent& panel = *component;
    if (panel.canvas) panel.canvas->sortOrder = UICoordinatorComponent::DEFAULT_SORT_ORDER;
    panel.isShowing = false;
    if (panel.panelAnimator) panel.panelAnimator->SetBool(DungeonMapUIComponent::Parameter_Show, false);
    // Input is cut at once, so the panel takes no clicks while the animator is still hiding it.
    if (panel.panelCanvasGroup) {
        panel.panelCanvasGroup->interactable = false;
        panel.panelCanvasGroup->blocksRaycasts = false;
    }
}

}  // namespace Kelvane
