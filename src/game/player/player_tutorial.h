// The first-run tutorial: a dialogue and a swipe-to-move hint, both ended by the first move, which the save
// record `tutorial` remembers.
#pragma once

#include "framework/ecs/component.h"

namespace Engine {
class Animator;
}

namespace Kelvane {

/// The hint. It shows by being activated, and fades through its animator before it destroys itself.
class SwipeToMoveCanvas final : public Behaviour {
public:
    /// The animator bool that shows the hint.
    static int Parameter_Show();

    /// Taken from its own object when it wakes.
    Ref<Animator> animator;
};

class PlayerTutorialComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() { hasSwipedToMove = false; }

    /// Shown at start until the first move.
    Ref<SceneObject> firstDialogueCanvas;
    /// Its object starts inactive.
    Ref<SwipeToMoveCanvas> swipeToMoveCanvas;

    /// Taken from the save after the reset.
    bool hasSwipedToMove = false;
};

}  // namespace Kelvane
