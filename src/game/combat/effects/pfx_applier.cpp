/*
 * Names the applier's design fields for loading, and sets its running state back to the designed
 * start.
 */
#include "game/combat/effects/pfx_applier.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "game/combat/effects/pfx_target.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void PFXApplierComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("isAutoApply", isAutoApply);
    fields("spawnCountMax", spawnCountMax);
    fields("pfxTemplate", pfxTemplate);
    fields("sfxClip", sfxClip);
    fields("colliderProxy", colliderProxy);
}

void PFXApplierComponent::ResetRuntimeData() {
    // The flag alone changes here; the setup that follows at spawn brings the trigger's collider
    // into line with it.
    isActive = isInitiallyActive;
    cachedtargets.clear();
}

}  // namespace Kelvane
