/*
 * Carries a bar from its spawn to its return to the pool. HealthUISystem spawns it at an anchor,
 * and HealthBarSystem resets it, starts the show animation and then steps it on every update:
 * animation, position, facing, trailing fill. Removal swaps in the hide animation, whose callback
 * either returns the bar at once or starts the knock-out, which returns it when done. A bar has
 * one current animation, so starting another replaces it.
 */
#include <algorithm>

#include "engine/ui/world_sprite_renderer.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health_bar.h"

namespace Kelvane {
namespace {

void ScaleTo(const Ref<Transform>& part, float scale) {
    if (part) part->SetLocalScale(scale);
}

/// The time after a step, which stops at the duration; true in the step that reaches it.
bool Advance(HealthBarAnimationState& state, float deltaTime) {
    // Checking the time before the step makes the end fire once. With a duration of 0.15, a step
    // of 0.02 from 0.14 stops at 0.15 and returns true; the next call returns false, so OnDone
    // does not run again.
    const bool wasRunning = state.Time < state.Duration();
    state.Time = std::min(state.Time + deltaTime, state.Duration());
    return wasRunning && state.Time >= state.Duration();
}

}  // namespace

HealthBarAnimationState_Show::HealthBarAnimationState_Show(HealthBarComponent& bar, Curve scaleCurve, Action onDone)
    : HealthBarAnimationState(bar), ScaleCurve(std::move(scaleCurve)), OnDone(std::move(onDone)) {
    // Zeroed at construction, so the fills do not show at their earlier scale before the first
    // update.
    ScaleTo(bar.fillParent, 0);
}

void HealthBarAnimationState_Show::OnUpdate(float deltaTime) {
    ScaleTo(Component.fillParent, ScaleCurve.Evaluate(Time / Duration()));
    if (!Advance(*this, deltaTime)) return;
    IsDone = true;
    // Stays last: the callback clears or replaces the bar's current state, which is this object,
    // so no member is read after it.
    if (OnDone) OnDone();
}

HealthBarAnimationState_Hide::HealthBarAnimationState_Hide(HealthBarComponent& bar, Curve scaleCurve, Action onDone)
    : HealthBarAnimationState(bar), ScaleCurve(std::move(scaleCurve)), OnDone(std::move(onDone)) {}

void HealthBarAnimationState_Hide::OnUpdate(float deltaTime) {
    // Runs the show curve backward: 0.03 seconds into 0.15 reads it at 0.8.
    ScaleTo(Component.fillParent, ScaleCurve.Evaluate(1 - Time / Duration()));
    if (!Advance(*this, deltaTime)) return;
    // The scale above comes from the time before the step, so the curve's start is never reached;
    // this makes sure that the fills end up invisible.
    ScaleTo(Component.fillParent, 0);
    IsDone = true;
    if (OnDone) OnDone();
}

HealthBarAnimationState_KO::HealthBarAnimationState_KO(HealthBarComponent& bar, Curve scaleCurve, Curve rotationCurve,
                                                       Action onDone)
    : HealthBarAnimationState(bar),
      ScaleCurve(std::move(scaleCurve)),
      RotationCurve(std::move(rotationCurve)),
      OnDone(std::move(onDone)) {
    ScaleTo(bar.koParent, 0);
}

void HealthBarAnimationState_KO::OnUpdate(float deltaTime) {
    if (Transform* ko = Component.koParent) {
        const float t = Time / Duration();
        ko->SetLocalScale(ScaleCurve.Evaluate(t));
        // Only z is animated; x and y are read back and kept. A curve value of 0.5 gives 180
        // degrees.
        const Vec3 angles = ko->LocalEulerAngles();
        ko->SetLocalEulerAngles(Vec3(angles.x, angles.y, RotationCurve.Evaluate(t) * 360));
    }
    if (!Advance(*this, deltaTime)) return;
    IsDone = true;
    if (OnDone) OnDone();
}

void HealthBarSystem::SetupEvents() {
    OnSpawned<HealthBarComponent>([this](auto& bar) { Spawned(bar); });
    gameEvent->OnUpdateHealthBar.Add(&HealthBarSystem::UpdateHealthBar);
    gameEvent->OnRemoveHealthBar.Add(this, &HealthBarSystem::RemoveHealthBar);
    gameEvent->OnRemoveHealthBarSilently.Add(this, &HealthBarSystem::RemoveHealthBarSilently);
}

void HealthBarSystem::Spawned(HealthBarComponent& bar) {
    bar.ResetRuntimeData();
    // The reset comes first because it clears the current animation and would drop this one. Once
    // shown, the state removes itself, and later steps have no animation to run.
    bar.currentAnimationState.Start<HealthBarAnimationState_Show>(bar, bar.showAnimationCurve,
                                                                  [&bar] { bar.currentAnimationState.Clear(); });
}

// The fill is moved, not scaled: the frame around it hides what lies beyond its left edge.
void HealthBarSystem::UpdateHealthBar(HealthBarComponent& bar, float healthRatio) {
    if (!bar.fillBar) return;
    // At ratio 0.25 a fill 2 wide moves to x = -1.5, leaving a quarter of it in the frame. The
    // ratio is not clamped here.
    bar.fillBar->GetTransform().SetLocalPosition(Vec3(-(1 - healthRatio) * bar.fillBar->size.x, 0, 0));
}

void HealthBarSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HealthBarComponentGroup>(
        [](HealthBarComponentGroup& member, float dt) { Step(*member.data1, dt); }, deltaTime);
}

void HealthBarSystem::Step(HealthBarComponent& bar, float deltaTime) {
    if (bar.currentAnimationState) bar.currentAnimationState->OnUpdate(deltaTime);
    Transform& transform = *bar.owner->transform;
    // The bar moves before it turns, so that it faces the camera from its new place.
    if (bar.targetPos) transform.SetPosition(bar.targetPos->Position());
    if (bar.mainCamera) transform.LookAt(bar.mainCamera->Position());
    if (!bar.fillBar || !bar.fillBarDelayed) return;
    // The trailing fill eases toward a point a little left of the fill, from either side.
    const float k = Clamp01(HealthBarComponent::FILL_BAR_DELAYED_SPEED * deltaTime);
    Transform& delayed = bar.fillBarDelayed->GetTransform();
    const float x = delayed.LocalPosition().x;
    const float goal = bar.fillBar->GetTransform().LocalPosition().x - HealthBarComponent::FILL_BAR_DELAYED_OFFSET_X;
    // k is 3 times deltaTime, held to 0 to 1: a step of 0.1 seconds covers 30% of the gap, and one
    // of a third of a second or more lands on the goal instead of overshooting.
    delayed.SetLocalPosition(Vec3(x + k * (goal - x), 0, 0));
}

void HealthBarSystem::RemoveHealthBar(HealthBarComponent& bar) {
    // Letting go of the anchor leaves the bar to play out where it stands, whatever becomes of the
    // health it followed.
    bar.targetPos = nullptr;
    bar.currentAnimationState.Start<HealthBarAnimationState_Hide>(bar, bar.showAnimationCurve,
                                                                  [this, &bar] { PlayKnockOut(bar); });
}

void HealthBarSystem::RemoveHealthBarSilently(HealthBarComponent& bar) {
    bar.targetPos = nullptr;
    bar.currentAnimationState.Start<HealthBarAnimationState_Hide>(bar, bar.showAnimationCurve,
                                                                  [this, &bar] { ReturnToPool(bar); });
}

void HealthBarSystem::PlayKnockOut(HealthBarComponent& bar) {
    // Runs from the hide animation's callback, so the fills are already at zero scale when the
    // knock-out part appears.
    bar.currentAnimationState.Start<HealthBarAnimationState_KO>(bar, bar.koScaleCurve, bar.koRotationCurve,
                                                                [this, &bar] { ReturnToPool(bar); });
    if (bar.koVFXTemplate && bar.koParent) SpawnFromPool(bar.koVFXTemplate, bar.koParent->Position());
}

void HealthBarSystem::ReturnToPool(HealthBarComponent& bar) {
    gameEvent->OnRemovedEntity(*bar.owner);
    bar.currentAnimationState.Clear();
}

void HealthUISystem::SetupEvents() {
    KeepFirst(component);
    gameEvent->OnSpawnHealthBar.Provide(this, &HealthUISystem::SpawnHealthBar);
}

HealthBarComponent* HealthUISystem::SpawnHealthBar(const Template<EntityComponent>& barTemplate, Transform* anchor) {
    // Null is an ordinary answer here, for want of a component, an anchor or a template, so a
    // caller has to manage without a bar.
    if (!component || !anchor) return nullptr;
    const Template<EntityComponent>& chosen = barTemplate ? barTemplate : component->healthBarTemplate;
    if (!chosen) return nullptr;
    Entity* entity = SpawnFromPool(chosen, anchor->Position());
    HealthBarComponent* bar = entity ? entity->GetComponent<HealthBarComponent>() : nullptr;
    // Set after the spawn, because the bar's reset clears its anchor.
    if (bar) bar->targetPos = anchor;
    return bar;
}

}  // namespace Kelvane
