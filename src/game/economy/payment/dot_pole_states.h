// The states that a panel over a place in the world goes through, shared by the price panels and the signs: its body
// grows in, its pole pulses, the body shrinks away, and it waits hidden. A panel type offers `mainCanvasGroup`,
// `poleCanvasGroup`, `showScaleCurve`, `showOpacityCurve`, `showDuration`, `idleDuration` and `poleIdleOpacityCurve`.
#pragma once

#include <cmath>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "framework/panel_animation.h"

namespace Kelvane {

/// The body at a point of its show curves: 0 hidden, 1 shown.
template <class Panel>
void ShowDotPoleBodyAt(Panel& panel, float time) {
    CanvasGroup* body = panel.mainCanvasGroup;
    if (!body) return;
    body->GetTransform().SetLocalScale(panel.showScaleCurve.Evaluate(time));
    body->alpha = panel.showOpacityCurve.Evaluate(time);
}

template <class Panel>
struct DotPoleShowState final : TimedPanelState {
    DotPoleShowState(Panel& of, Action onDone) : TimedPanelState(of.showDuration, std::move(onDone)), panel(of) {
        if (of.mainCanvasGroup) of.mainCanvasGroup->GetTransform().SetLocalScale(0);
    }
    void Apply(float progress) override { ShowDotPoleBodyAt(panel, progress); }
    Panel& panel;
};

/// Pulses the pole for as long as it runs.
template <class Panel>
struct DotPoleIdleState final : PanelState {
    explicit DotPoleIdleState(Panel& of) : panel(of) {}
    void Update(float deltaTime) override {
        if (panel.idleDuration <= 0) return;
        time = std::fmod(time + deltaTime, panel.idleDuration);
        if (panel.poleCanvasGroup)
            panel.poleCanvasGroup->alpha = panel.poleIdleOpacityCurve.Evaluate(time / panel.idleDuration);
    }
    Panel& panel;
    float time = 0;
};

template <class Panel>
struct DotPoleHideState final : TimedPanelState {
    DotPoleHideState(Panel& of, Action onDone) : TimedPanelState(of.showDuration, std::move(onDone)), panel(of) {}
    void Apply(float progress) override { ShowDotPoleBodyAt(panel, 1 - progress); }
    Panel& panel;
};

template <class Panel>
struct DotPoleHiddenState final : PanelState {
    explicit DotPoleHiddenState(Panel& panel) { ShowDotPoleBodyAt(panel, 0); }
    void Update(float) override {}
};

}  // namespace Kelvane
