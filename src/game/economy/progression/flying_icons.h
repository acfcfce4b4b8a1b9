// Flying icons: a small shower of copies of an icon that burst out around a start point and fly to a target,
// shrinking as they arrive. Whoever plays it times what follows by its duration.
#pragma once

#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Kelvane {

class FlyingIconAnimator final : public Behaviour {
public:
    /// Icons a play at most.
    static constexpr int MAX_COUNT = 15;

    void Describe(Fields& fields) override;

    /// One icon; its image takes the sprite.
    Template<SceneObject> iconTemplate;
    /// The start when a play gives none.
    Ref<RectTransform> defaultInitialPos;
    /// The target when a play gives none; callers count on it.
    Ref<RectTransform> defaultTargetPos;
    /// The burst radius in the canvas's world units: pixels on a screen canvas.
    float initialRadiusPos = 100;
    /// Seconds of the whole animation.
    float duration = 1;
};

}  // namespace Kelvane
