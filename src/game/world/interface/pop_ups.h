// Pop-ups: short floating panels on the interface canvas, with an icon and a coloured title (and, for the special
// kinds, an upper line), that fade, scale and rise along designer curves and then go back to the pool.
#pragma once

#include "framework/ecs/component_group.h"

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

}  // namespace Kelvane
