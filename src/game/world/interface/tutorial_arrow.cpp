/*
 * Stretches an arrow between two transforms and fades it by its tint's alpha. The system takes the
 * spawn and remove events and passes them to the arrow of the component it keeps. Aiming sets both
 * ends and fades in, and the frame update then follows them; stopping clears the target, fades out
 * and finally deactivates the object. Both fades share corVisible, so starting one stops the
 * other.
 */
#include "game/world/interface/tutorial_arrow.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {

using Morvik::SceneUti::RoutineUtility::StopRoutineIfExists;

void TutorialArrow::Describe(Fields& fields) {
    fields("mr", mr);
}

void TutorialArrow::Awake() {
    // Must be read before StopAiming, whose fade lowers the very alpha that counts as full
    // visibility.
    initialColorAlpha = Alpha();
    StopAiming();
}

// "_Color" of a renderer is its tint.
float TutorialArrow::Alpha() const {
    return mr ? mr->properties.tint.a : 0;
}

void TutorialArrow::SetAlpha(float alpha) {
    if (!mr) return;
    Color color = mr->properties.tint;
    color.a = alpha;
    mr->properties.SetColor(COLOR, color);
}

void TutorialArrow::Update() {
    if (!origin || !target) return;
    Transform& self = GetTransform();
    self.SetPosition(origin->Position());
    Vec3 along = target->Position() - self.Position();
    along.y = 0;
    // With the target straight above or below, the flattened direction has no length to look
    // along, so the last rotation stays.
    if (glm::length(along) > 1e-5f) self.SetRotation(LookRotation(along, UP));
    const Vec3 scale = self.LocalScale();
    self.SetLocalScale(Vec3(scale.x, scale.y, glm::distance(self.Position(), target->Position())));
}

void TutorialArrow::StartAiming(Transform* aimOrigin, Transform* aimTarget) {
    // Comes first because BeVisible returns early while the object is inactive.
    Object().SetActive(true);
    origin = aimOrigin;
    target = aimTarget;
    BeVisible();
}

void TutorialArrow::StopAiming() {
    // Without a target Update returns early, so the arrow fades out where it last stood.
    target = nullptr;
    // Held as a Ref so that the callback can test whether the arrow still exists when the fade
    // ends.
    const Ref<TutorialArrow> self = this;
    BeInvisible([self] {
        if (self) self->Object().SetActive(false);
    });
}

void TutorialArrow::BeVisible() {
    if (!Object().IsActiveInHierarchy() || isForceInvisble) return;
    StopRoutineIfExists(*this, corVisible);
    if (std::abs(Alpha() - initialColorAlpha) > 1e-5f) corVisible = StartRoutine(FadeIn());
}

void TutorialArrow::BeInvisible(Action onFinished) {
    if (!Object().IsActiveInHierarchy()) return;
    StopRoutineIfExists(*this, corVisible);
    if (Alpha() < 0.01f) return;
    corVisible = StartRoutine(FadeOut(std::move(onFinished)));
}

// Fades in from nothing, whatever the alpha was.
Routine TutorialArrow::FadeIn() {
    for (float t = 0; t < TRANSITION_DURATION; t += Time::DeltaTime()) {
        // The factor 2 is 1 / TRANSITION_DURATION, here and in FadeOut, so they must change
        // together: at 0.25 seconds the alpha is half the initial one.
        SetAlpha(t * 2 * initialColorAlpha);
        co_await NextFrame{};
    }
    SetAlpha(initialColorAlpha);
}

Routine TutorialArrow::FadeOut(Action onFinished) {
    for (float t = TRANSITION_DURATION; t > 0; t -= Time::DeltaTime()) {
        SetAlpha(t * 2 * initialColorAlpha);
        co_await NextFrame{};
    }
    SetAlpha(0);
    if (onFinished) onFinished();
}

void TutorialArrowComponent::Describe(Fields& fields) {
    fields("arrow", arrow);
}

void TutorialArrowSystem::SetupEvents() {
    KeepFirst<TutorialArrowComponent>(component, [](TutorialArrowComponent& arrow) { arrow.ResetRuntimeData(); });
    gameEvent->OnSpawnTutorialArrow.Add(this, &TutorialArrowSystem::GenerateArrow);
    gameEvent->OnRemoveTutorialArrow.Add(this, &TutorialArrowSystem::RemoveArrow);
}

void TutorialArrowSystem::GenerateArrow(Transform* origin, Transform* target) {
    if (component && component->arrow) component->arrow->StartAiming(origin, target);
}

void TutorialArrowSystem::RemoveArrow() {
    if (component && component->arrow) component->arrow->StopAiming();
}

}  // namespace Kelvane
