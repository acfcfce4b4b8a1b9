// Settings that a subtree of the interface shares: how opaque it is, and whether it takes the pointer.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class CanvasGroup : public Behaviour {
public:
    void Describe(Fields& fields) override;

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
