// The resource counters of the interface: a fixed coin panel and a few panels of the kinds counted last, each with
// an icon and a count that beats when it changes. The row is also where flying reward icons land.
#pragma once

#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/panel_animation.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

/// The counter row; one a game.
class ResCountUIComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// One counter panel.
    Template<EntityComponent> panelTemplate;
    /// The layout parent of the spawned panels.
    Ref<RectTransform> panelParent;
    Ref<RectTransform> flyingIconTargetPos;
    /// Panels besides the coin panel.
    int maxPanelCount = 3;
    ResItem* coinItem = nullptr;
    /// The fixed coin panel, placed in the scene.
    Ref<EntityComponent> coinPanelEC;

    /// Newest first; the coin panel among them.
    std::vector<Ref<ResCountPanelComponent>> panels;
    Ref<ResCountPanelComponent> coinPanel;
};

class ResCountUIComponentGroup final : public ComponentGroup<ResCountUIComponentGroup, ResCountUIComponent> {};

class ResCountPanelComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    Ref<Image> iconImage;
    Ref<Label> countText;
    /// The scale factor of the owner over the beat's normalised time.
    Curve beatCurve;

    ResItem* item = nullptr;
    /// The running beat; empty while idle.
    PanelAnimation currentAnimationState;
};

class ResCountPanelComponentGroup final : public ComponentGroup<ResCountPanelComponentGroup, ResCountPanelComponent> {};

/// Keeps the counter row: the coin panel always, and a panel for each of the kinds counted last, newest first.
class ResCountUISystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void SetupCoinPanel(ResCountUIComponent& row);
    void SpawnAndUpdatePanel(ResItem* item, int count);
    ResCountPanelComponent* SpawnPanel(ResCountUIComponent& row, ResItem* item);
    static void AddToPanels(ResCountPanelComponent& panel, std::vector<Ref<ResCountPanelComponent>>& panels);
    void RemoveExtraPanels(std::vector<Ref<ResCountPanelComponent>>& panels, int maxCount);
    RectTransform* GetFlyingIconTargetPos();

    Ref<ResCountUIComponent> component;
};

/// Shows a panel's item and count, and beats the panel each time its count changes.
class ResCountPanelSystem final : public AGameSystem, public IUpdateSystem {
public:
    /// A beat lasts this long, in seconds.
    static constexpr float BEAT_DURATION = 0.25f;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    /// Scales the panel along its beat curve.
    class AnimationState_Beat;

    void UpdatePanel(ResCountPanelComponent& panel, int count);
    static void InitializePanel(ResCountPanelComponent& panel, ResItem* item);
};

}  // namespace Kelvane
