/*
 * Exposes the grab's authored settings and returns its runtime state to that of a character
 * holding nothing, ready for the grab system to link it anew.
 */
#include "game/player/swing/swing_grab.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"

namespace Kelvane {

void SwingGrabComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("baseGrabWeight", baseGrabWeight);
    fields("extraImmunityTimeAfterRelease", extraImmunityTimeAfterRelease);
    fields("grabSFX", grabSFX);
    fields("ropeCoilTemplate", ropeCoilTemplate);
    fields("releaseTargetPosY", releaseTargetPosY);
}

void SwingGrabComponent::ResetRuntimeData() {
    isActive = isInitiallyActive;
    upgradedGrabWeight = 0;
    grabCooldown = 0;
    grabbedToSwingModelLerpTime = 0;
    currentGrabbedComponent = nullptr;
    currentRopeCoil = nullptr;
    // Dropping the old links keeps a respawn from doubling them, so linking has to come after this
    // call.
    GetSwingModelParent.Clear();
    CanCustomThrow.Clear();
    OnCustomThrow.Clear();
    OnGrabbed.Clear();
    OnResetted.Clear();
}

}  // namespace Kelvane
