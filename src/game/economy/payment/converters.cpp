/*
 * Lists a converter's authored settings by name for the field reader, checks the two counts that
 * must be positive, and puts the run-time state back to its start. The reset copies from those
 * settings, so it has to run after they are filled in.
 */
#include "game/economy/payment/converters.h"

#include "engine/content/fields.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void ResConverterComponent::Describe(Fields& fields) {
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("isInitiallyActive", isInitiallyActive);
    fields("fromItem", fromItem);
    fields("fromCount", fromCount);
    fields("toItem", toItem);
    fields("toCount", toCount);
    fields("baseConvertDuration", baseConvertDuration);
    fields("colliderProxy", colliderProxy);
    fields("endPos", endPos);
    fields("dotPoleTemplate", dotPoleTemplate);
    fields("showDotPoleCollider", showDotPoleCollider);
    fields("dotPolePos", dotPolePos);
    fields("transferDuration", transferDuration);
    fields("transferCooldownBetweenDuration", transferCooldownBetweenDuration);
    fields("transferPosCurve", transferPosCurve);
    fields("transferPosCurveExtraY", transferPosCurveExtraY);
    fields("transferScaleCurve", transferScaleCurve);
    fields("spawnFakeResDropEveryCount", spawnFakeResDropEveryCount);
    fields("fakeResDropTemplate", fakeResDropTemplate);
    fields("fakeResDropParent", fakeResDropParent);
    // This count divides the conversion time in CurrentDecreaseDuration, so zero would give no
    // finite interval between input units.
    fields.Check(fromCount > 0, "fromCount", "must be above 0");
    fields.Check(spawnFakeResDropEveryCount > 0, "spawnFakeResDropEveryCount", "must be above 0");
}

void ResConverterComponent::ResetRuntimeData() {
    currentCollector = nullptr;
    isTransacting = false;
    isActive = isInitiallyActive;
    currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    transferCooldownBetween = 0;
    transferAnimations.clear();
    handlePlayerStopInput = HandlerId::None;
    currentUnconvertedCount = 0;
    currentConvertedCount = 0;
    // Both clocks start full. With the default settings that is 3 / 5 = 0.6 s to the next input
    // eaten and 3 s to the next output. The member initialisers ran before Describe filled the
    // settings, so the values are worked out again here.
    decreaseCooldown = CurrentDecreaseDuration();
    convertCooldown = baseConvertDuration;
    currentDotPole = nullptr;
    currentPlayer = nullptr;
    fakeResDrops.clear();
}

}  // namespace Kelvane
