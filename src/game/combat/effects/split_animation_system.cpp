/*
 * Takes each split effect through two states held in its currentAnimationState. A spawn resets the
 * effect and starts Split, whose callback starts Shrink, whose callback removes the entity. Each
 * state sets up the pieces' physics in its constructor and counts its own time in OnUpdate, which
 * the system calls once a frame.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/split_animation.h"

namespace Kelvane {
namespace {

/// Loose pieces fall and tumble; frozen ones stay where they lie and touch nothing.
void SetLoose(const Ref<Transform>& piece, bool loose) {
    if (!piece) return;
    SceneObject& object = piece->Object();
    if (auto* body = object.GetBehaviour<Engine::Rigidbody>()) {
        // Cleared before the body turns kinematic, so no motion is left for when the piece is let
        // loose again.
        if (!loose) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
        body->SetKinematic(!loose);
    }
    if (auto* collider = object.GetBehaviour<Engine::Collider>()) collider->SetEnabled(loose);
    // Freezing doesn't switch the object off, since the piece must still be seen while it shrinks.
    if (loose) object.SetActive(true);
}

/// The time after a step, which stops at the duration; true in the step that reaches it.
bool Advance(SplitAnimationState& state, float deltaTime) {
    // Keeps the result true for a single step: with a duration of 3, going from 2.9 by 0.2 stops
    // at 3 and returns true, and the next call returns false.
    const bool wasRunning = state.Time < state.Duration;
    state.Time = std::min(state.Time + deltaTime, state.Duration);
    return wasRunning && state.Time >= state.Duration;
}

}  // namespace

SplitAnimationState_Split::SplitAnimationState_Split(SplitAnimationComponent& effect, float duration, Action onDone)
    : SplitAnimationState(effect, duration), OnDone(std::move(onDone)) {
    for (const Ref<Transform>& piece : effect.parts) SetLoose(piece, true);
}

void SplitAnimationState_Split::OnUpdate(float deltaTime) {
    if (!Advance(*this, deltaTime)) return;
    IsDone = true;
    // The callback puts the next state into the holder that this one sits in, so IsDone is set
    // first and nothing follows the call.
    if (OnDone) OnDone();
}

SplitAnimationState_Shrink::SplitAnimationState_Shrink(SplitAnimationComponent& effect, float duration,
                                                       Curve scaleCurve, Action onDone)
    : SplitAnimationState(effect, duration), ScaleCurve(std::move(scaleCurve)), OnDone(std::move(onDone)) {
    for (const Ref<Transform>& piece : effect.parts) SetLoose(piece, false);
}

void SplitAnimationState_Shrink::OnUpdate(float deltaTime) {
    // Read before the time moves on, so the first frame shows the start of the curve. With 0.2 s
    // and steps of 0.1 s the curve is read at 0 and 0.5, and the second step ends the state.
    const float factor = ScaleCurve.Evaluate(Ratio(Time, Duration));
    for (const SplitAnimationComponent::PartInitialData& part : Component.partsInitialData) {
        if (part.Transform) part.Transform->SetLocalScale(factor * part.InitialScale);
    }
    if (!Advance(*this, deltaTime)) return;
    IsDone = true;
    if (OnDone) OnDone();
}

void SplitAnimationSystem::SetupEvents() {
    OnSpawned<SplitAnimationComponent>([this](auto& effect) { Spawned(effect); });
}

void SplitAnimationSystem::Spawned(SplitAnimationComponent& effect) {
    // Must come before the start, because the reset clears the current state.
    effect.ResetRuntimeData();
    effect.currentAnimationState.Start<SplitAnimationState_Split>(effect, effect.splitAnimationDuration,
                                                                  [this, &effect] { StartShrink(effect); });
}

void SplitAnimationSystem::StartShrink(SplitAnimationComponent& effect) {
    effect.currentAnimationState.Start<SplitAnimationState_Shrink>(
        effect, effect.shrinkAnimationDuration, effect.shrinkScaleCurve, [this, &effect] { Finish(effect); });
}

void SplitAnimationSystem::Finish(SplitAnimationComponent& effect) {
    // With no state left, OnUpdate passes over this effect until a new spawn starts one.
    effect.currentAnimationState.Clear();
    effect.owner->sceneObject->SetActive(false);
    gameEvent->OnRemovedEntity(*effect.owner);
}

void SplitAnimationSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<SplitAnimationComponentGroup>(
        [](SplitAnimationComponentGroup& member, float dt) {
            SplitAnimationComponent& effect = *member.data1;
            if (effect.currentAnimationState) effect.currentAnimationState->OnUpdate(dt);
        },
        deltaTime);
}

}  // namespace Kelvane
