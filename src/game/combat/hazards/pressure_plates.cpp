/*
 * Runs two kinds of plate that share one press cycle. A trigger entry stores the presser and sets
 * the pressed flag, and the plate sinks; a matching exit, or a check made each frame, clears both
 * and lets it rise. One kind also starts a spike animation and a delayed hit, which goes through
 * the event bus to the presser's health. The other runs its event on the press, on the release or
 * on request, as its mode says. The movements are routines that advance once a frame.
 */
#include "game/combat/hazards/pressure_plates.h"

#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/combat/health/health.h"
#include "game/combat/scene_bus.h"
#include "game/flow/game_manager.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {
namespace {

namespace RoutineUtility = Morvik::SceneUti::RoutineUtility;

/// Seconds from a press to the spikes' hit.
constexpr float SPIKES_HIT_DELAY = 0.1f;

/// Only root objects press plates, one at a time.
bool CanPress(bool isPressed, const Engine::Collider& other) {
    // A held plate refuses further entries, so the stored presser is never replaced before a
    // release.
    return !isPressed && other.GetTransform().Parent() == nullptr;
}

/// Destroyed, switched off, or picked up by something: it reports no exit, but it has left.
bool IsGone(const Ref<Engine::Collider>& presser) {
    // The null test must come first, since the other two read the collider.
    return !presser || !presser->IsActiveAndEnabled() || presser->GetTransform().Parent() != nullptr;
}

/// Moves the part, at its own x and z, to a local height over the duration.
Routine MoveToLocalHeight(Ref<Transform> part, float height, float duration) {
    if (!part) co_return;
    // Starting from the current height lets a release in mid-press turn the plate round without a
    // jump.
    const Vec3 from = part->LocalPosition();
    const Vec3 to(from.x, height, from.z);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame{};
        // The part may have been destroyed during the wait, so it is tested again after every
        // frame.
        if (!part) co_return;
        elapsed += Time::DeltaTime();
        // From 0 to -0.15 over 0.33 seconds, the plate stands at -0.05 after 0.11 seconds.
        part->SetLocalPosition(Lerp(from, to, Ratio(elapsed, duration)));
    }
    // With a duration of zero the loop never runs, and this line alone puts the part at its
    // height.
    part->SetLocalPosition(to);
}

/// Raises and lowers the spikes along the curve, and hides them again at the end.
Routine RaiseSpikes(Ref<Transform> spikes, Curve curve, float minY, float maxY, float duration) {
    if (!spikes) co_return;
    // Only x and z are used: unlike the plate, the spikes start from the hidden height wherever
    // they are now.
    const Vec3 at = spikes->LocalPosition();
    const Vec3 hidden(at.x, minY, at.z);
    const Vec3 raised(at.x, maxY, at.z);
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame{};
        if (!spikes) co_return;
        elapsed += Time::DeltaTime();
        // The curve gives the height, not the time: between -3 and 0, a value of 0.5 means -1.5.
        // Clamping keeps a curve that overshoots from lifting the spikes above their raised
        // height.
        spikes->SetLocalPosition(Lerp(hidden, raised, Clamp01(curve.Evaluate(Ratio(elapsed, duration)))));
    }
    // The curve need not end at 0, so the hidden height is set outright.
    spikes->SetLocalPosition(hidden);
}

}  // namespace

void DuObj_PlateSpiky::Describe(Fields& fields) {
    fields("canApplyDamage", canApplyDamage);
    fields("damage", damage);
    fields("plate", plate);
    fields("plateMinY", plateMinY);
    fields("plateMaxY", plateMaxY);
    fields("plateAnimationDuration", plateAnimationDuration);
    fields("spikes", spikes);
    fields("spikesAnimationCurve", spikesAnimationCurve);
    fields("spikesMinY", spikesMinY);
    fields("spikesMaxY", spikesMaxY);
    fields("spikesAnimationDuration", spikesAnimationDuration);
}

void DuObj_PlateSpiky::Update() {
    // The flag has to be tested too: an idle plate has no presser, which counts as gone, and would
    // otherwise restart its release movement every frame.
    if (isPressed && IsGone(enteredCol)) Release();
}

// The hit lands on whoever presses the plate when it comes: one who stepped off at once takes none.
void DuObj_PlateSpiky::OnTriggerEnter(Engine::Collider& other) {
    if (!CanPress(isPressed, other)) return;
    enteredCol = &other;
    isPressed = true;
    PlayPlatePressedAnimation();
    if (!canApplyDamage) return;
    PlaySpikesAnimation();
    // The presser is looked up when the delay ends, not now. After a release it is null, and
    // ApplyDamage then does nothing.
    RoutineUtility::StartDelay(*this, SPIKES_HIT_DELAY, [this] { ApplyDamage(enteredCol.Get()); });
}

void DuObj_PlateSpiky::OnTriggerExit(Engine::Collider& other) {
    // An exit by anything but the stored presser is ignored, as is one that arrives after Update
    // has already released the plate.
    if (isPressed && enteredCol.Get() == &other) Release();
}

void DuObj_PlateSpiky::Release() {
    // The spike routine is left alone, so spikes already rising finish their animation after the
    // presser has gone.
    enteredCol = nullptr;
    isPressed = false;
    PlayPlateUnpressedAnimation();
}

void DuObj_PlateSpiky::PlayPlatePressedAnimation() {
    // Pressing and releasing share one handle, so each hands the other's movement to the restart
    // and the two don't compete for the plate's height.
    corPlate =
        RoutineUtility::RestartRoutine(*this, MoveToLocalHeight(plate, plateMinY, plateAnimationDuration), corPlate);
}

void DuObj_PlateSpiky::PlayPlateUnpressedAnimation() {
    corPlate =
        RoutineUtility::RestartRoutine(*this, MoveToLocalHeight(plate, plateMaxY, plateAnimationDuration), corPlate);
}

void DuObj_PlateSpiky::PlaySpikesAnimation() {
    corSpikes = RoutineUtility::RestartRoutine(
        *this, RaiseSpikes(spikes, spikesAnimationCurve, spikesMinY, spikesMaxY, spikesAnimationDuration), corSpikes);
}

void DuObj_PlateSpiky::ApplyDamage(Engine::Collider* collider) {
    HealthComponent* health = collider ? ResolveComponent<HealthComponent>(*collider) : nullptr;
    Zentho::GameEvent* bus = health ? SceneBus(gameManager) : nullptr;
    if (bus) bus->OnPassImmunityThenApplyDamage(*health, damage);
}

bool DuObj_PlateSpiky::TryGetGameManager() {
    return Kelvane::TryGetGameManager(gameManager);
}

void DuObj_PlateTrigger::Describe(Fields& fields) {
    fields.Enum("triggerMode", triggerMode,
                {{"Enter", TriggerMode::Enter}, {"Exit", TriggerMode::Exit}, {"Script", TriggerMode::Script}});
    fields.Enum("initialPressStatus", initialPressStatus,
                {{"Pressed", PressStatus::Pressed}, {"Unpressed", PressStatus::Unpressed}});
    fields("onTriggered", onTriggered);
    fields("plate", plate);
    fields("plateMinY", plateMinY);
    fields("plateMaxY", plateMaxY);
    fields("plateAnimationDuration", plateAnimationDuration);
}

void DuObj_PlateTrigger::Awake() {
    if (!plate) return;
    const Vec3 at = plate->LocalPosition();
    // Sets the height only. The pressed flag stays false, so a plate that starts low still accepts
    // its first presser, and rises once that one leaves.
    plate->SetLocalPosition(Vec3(at.x, initialPressStatus == PressStatus::Pressed ? plateMinY : plateMaxY, at.z));
}

void DuObj_PlateTrigger::Update() {
    if (isPressed && IsGone(enteredCol)) Release();
}

void DuObj_PlateTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!CanPress(isPressed, other)) return;
    enteredCol = &other;
    isPressed = true;
    PlayPlatePressedAnimation();
    // The event comes last, so its calls find the plate already marked as pressed.
    if (triggerMode == TriggerMode::Enter) InvokeEvent();
}

void DuObj_PlateTrigger::OnTriggerExit(Engine::Collider& other) {
    if (isPressed && enteredCol.Get() == &other) Release();
}

void DuObj_PlateTrigger::Release() {
    enteredCol = nullptr;
    isPressed = false;
    PlayPlateUnpressedAnimation();
    // Reached from an exit and from the check in Update, so a presser that is destroyed or picked
    // up fires the event as well.
    if (triggerMode == TriggerMode::Exit) InvokeEvent();
}

void DuObj_PlateTrigger::InvokeEventByScript() {
    if (triggerMode == TriggerMode::Script) InvokeEvent();
}

// Doesn't look at the mode; the callers do that, and a direct call fires in any mode.
void DuObj_PlateTrigger::InvokeEvent() {
    onTriggered();
    Log::Info("INVOKED: ");
}

void DuObj_PlateTrigger::PlayPlatePressedAnimation() {
    corPlate =
        RoutineUtility::RestartRoutine(*this, MoveToLocalHeight(plate, plateMinY, plateAnimationDuration), corPlate);
}

void DuObj_PlateTrigger::PlayPlateUnpressedAnimation() {
    corPlate =
        RoutineUtility::RestartRoutine(*this, MoveToLocalHeight(plate, plateMaxY, plateAnimationDuration), corPlate);
}

bool DuObj_PlateTrigger::TryGetGameManager() {
    return Kelvane::TryGetGameManager(gameManager);
}

}  // namespace Kelvane
