// Settings that a subtree of the interface shares: how opaque it is, and whether it takes the pointer.
#pragma once

#include "engine/animation/animation_hooks.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// A clip's opacity track fades the whole subtree through it; its colour is white at that opacity.
class CanvasGroup : public Behaviour, public AnimatedColor {
public:
    void Describe(Fields& fields) override;
    Color GetAnimatedColor() const override { return WHITE.WithAlpha(alpha); }
    void SetAnimatedColor(const Color& color) override { alpha = color.a; }

    /// Multiplies the opacity of everything below.
    float alpha = 1;
    /// Off: buttons and fields below ignore the pointer, yet still stand in its way.
    bool interactable = true;
    /// Off: the pointer passes through everything below to whatever lies under it.
    bool blocksRaycasts = true;
};

/// Cuts what is drawn below it, and what the pointer can hit there, to its rectangle. Screen canvases only.
class RectMask : public Behaviour {};

}  // namespace Engine
