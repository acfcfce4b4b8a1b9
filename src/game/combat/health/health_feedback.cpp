// What a hit, a heal, a death and a revival show: tints, scale pulses, meshes by health, effects and the bar.
#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"
#include "framework/systems/event_invoker.h"
#include "game/combat/health/health.h"

namespace Kelvane {
namespace {

// The color is asked for per mesh, because each one fades back to its own InitialColor. Meshes
// without a renderer are skipped.
void SetColors(HealthComponent& health, const std::function<Color(const HealthComponent::MeshRuntime&)>& colorOf) {
    for (HealthComponent::MeshRuntime& runtime : health.meshRuntime) {
        if (runtime.Renderer) runtime.Renderer->properties.SetColor(health.colorPropertyName, colorOf(runtime));
    }
}

void SetModelScale(HealthComponent& health, const Vec3& scale) {
    if (health.model) health.model->SetLocalScale(scale);
}

/// A curve that a designer left without keys keeps the model at its own size.
float ScaleOn(const Curve& curve, float time) {
    return curve.Keys().empty() ? 1.0f : curve.Evaluate(time);
}

/// The time that an animation has run, shared by its step, its condition and its end.
struct AnimationClock {
    // Seconds of the animation proper; divided by the duration they give the place on the curves.
    float time = 0;
    // Seconds left before time begins to count. The damage animation leaves it at 0.
    float wait = 0;
};

}  // namespace

// The search runs from the last entry back and takes the first whose healthBelow is above the
// ratio, so entries must go from high to low. With 0.75, 0.5 and 0.25, a ratio of 0.4 passes over
// 0.25 and picks 0.5. The comparison is strict: exactly 0.5 picks 0.75. At 0.8 nothing matches and
// the mesh stays as it is.
void HealthSystem::UpdateMeshByHealth(HealthComponent& health) {
    const float ratio = health.HealthRatio();
    for (HealthComponent::MeshHealthRatio& byHealth : health.meshByHealth) {
        const auto& below = byHealth.meshesByHealth;
        const auto match =
            std::find_if(below.rbegin(), below.rend(), [&](const auto& entry) { return entry.healthBelow > ratio; });
        if (match != below.rend()) byHealth.SetMesh(match->mesh);
    }
}

// A health has one animation at a time, so a new one takes the old one off the invoker first.
// Passing null only stops the old one.
void HealthSystem::StartAnimation(HealthComponent& health, std::shared_ptr<UpdateEvent> animation) {
    if (health.handleAnimationEvent) gameEvent->OnRemoveInvoke(health.handleAnimationEvent);
    health.handleAnimationEvent = std::move(animation);
    if (health.handleAnimationEvent) gameEvent->OnUpdateInvoke(health.handleAnimationEvent);
}

void HealthSystem::PlayDamagedAnimation(HealthComponent& health) {
    // The flag holds back only the animator; the tint and the scale pulse play regardless.
    if (health.animator && health.canUseAnimator) health.animator->Play(HealthComponent::Animation_Damaged);
    // The old animation is stopped before the first color and scale are set, so that it cannot
    // write over them.
    StartAnimation(health, nullptr);
    SetColors(health, [&](const auto&) { return health.damagedColor; });
    // The start of the curve is applied at once, so the hit shows before the first update.
    SetModelScale(health, Vec3(ScaleOn(health.damagedScaleCurve, 0)));
    // The clock is shared by pointer: with a copy in each lambda, the condition would never see
    // the time that the step adds.
    auto clock = std::make_shared<AnimationClock>();
    Ref<HealthComponent> held = &health;
    StartAnimation(health, std::make_shared<UpdateEvent>(
                               [held, clock](float deltaTime) {
                                   // With a duration of 0.2, a first step of 0.05 gives t = 0.25,
                                   // a quarter of the way back to the initial color. The last step
                                   // can pass 1, so the end sets the exact values.
                                   const float t = (clock->time += deltaTime) / held->damagedColorTransitionDuration;
                                   SetModelScale(*held, Vec3(ScaleOn(held->damagedScaleCurve, t)));
                                   SetColors(*held, [&](const auto& runtime) {
                                       return Lerp(held->damagedColor, runtime.InitialColor, t);
                                   });
                               },
                               [held, clock] { return held && clock->time < held->damagedColorTransitionDuration; },
                               [held] {
                                   // The health may be gone by the time the animation ends.
                                   if (!held) return;
                                   SetModelScale(*held, Vec3(1));
                                   SetColors(*held, [](const auto& runtime) { return runtime.InitialColor; });
                               }));
}

// The model stays invisible through the wait, then grows back while its tint fades.
void HealthSystem::PlayRessurectedAnimation(HealthComponent& health) {
    StartAnimation(health, nullptr);
    SetModelScale(health, Vec3(0));
    SetColors(health, [&](const auto&) { return health.colorResurrected; });
    auto clock = std::make_shared<AnimationClock>(AnimationClock{.wait = health.ressurectedAnimationCooldownDuration});
    Ref<HealthComponent> held = &health;
    StartAnimation(health, std::make_shared<UpdateEvent>(
                               [held, clock](float deltaTime) {
                                   // During the wait time stays at 0, which keeps the condition
                                   // true. The step that uses up the wait still returns, and its
                                   // surplus is dropped: a wait of 0.1 with steps of 0.06 goes to
                                   // 0.04, then to -0.02, and the third step is the first to grow
                                   // the model.
                                   if (clock->wait > 0) {
                                       clock->wait -= deltaTime;
                                       return;
                                   }
                                   const float t = (clock->time += deltaTime) / held->ressurectedAnimationDuration;
                                   const float xz = ScaleOn(held->ressurectedScaleCurveXZ, t);
                                   // Width and depth share one curve so the model stays even
                                   // around its vertical axis, while height follows its own.
                                   SetModelScale(*held, Vec3(xz, ScaleOn(held->ressurectedScaleCurveY, t), xz));
                                   SetColors(*held, [&](const auto& runtime) {
                                       return Lerp(held->colorResurrected, runtime.InitialColor, t);
                                   });
                               },
                               [held, clock] { return held && clock->time < held->ressurectedAnimationDuration; },
                               [held] {
                                   if (!held) return;
                                   SetModelScale(*held, Vec3(1));
                                   // The model shown at death is hidden only here, so it stands
                                   // until the living one has grown back.
                                   if (held->modelAfterDied) held->modelAfterDied->SetActive(false);
                               }));
}

}  // namespace Kelvane
