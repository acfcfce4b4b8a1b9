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

    /// Bursts up to `MAX_COUNT` icons out around the start, a screen point ((0, 0): the default start), and flies
    /// them to the target (none: the default target).
    void Play(int count, Sprite* iconSprite, Vec2 initialPos, RectTransform* targetPos);
    float Duration() const { return duration; }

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

/// The steps of one icon's flight.
namespace FlyingIconAnimations {

/// Places the icon at the start, unseen, and runs the burst and the flight side by side; ends with the flight.
Routine PlayFlyingAnimations(Ref<Behaviour> owner, Ref<Transform> icon, Vec3 start, float radius, int index,
                             float duration, Ref<Transform> target);
/// Grows the icon to full size while it moves out along its own angle, 30 to 39 degrees times its index.
Routine PlayAnimationGetsBigInRadius(Ref<Transform> icon, float radiusTarget, int index, float duration);
/// Flies the icon to where the target is when the flight starts, shrinking it in the second half; then destroys it.
Routine PlayAnimationFlyToTarget(Ref<Transform> icon, Ref<Transform> target, float delay, float duration);
/// Holds the start value to half time and then eases out to the end value.
Curve CreateHalfEaseOut(float startTime, float startValue, float endTime, float endValue);
Vec2 GetVectorFromDegrees(float degrees);

}  // namespace FlyingIconAnimations

}  // namespace Kelvane
