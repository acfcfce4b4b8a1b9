/*
 * Keeps a row of resource counters in step with the counts it is told. ResCountUISystem holds one
 * row component, finds or spawns the panel for a kind and passes the count on through the event
 * bus. ResCountPanelSystem answers by setting the icon, writing the number and starting a beat,
 * which its OnUpdate then advances. The two systems meet only in the panel components, and a panel
 * has to go through its spawn reset before it is initialized, because the reset wipes its item.
 */
#include "game/economy/inventory/resource_counters.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/resource_items.h"
#include "utility/generic/number_display_utility.h"

namespace Kelvane {

void ResCountUIComponent::Describe(Fields& fields) {
    fields("panelTemplate", panelTemplate);
    fields("panelParent", panelParent);
    fields("flyingIconTargetPos", flyingIconTargetPos);
    fields("maxPanelCount", maxPanelCount);
    fields("coinItem", coinItem);
    fields("coinPanelEC", coinPanelEC);
}

// Destroys what hangs under panelParent and forgets the panels. The fixed coin panel must
// therefore sit outside panelParent, or it would go too before SetupCoinPanel reaches it.
void ResCountUIComponent::ResetRuntimeData() {
    if (panelParent) {
        Transform& parent = panelParent->GetTransform();
        for (int i = parent.ChildCount(); i-- > 0;) parent.Child(i).Object().Destroy();
    }
    panels.clear();
    coinPanel = nullptr;
}

void ResCountPanelComponent::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
    fields("beatCurve", beatCurve);
}

void ResCountPanelComponent::ResetRuntimeData() {
    if (countText) countText->text = "0";
    item = nullptr;
    currentAnimationState.Clear();
}

namespace {

namespace NumberDisplayUtility = Morvik::GenericUti::NumberDisplayUtility;

}  // namespace

// The scale of a step follows the time before it, so the first frame of a beat shows the curve's start; the end
// always returns the panel to its own size.
class ResCountPanelSystem::AnimationState_Beat final : public PanelState {
public:
    AnimationState_Beat(ResCountPanelComponent& counter, Action onDone) : panel(counter), done(std::move(onDone)) {}

    void Update(float deltaTime) override {
        Transform& transform = *panel.owner->transform;
        transform.SetLocalScale(panel.beatCurve.Evaluate(time / BEAT_DURATION));
        // With frames of 0.1 s the curve is read at 0, 0.4 and 0.8; the third step caps the time
        // at 0.25 and ends the beat.
        time = std::min(time + deltaTime, BEAT_DURATION);
        if (isDone || time < BEAT_DURATION) return;
        isDone = true;
        transform.SetLocalScale(1);
        // Comes last because the callback clears the animation holding this state, so no member is
        // used after it.
        if (done) done();
    }

private:
    ResCountPanelComponent& panel;
    Action done;
    float time = 0;
    bool isDone = false;
};

void ResCountUISystem::SetupEvents() {
    KeepFirst<ResCountUIComponent>(component, [this](ResCountUIComponent& row) {
        // The reset must come first: it empties the list that SetupCoinPanel adds to.
        row.ResetRuntimeData();
        SetupCoinPanel(row);
    });
    gameEvent->OnSpawnAndUpdateResCountPanel.Add(this, &ResCountUISystem::SpawnAndUpdatePanel);
    gameEvent->GetResCountFlyingIconTargetPos.Provide(this, &ResCountUISystem::GetFlyingIconTargetPos);
}

void ResCountUISystem::SetupCoinPanel(ResCountUIComponent& row) {
    if (!row.coinPanelEC) return;
    Entity& entity = row.coinPanelEC->ToEntity();
    gameEvent->OnSpawnedEntity(entity);
    row.coinPanel = entity.GetComponent<ResCountPanelComponent>();
    if (!row.coinPanel) return;
    // Follows the spawn event, whose handler resets the panel to no item. With coinItem set and
    // the panel listed, SpawnAndUpdatePanel finds it for coins instead of spawning a second one.
    gameEvent->OnInitializeResCountPanel(*row.coinPanel, row.coinItem);
    row.panels.push_back(row.coinPanel);
}

// A kind already shown keeps its place in the row; only a newly spawned panel goes to the front,
// so the order is that of spawning, not of the latest change. Without a row, or if no panel can be
// spawned, the count is dropped.
void ResCountUISystem::SpawnAndUpdatePanel(ResItem* item, int count) {
    if (!component) return;
    auto& panels = component->panels;
    const auto shown = std::ranges::find_if(panels, [item](const auto& panel) { return panel->item == item; });
    ResCountPanelComponent* panel = shown != panels.end() ? shown->Get() : nullptr;
    if (!panel) {
        panel = SpawnPanel(*component, item);
        if (!panel) return;
        AddToPanels(*panel, panels);
        RemoveExtraPanels(panels, component->maxPanelCount);
    }
    gameEvent->OnUpdateResCountPanel(*panel, count);
}

ResCountPanelComponent* ResCountUISystem::SpawnPanel(ResCountUIComponent& row, ResItem* item) {
    Entity* entity = gameEvent->OnSpawnEntityFromPool(row.panelTemplate);
    if (!entity) return nullptr;
    if (row.panelParent) entity->transform->SetParent(&row.panelParent->GetTransform(), false);
    auto* panel = entity->GetComponent<ResCountPanelComponent>();
    gameEvent->OnSpawnedEntity(*entity);
    if (panel) gameEvent->OnInitializeResCountPanel(*panel, item);
    return panel;
}

void ResCountUISystem::AddToPanels(ResCountPanelComponent& panel, std::vector<Ref<ResCountPanelComponent>>& panels) {
    panels.insert(panels.begin(), &panel);
    panel.owner->sceneObject->SetSiblingIndex(0);
}

// The coin panel never counts against the limit; the oldest of the others goes back to the pool.
void ResCountUISystem::RemoveExtraPanels(std::vector<Ref<ResCountPanelComponent>>& panels, int maxCount) {
    const ResCountPanelComponent* coin = component->coinPanel.Get();
    const auto others = std::ranges::count_if(panels, [coin](const auto& panel) { return panel.Get() != coin; });
    if (others <= maxCount) return;
    // With a limit of 3 and the panels D, C, B, A, coin, the search runs from the back, passes the
    // coin panel and stops at A.
    const auto oldest = std::find_if(panels.rbegin(), panels.rend(), [coin](const auto& p) { return p.Get() != coin; });
    ResCountPanelComponent& removed = **oldest;
    // A reverse iterator's base lies one element further on, so the next one's base is the found
    // element itself. The reference above is taken first, as erasing invalidates the iterator.
    panels.erase(std::next(oldest).base());
    removed.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*removed.owner);
}

RectTransform* ResCountUISystem::GetFlyingIconTargetPos() {
    return component ? component->flyingIconTargetPos.Get() : nullptr;
}

void ResCountPanelSystem::SetupEvents() {
    OnSpawned<ResCountPanelComponent>([](ResCountPanelComponent& panel) { panel.ResetRuntimeData(); });
    gameEvent->OnUpdateResCountPanel.Add(this, &ResCountPanelSystem::UpdatePanel);
    gameEvent->OnInitializeResCountPanel.Add(
        [](ResCountPanelComponent& panel, ResItem* item) { InitializePanel(panel, item); });
}

void ResCountPanelSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResCountPanelComponentGroup>(
        [deltaTime](auto& group) { group.data1->currentAnimationState.Update(deltaTime); });
}

// Starts a beat for every call, even if the number is the same as before.
void ResCountPanelSystem::UpdatePanel(ResCountPanelComponent& panel, int count) {
    if (panel.countText) panel.countText->text = NumberDisplayUtility::Shorten(count, true);
    panel.currentAnimationState.Start<AnimationState_Beat>(panel, [&panel] { panel.currentAnimationState.Clear(); });
}

void ResCountPanelSystem::InitializePanel(ResCountPanelComponent& panel, ResItem* item) {
    panel.item = item;
    if (panel.iconImage) panel.iconImage->sprite = item ? item->icon : nullptr;
}

}  // namespace Kelvane
