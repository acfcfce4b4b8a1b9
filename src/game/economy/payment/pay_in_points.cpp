/*
 * Holds the state of one pay-in point and answers how far its prices are paid. Describe names the
 * authored fields, while paid counts and the rest of the running state start from
 * ResetRuntimeData. The queries work from the price list on each call, so nothing cached has to be
 * kept in step when a paid count changes.
 */
#include "game/economy/payment/pay_in_points.h"

#include <cstdint>

#include "engine/content/fields.h"
#include "engine/ui/world_sprite_renderer.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// paidCount is left out: it is running state, zeroed by ResetRuntimeData.
void ResTransactorComponent::Price::Describe(Fields& fields) {
    fields("item", item);
    fields("count", count);
}

void ResTransactorComponent::Describe(Fields& fields) {
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("isInitiallyDetectable", isInitiallyDetectable);
    fields("prices", prices);
    fields("onPartlyPaidSceneEvent", onPartlyPaidSceneEvent);
    fields("onAllPaidSceneEvent", onAllPaidSceneEvent);
    fields("collectorNearCollider", collectorNearCollider);
    fields("collectorFarCollider", collectorFarCollider);
    fields("circle", circle);
    fields("endPos", endPos);
    fields("resDotPoleTitle", resDotPoleTitle);
    fields("resDotPolePos", resDotPolePos);
    fields("transferDuration", transferDuration);
    fields("transferCooldownBetweenDuration", transferCooldownBetweenDuration);
    fields("transferPosCurve", transferPosCurve);
    fields("transferPosCurveExtraY", transferPosCurveExtraY);
    fields("transferScaleCurve", transferScaleCurve);
    fields("delayCompleteVFX", delayCompleteVFX);
    fields("completeVFXPosOffset", completeVFXPosOffset);
    fields("completedVFXTemplate", completedVFXTemplate);
}

void ResTransactorComponent::ResetRuntimeData() {
    // Loaded counts have to be applied after this, or they are wiped.
    for (const auto& price : prices) price->paidCount = 0;
    currentCollector = nullptr;
    isTransacting = false;
    isDetectable = isInitiallyDetectable;
    currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    transferCooldownBetween = 0;
    transferAnimations.clear();
    resDotPole = nullptr;
    // Handlers go too, so whatever listens to the point has to be linked again after a reset.
    OnAllPaid.Clear();
    OnPartlyPaid.Clear();
    OnPaidCountDecreased.Clear();
    OnReset.Clear();
    handlePlayerStopInput = HandlerId::None;
}

bool ResTransactorComponent::IsAllPaid() const {
    return TryGetUnpaidPrice() == nullptr;
}

// Summed wide: saved paid counts are taken as they stand, so an edited save may hold counts near the limit.
float ResTransactorComponent::GetPaidRatio() const {
    std::int64_t paid = 0;
    std::int64_t asked = 0;
    // With 10 of 10 and 5 of 30 paid this gives 15 / 40 = 0.375. Nothing is capped per price, so
    // 12 paid of 10 counts as 12.
    for (const auto& price : prices) {
        paid += price->paidCount;
        asked += price->count;
    }
    return asked > 0 ? static_cast<float>(paid) / static_cast<float>(asked) : 1.0f;
}

ResTransactorComponent::Price* ResTransactorComponent::TryGetUnpaidPrice() const {
    for (const auto& price : prices) {
        // An overpaid price and one asking 0 both count as paid. The list keeps ownership of the
        // price returned.
        if (price->paidCount < price->count) return price.get();
    }
    return nullptr;
}

ResTransactorComponent::Price* ResTransactorComponent::TryGetAboveZeroPaidPrice() const {
    for (const auto& price : prices) {
        if (price->paidCount > 0) return price.get();
    }
    return nullptr;
}

}  // namespace Kelvane
