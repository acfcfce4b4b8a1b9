/*
 * Loads the exploder's settings, restarts its clock at each spawn and records the pieces once.
 */
#include "game/combat/effects/self_exploder.h"

#include "engine/content/fields.h"

namespace Kelvane {

void SelfExploderComponent::Describe(Fields& fields) {
    fields("partTranforms", partTranforms);
    fields("explosionForce", explosionForce);
    fields("explosionRadius", explosionRadius);
    fields("explosionDuration", explosionDuration);
}

void SelfExploderComponent::ResetRuntimeData() {
    explosionTime = 0;
    // Later spawns keep the first poses, because by then the pieces have been scattered and
    // shrunk.
    if (isInitialized) return;
    isInitialized = true;
    for (const Ref<Transform>& part : partTranforms) {
        if (part) parts.emplace_back(*part);
    }
}

}  // namespace Kelvane
