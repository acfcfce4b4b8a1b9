// Pop-ups: short floating panels on the interface canvas, with an icon and a coloured title (and, for the special
// kinds, an upper line), that fade, scale and rise along designer curves and then go back to the pool.
#pragma once

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/world/pop_up_parameters.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

/// On the pop-up canvas; its owner's transform is the parent of every panel.
class PopUpUIComponent final : public IComponent {
public:
    /// Seconds that must pass between two special pop-ups.
    static constexpr float COOLDOWN_DURATION = 0.1f;

    void Describe(Fields& fields) override;
    /// Also destroys whatever was authored under the canvas.
    void ResetRuntimeData();

    Template<EntityComponent> panelTemplate;
    Template<EntityComponent> panelTemplate_Calm;
    Template<EntityComponent> panelTemplate_Special;
    Template<EntityComponent> panelTemplate_Message;
    Template<EntityComponent> panelTemplate_Success;

    /// Scaled game time, in seconds.
    float lastSpecialPopUpSpawnedTime = 0;
};

/// One panel of the default or the calm kind; the curves run over the animation's time from 0 to 1.
class PopUpPanelComponent : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        isShow = false;
        animationTime = 0;
        spawnPos = Vec2(0);
    }

    Ref<Engine::Image> iconImage;
    Ref<Engine::Label> titleText;
    Ref<Engine::CanvasGroup> canvasGroup;
    /// Seconds.
    float animationDuration = 1.66f;
    Curve animationOpacityCurve;
    /// Uniform.
    Curve animationScaleCurve;
    /// Canvas units of the rise at a curve value of 1.
    float animationIncrementPosY = 32;
    /// The share of the rise.
    Curve animationIncrementPosYCurve;

    /// The animation is running.
    bool isShow = false;
    /// Seconds since the panel was shown.
    float animationTime = 0;
    /// As requested, in canvas units.
    Vec2 spawnPos{0};
};

/// One panel of the special, message or success kind.
class PopUpPanelComponent_Special final : public PopUpPanelComponent {
public:
    void Describe(Fields& fields) override;

    Ref<Engine::Label> upperText;
};

class PopUpPanelComponentGroup final : public ComponentGroup<PopUpPanelComponentGroup, PopUpPanelComponent> {};
class PopUpPanelComponentGroup_Special final
    : public ComponentGroup<PopUpPanelComponentGroup_Special, PopUpPanelComponent_Special> {};

/// Spawns the panel of the requested kind under the pop-up canvas and hands it the request.
class PopUpUISystem final : public AGameSystem {
public:
    using PopUpParameter = Kelvane::PopUpParameter;
    using PopUpParameter_Special = Kelvane::PopUpParameter_Special;

    void SetupEvents() override;

    /// The request's position is in screen pixels from the screen's centre, as a point of the world is seen.
    void SpawnPopUpPanel_Default(const PopUpParameter& parameter);
    void SpawnPopUpPanel_Calm(const PopUpParameter& parameter);
    /// At most one each `COOLDOWN_DURATION`.
    void SpawnPopUpPanel_Special(const PopUpParameter_Special& parameter);
    void SpawnPopUpPanel_Message(const PopUpParameter_Special& parameter);
    void SpawnPopUpPanel_Success(const PopUpParameter_Special& parameter);

    Ref<PopUpUIComponent> component;

private:
    Entity* Spawn(const Template<EntityComponent>& panelTemplate);
    void SpawnPlain(const Template<EntityComponent>& panelTemplate, const PopUpParameter& parameter);
    void SpawnSpecial(const Template<EntityComponent>& panelTemplate, const PopUpParameter_Special& parameter);
};

/// Fills each panel and plays its fade, scale and rise, then sends it back to the pool.
class PopUpPanelSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void ShowPopUpPanel(PopUpPanelComponent& panel, const PopUpParameter& parameter);
    void ShowPopUpPanel_Special(PopUpPanelComponent_Special& panel, const PopUpParameter_Special& parameter);

private:
    static void Apply(PopUpPanelComponent& panel, float ratio);
    void Animate(PopUpPanelComponent& panel, float deltaTime);
};

}  // namespace Kelvane
