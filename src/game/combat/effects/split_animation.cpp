/*
 * Loads the settings of a split effect and readies it for each spawn, with no state running and
 * its pieces in their recorded poses.
 */
#include "game/combat/effects/split_animation.h"

#include "engine/content/fields.h"

namespace Kelvane {

void SplitAnimationComponent::Describe(Fields& fields) {
    fields("parts", parts);
    fields("splitAnimationDuration", splitAnimationDuration);
    fields("shrinkAnimationDuration", shrinkAnimationDuration);
    fields("shrinkScaleCurve", shrinkScaleCurve);
}

void SplitAnimationComponent::ResetRuntimeData() {
    currentAnimationState.Clear();
    if (!isInitialized) {
        isInitialized = true;
        for (const Ref<Transform>& part : parts) {
            if (part) partsInitialData.emplace_back(*part);
        }
    }
    // Runs after the recording, so the first spawn and later ones share this path.
    for (const PartInitialData& part : partsInitialData) part.Restore();
}

}  // namespace Kelvane
