/*
 * Binds the resurrector's settings to their content fields and returns its countdown to idle with
 * the full delay ahead.
 */
#include "game/combat/health/resurrector.h"

#include "engine/content/fields.h"

namespace Kelvane {

void ResurrectorComponent::Describe(Fields& fields) {
    fields("cooldownDuration", cooldownDuration);
    fields("resurrectPos", resurrectPos);
}

void ResurrectorComponent::ResetRuntimeData() {
    onResurrected.Clear();
    isResurrecting = false;
    cooldown = cooldownDuration;
}

}  // namespace Kelvane
