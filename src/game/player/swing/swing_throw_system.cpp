/*
 * Runs the throw that follows a stopped swing. A stop rewinds the release clock; the swing then
 * calls the motion every frame, and the motion moves the tip, signals the release once and finally
 * reports its end. The forward throw is a separate command, which aims from the tip's present
 * position. The tip belongs to the swing, and this code reaches it through a query or the
 * component it is handed.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/world_sprite_renderer.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_throw.h"
#include "game/player/throwables/grabbable.h"

namespace Kelvane {

void SwingThrowSystem::SetupEvents() {
    OnSpawned<SwingThrowComponent>([](SwingThrowComponent& component) {
        component.ResetRuntimeData();
        // The query reads swingModelParent when asked, not now, since the swing may create that
        // object later in its own setup. Without a swing it stays empty and the release direction
        // is zero.
        if (SwingComponent* swing = component.owner->GetComponent<SwingComponent>())
            component.GetSwingModelParent.Provide([swing]() -> Transform* { return swing->swingModelParent; });
    });
    gameEvent->OnStartSwingThrow.Add(
        [this](SwingThrowComponent& component, GrabbableComponent& g) { Throw(component, g); });
    gameEvent->OnStopSwingThrow.Add([this](SwingThrowComponent& component) { OnStoppedSwinging(component); });
    gameEvent->OnPlaySwingThrowMotion.Add(
        [this](SwingThrowComponent& component, SwingComponent& swing, float deltaTime, const Action& release,
               const Action& finish) { PlayReleasingMotion(component, swing, deltaTime, release, finish); });
    gameEvent->OnShowSwingAreaArrows.Add([this](SwingThrowComponent& component) { ShowSwingAreaArrows(component); });
    gameEvent->OnHideSwingAreaArrows.Add([this](SwingThrowComponent& component) { HideSwingAreaArrows(component); });
}

void SwingThrowSystem::Throw(SwingThrowComponent& component, GrabbableComponent& g) {
    gameEvent->OnThrowGrabbable(g, CalculateReleaseDirection(component), component.releasePower,
                                component.owner->transform->Position());
}

/// Every stop whacks, whether or not anything is held or thrown.
void SwingThrowSystem::OnStoppedSwinging(SwingThrowComponent& component) {
    // This rewinding is what lets the motion play again: PlayReleasingMotion returns at once while
    // the time is past the hold.
    component.releaseTime = 0;
    component.hasReleasedGrabbedObject = false;
    AudioSource* whack = component.whackSFX;
    if (!whack) return;
    whack->pitch = Random::Range(0.8f, 1.2f);
    whack->PlayOneShot(whack->Clip());
}

/// Flings the tip from the character to a point ahead and above, lets go at the release moment and hands the swing
/// back at the end of the hold.
void SwingThrowSystem::PlayReleasingMotion(SwingThrowComponent& component, SwingComponent& swing, float deltaTime,
                                           const Action& onReleaseGrabbedObject, const Action& onFinishedHolding) {
    if (component.releaseTime > component.releaseHoldDuration) return;
    component.releaseTime += deltaTime;
    // The swing's own time runs down during the throw, so the parts that follow its ratio are
    // already retracting.
    swing.currentSwingAccelerationCurveTime = std::max(swing.currentSwingAccelerationCurveTime - deltaTime, 0.0f);
    const Transform& owner = *component.owner->transform;
    const Vec3 origin = owner.Position();
    // With the default offset and a swing radius of 3, the target is (0, 1.5, 3) in the
    // character's frame. It is recomputed each frame, so the flight follows a character who moves
    // or turns.
    const Vec3 target = OffsetInFrame(owner, component.releasePosOffset + Vec3(0, 0, swing.swingRadius));
    // Passes 1 once the release moment is over: with 0.1 seconds of timing, 0.05 gives 0.5 and 0.3
    // gives 3. A timing of zero puts the tip at the curve's value for 1 from the first frame.
    const float timing =
        component.releaseTimingDuration > 0 ? component.releaseTime / component.releaseTimingDuration : 1;
    // The clamp keeps the tip between the character and the target, even where the curve leaves
    // the range from 0 to 1.
    const float progress = std::clamp(swing.swingAccelerationCurve.Evaluate(timing), 0.0f, 1.0f);
    swing.swingModelParent->SetPosition(origin + (target - origin) * progress);
    // The flag makes this happen once per stop. With frames of 0.02 and the default timing of
    // 0.0833, it is the fifth frame, at 0.1. The tip has already moved, so the listeners find it
    // at this frame's position.
    if (!component.hasReleasedGrabbedObject && component.releaseTime > component.releaseTimingDuration) {
        component.hasReleasedGrabbedObject = true;
        if (onReleaseGrabbedObject) onReleaseGrabbedObject();
    }
    // Tested after the release, so one long frame that passes both moments still lets go before it
    // finishes.
    if (component.releaseTime > component.releaseHoldDuration && onFinishedHolding) onFinishedHolding();
}

void SwingThrowSystem::ShowSwingAreaArrows(SwingThrowComponent& component) {
    SetSwingAreaArrowsActive(component, true);
}

void SwingThrowSystem::HideSwingAreaArrows(SwingThrowComponent& component) {
    SetSwingAreaArrowsActive(component, false);
}

void SwingThrowSystem::SetSwingAreaArrowsActive(SwingThrowComponent& component, bool active) {
    // An inactive throw ignores hiding as well as showing, so the arrows keep whatever state they
    // had.
    if (!component.isActive) return;
    for (WorldSpriteRenderer* arrow : component.swingAreaArrows) {
        if (arrow) arrow->Object().SetActive(active);
    }
}

/// Ten units ahead of the character, from the tip toward the reference height.
Vec3 SwingThrowSystem::CalculateReleaseDirection(SwingThrowComponent& component) const {
    Transform* tip = component.GetSwingModelParent ? component.GetSwingModelParent() : nullptr;
    if (!tip) return Vec3(0);
    const Vec3 t = tip->Position();
    const Transform& owner = *component.owner->transform;
    const Vec3 p = owner.Position();
    const Vec3 f = owner.Forward() * component.releaseDistance;
    const Vec3 r = component.releaseTargetPosY ? component.releaseTargetPosY->Position() : Vec3(0);
    // The tip's x and z cancel out in the subtraction below, so only its height bends the
    // direction. For a character at the origin facing +z, a reference at (0, 1, 0), a tip at (0,
    // 1.5, 3) and a distance of 10, the aim is (0, 1, 13) and the difference (0, -0.5, 10): ahead
    // and slightly down.
    const Vec3 aim(t.x - p.x + r.x + f.x, r.y + f.y, t.z - p.z + r.z + f.z);
    const Vec3 d = aim - t;
    const float length = glm::length(d);
    // A unit vector, so the strength comes from releasePower alone; a difference too short to
    // normalise gives zero.
    return length > 0.00001f ? d / length : Vec3(0);
}

}  // namespace Kelvane
