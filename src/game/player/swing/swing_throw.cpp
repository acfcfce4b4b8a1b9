/*
 * Hands the throw's settings to Fields, each under a string key. The running state, such as
 * isActive and releaseTime, is left out because ResetRuntimeData sets it afresh.
 */
#include "game/player/swing/swing_throw.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/ui/world_sprite_renderer.h"

namespace Kelvane {

void SwingThrowComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("releasePosOffset", releasePosOffset);
    fields("releasePower", releasePower);
    fields("releaseDistance", releaseDistance);
    fields("releaseTimingDuration", releaseTimingDuration);
    fields("releaseHoldDuration", releaseHoldDuration);
    fields("releaseTargetPosY", releaseTargetPosY);
    fields("swingAreaArrows", swingAreaArrows);
    fields("whackSFX", whackSFX);
}

}  // namespace Kelvane
