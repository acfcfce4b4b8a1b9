/*
 * Runs the icon shower as one coroutine per icon. Play fills in missing start and target points,
 * makes the copies and starts a PlayFlyingAnimations routine for each on the component. That
 * routine waits for layout, starts the burst as a second routine and itself awaits the flight,
 * which destroys the copy. Burst and flight share nothing but the icon's transform, so the flight
 * reads position and scale from it when it begins.
 */
#include "game/economy/progression/flying_icons.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Kelvane {

void FlyingIconAnimator::Describe(Fields& fields) {
    fields("iconTemplate", iconTemplate);
    fields("defaultInitialPos", defaultInitialPos);
    fields("defaultTargetPos", defaultTargetPos);
    fields("initialRadiusPos", initialRadiusPos);
    fields("duration", duration);
}

namespace {

/// Seconds of a random wait at most, before the burst and before the flight.
constexpr float RANDOM_WAIT = 0.2f;
/// Seconds between the end of the burst and the start of the flight.
constexpr float FLIGHT_GAP = 0.1f;

void PlaceIcon(Transform& icon, float scale, Vec2 position) {
    icon.SetLocalScale(Vec3(scale, scale, 0));
    icon.SetPosition(Vec3(position, 0));
}

}  // namespace

void FlyingIconAnimator::Play(int count, Sprite* iconSprite, Vec2 initialPos, RectTransform* targetPos) {
    // The dot product is the squared length, so a start closer than 0.00001 to the origin counts
    // as not given.
    if (glm::dot(initialPos, initialPos) < 1e-10f && defaultInitialPos)
        initialPos = Vec2(defaultInitialPos->GetTransform().Position());
    Transform* target = targetPos ? &targetPos->GetTransform() : nullptr;
    if (!target && defaultTargetPos) target = &defaultTargetPos->GetTransform();
    if (count <= 0 || !iconTemplate) return;
    // A count of 40 still makes 15 icons, while a count of 3 makes 3.
    for (int i = 0; i < std::min(count, MAX_COUNT); ++i) {
        SceneObject& icon = iconTemplate.Instantiate(&GetTransform());
        if (auto* image = icon.GetBehaviour<Image>()) image->sprite = iconSprite;
        StartRoutine(FlyingIconAnimations::PlayFlyingAnimations(this, &icon.transform, Vec3(initialPos, 0),
                                                                initialRadiusPos, i, duration, target));
    }
}

namespace FlyingIconAnimations {

Routine PlayFlyingAnimations(Ref<Behaviour> owner, Ref<Transform> icon, Vec3 start, float radius, int index,
                             float duration, Ref<Transform> target) {
    if (!icon || !owner) co_return;
    // Until the layout has placed a new icon, a move of it would be lost.
    icon->SetLocalScale(0);
    // An icon without a RectTransform skips this wait. The refs are tested again after each frame
    // because either object may have gone meanwhile.
    for (const RectTransform* rect = icon->Object().GetBehaviour<RectTransform>(); rect && !rect->IsPlaced();) {
        co_await NextFrame{};
        if (!icon || !owner) co_return;
    }
    icon->SetPosition(start);
    // Started but not awaited, so that the flight's delay runs from the same moment. With a
    // duration of 1, the burst moves for 0.5 seconds and the flight sets off 0.6 to 0.8 seconds
    // from here.
    owner->StartRoutine(PlayAnimationGetsBigInRadius(icon, radius, index, duration * 0.5f));
    co_await PlayAnimationFlyToTarget(icon, target, duration * 0.5f + FLIGHT_GAP, duration * 0.5f);
}

Routine PlayAnimationGetsBigInRadius(Ref<Transform> icon, float radiusTarget, int index, float duration) {
    co_await Seconds{Random::Range(0.0f, RANDOM_WAIT)};
    if (!icon) co_return;
    // Index 0 goes out at 0 degrees whatever the draw; index 3 with a draw of 35 goes out at 105.
    const float degrees = static_cast<float>(Random::Range(30, 40) * index);
    const Vec2 from(icon->Position());
    const Vec2 to = from + radiusTarget * GetVectorFromDegrees(degrees);
    const Curve scale = Curve::EaseInOut(0, 0, duration, 1);
    const Curve x = Curve::EaseInOut(0, from.x, duration, to.x);
    const Curve y = Curve::EaseInOut(0, from.y, duration, to.y);
    for (float t = 0; t < duration && icon; t += Time::DeltaTime()) {
        PlaceIcon(*icon, scale.Evaluate(t), Vec2(x.Evaluate(t), y.Evaluate(t)));
        co_await NextFrame{};
    }
}

Routine PlayAnimationFlyToTarget(Ref<Transform> icon, Ref<Transform> target, float delay, float duration) {
    co_await Seconds{delay + Random::Range(0.0f, RANDOM_WAIT)};
    if (!icon) co_return;
    const Vec2 from(icon->Position());
    // Without a target the icon shrinks away where it is.
    const Vec2 to = target ? Vec2(target->Position()) : from;
    // Starting from the present scale instead of 1 avoids a jump in size.
    const Curve scale = CreateHalfEaseOut(0, icon->LocalScale().x, duration, 0);
    const Curve x = Curve::EaseInOut(0, from.x, duration, to.x);
    const Curve y = Curve::EaseInOut(0, from.y, duration, to.y);
    for (float t = 0; t < duration && icon; t += Time::DeltaTime()) {
        PlaceIcon(*icon, scale.Evaluate(t), Vec2(x.Evaluate(t), y.Evaluate(t)));
        co_await NextFrame{};
    }
    if (icon) icon->Object().Destroy();
}

Curve CreateHalfEaseOut(float startTime, float startValue, float endTime, float endValue) {
    const float half = (startTime + endTime) / 2;
    // For 0, 1, 0.5, 0 the keys are value 1 at 0, 1 at 0.25 and 0 at 0.5.
    return Curve({{startTime, startValue, 0, 0.5f}, {half, startValue, 0.5f, 0}, {endTime, endValue, 0, 0}});
}

Vec2 GetVectorFromDegrees(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace FlyingIconAnimations
}  // namespace Kelvane
