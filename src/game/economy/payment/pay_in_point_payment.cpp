/*
 * Takes resources from a player at a pay-in point one unit at a time and keeps the point's panel
 * in step with what is paid. The far area only shows and hides the panel, while the near area
 * starts and stops a transaction. A running transaction counts down to single payments, and the
 * payment that meets the last price sets off the completion steps. The paid count changes at the
 * moment of payment; the model that flies to the point is for show and decides nothing. Inventory,
 * sound and panels are reached through gameEvent.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/world_sprite_renderer.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/payment/price_panels.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/input/player_input.h"

namespace Kelvane {
namespace {

/// Where a payer holds some of the kind; the first entry counts, as everywhere in the inventory.
/// The collector's entry of the kind, if it holds at least one unit of it.
const ResCollectorComponent::ResRuntime* TryGetCollectorItem(const ResCollectorComponent& collector,
                                                             const ResItem* kind) {
    // The search ends at the first entry of the kind, so an empty first entry gives null. The
    // result points into the collector's own list, so use it before that list changes.
    const auto held =
        std::ranges::find_if(collector.currentItems, [kind](const auto& item) { return item.item == kind; });
    return held != collector.currentItems.end() && held->count > 0 ? &*held : nullptr;
}

}  // namespace

void ResTransactorSystem::OnFarEnter(ResTransactorComponent& point, Engine::Collider& other) {
    if (!ResolveComponent<ResCollectorComponent>(other)) return;
    if (point.isDetectable && !point.IsAllPaid()) ShowResDotPole(point);
}

void ResTransactorSystem::OnFarExit(ResTransactorComponent& point, Engine::Collider& other) {
    // Hides without asking whether the point is still detectable or unpaid, because the panel may
    // have been shown before that changed.
    if (ResolveComponent<ResCollectorComponent>(other)) HideResDotPole(point);
}

// Walking in with the finger down pays slowly until the finger lifts; touching again inside does not slow it again.
void ResTransactorSystem::OnNearEnter(ResTransactorComponent& point, Engine::Collider& other) {
    // Paying needs a collector whose entity also has player input; a collector without it can
    // bring up the panel but never starts a transaction.
    ResCollectorComponent* collector = ResolveComponent<ResCollectorComponent>(other);
    PlayerInputComponent* input = collector ? collector->owner->GetComponent<PlayerInputComponent>() : nullptr;
    if (!point.isDetectable || !input) return;
    // Set before StartTransaction, which copies it into the first wait. Say the normal gap is 0.1
    // s and the multiplier 5: with the finger down the first unit goes after about 0.5 s.
    point.currentTransferCooldownBetweenDuration =
        point.transferCooldownBetweenDuration *
        (input->isInputting ? ResTransactorComponent::SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER : 1.0f);
    StartTransaction(point, *collector);
    // If the same player enters again before leaving, the old handler must come off first; once
    // its id is overwritten, nothing could remove it.
    if (point.handlePlayerStopInput != HandlerId::None) input->OnStopped.Remove(point.handlePlayerStopInput);
    // The handler keeps a reference to the point, so it must not outlast it. OnNearExit takes it
    // off.
    point.handlePlayerStopInput = input->OnStopped.Add(
        [&point] { point.currentTransferCooldownBetweenDuration = point.transferCooldownBetweenDuration; });
}

void ResTransactorSystem::OnNearExit(ResTransactorComponent& point, Engine::Collider& other) {
    ResCollectorComponent* collector = ResolveComponent<ResCollectorComponent>(other);
    PlayerInputComponent* input = collector ? collector->owner->GetComponent<PlayerInputComponent>() : nullptr;
    // Only the collector that is paying can end the transaction; another one walking out leaves it
    // running.
    if (!input || collector != point.currentCollector.Get()) return;
    StopTransaction(point);
    if (point.handlePlayerStopInput == HandlerId::None) return;
    input->OnStopped.Remove(point.handlePlayerStopInput);
    point.handlePlayerStopInput = HandlerId::None;
}

void ResTransactorSystem::StartTransaction(ResTransactorComponent& point, ResCollectorComponent& collector) {
    // While a transaction runs, a second collector does not take it over.
    if (point.isTransacting) return;
    point.currentCollector = &collector;
    point.isTransacting = true;
    // Starts with a full wait, so stepping in does not pay at once.
    point.transferCooldownBetween = point.currentTransferCooldownBetweenDuration;
}

void ResTransactorSystem::StopTransaction(ResTransactorComponent& point) {
    if (!point.isTransacting) return;
    point.currentCollector = nullptr;
    point.isTransacting = false;
}

// At most one unit a frame.
void ResTransactorSystem::DecreaseCooldownToPay(ResTransactorComponent& point, float deltaTime) {
    // The collector is tested as well as the flag because Pay dereferences it unchecked.
    if (!point.isTransacting || !point.currentCollector) return;
    point.transferCooldownBetween -= deltaTime;
    if (point.transferCooldownBetween >= 0) return;
    // Refills to the full gap and drops the overshoot. With a gap of 0.1 s and frames of 0.03 s
    // the clock goes 0.07, 0.04, 0.01, -0.02, so a unit goes every fourth frame, 0.12 s apart.
    point.transferCooldownBetween = point.currentTransferCooldownBetweenDuration;
    Pay(point);
}

// Prices are paid strictly in order: one that waits for a kind the payer lacks holds back those after it.
void ResTransactorSystem::Pay(ResTransactorComponent& point) {
    ResTransactorComponent::Price* price = point.TryGetUnpaidPrice();
    ResCollectorComponent& collector = *point.currentCollector;
    // Nothing has changed yet when this returns. The clock was refilled before the call, so the
    // next try comes one gap later and paying resumes once the player holds the kind.
    if (!price || !TryGetCollectorItem(collector, price->item)) return;
    // Counted before the callbacks, so the building's paid ratio and the panel already include
    // this unit.
    ++price->paidCount;
    gameEvent->OnDecreaseCollectorItem(collector, price->item, 1);
    point.OnPartlyPaid();
    point.onPartlyPaidSceneEvent();
    UpdateResDotPole(point);
    gameEvent->onVibrate(HapticsType::Light);
    gameEvent->OnPlaySFXGive();
    if (collector.collectPos) SpawnTransferModelAndAnimation(point, *price, collector.collectPos->Position());
    // Comes last, so listeners hear of the partial payment before the completion.
    if (point.IsAllPaid()) PayAll(point);
}

void ResTransactorSystem::PayAll(ResTransactorComponent& point) {
    // Also clears the point's reference, so a later exit from the far area finds no panel to hide.
    RemoveResDotPole(point);
    SpawnCompletedVFX(point);
    point.OnAllPaid();
    point.onAllPaidSceneEvent();
    if (point.circle) point.circle->Object().SetActive(false);
    gameEvent->OnPlaySFXComplete();
}

// Nothing is given back to the payer.
void ResTransactorSystem::ReduceAnyPaidCount(ResTransactorComponent& point, int count) {
    ResTransactorComponent::Price* price = point.TryGetAboveZeroPaidPrice();
    if (point.IsAllPaid() || !price) return;
    // Takes from one price only and stops at zero: with 3 paid and a count of 5 the price drops to
    // 0, and the other 2 are not taken from another price. A point paid in full is left untouched.
    price->paidCount = std::max(price->paidCount - count, 0);
    point.OnPaidCountDecreased();
    UpdateResDotPole(point);
}

void ResTransactorSystem::Reset(ResTransactorComponent& point) {
    // Must come first: EnableDetectable does nothing for a point that is paid in full.
    for (const auto& price : point.prices) price->paidCount = 0;
    point.transferCooldownBetween = 0;
    point.currentTransferCooldownBetweenDuration = point.transferCooldownBetweenDuration;
    point.OnReset();
    EnableDetectable(point);
    // Shows the panel whether or not a collector is in the far area. After a completed payment
    // this asks for a new one, since PayAll dropped the old.
    ShowResDotPole(point);
}

// A unit already in flight lands even after the payer has left.
void ResTransactorSystem::UpdateTransactionAnimations(ResTransactorComponent& point, float deltaTime) {
    ResDropTransferAnimation::UpdateFlights(point.transferAnimations, deltaTime);
}

void ResTransactorSystem::SpawnTransferModelAndAnimation(ResTransactorComponent& point,
                                                         const ResTransactorComponent::Price& price, Vec3 start) {
    // Without a kind or a model nothing flies, but the unit stays paid.
    Entity* model = price.item ? SpawnFromPool(price.item->transactionModel, start) : nullptr;
    if (!model) return;
    // Falls back to the point's own position when no landing place is set; the random offset below
    // scatters the units around it.
    const Vec3 base = point.endPos ? point.endPos->Position() : point.owner->transform->Position();
    ResDropTransferAnimation::Launch(
        point.transferAnimations, *gameEvent, *model,
        base + ResDropTransferAnimation::GetRandomVector3(ResTransactorComponent::END_POS_RANDOM_RANGE),
        point.transferDuration, point.transferPosCurve, point.transferPosCurveExtraY, point.transferScaleCurve);
}

void ResTransactorSystem::SpawnCompletedVFX(ResTransactorComponent& point) {
    if (!point.completedVFXTemplate || !gameEvent->OnDelayInvoke) return;
    // Position and template are worked out now and copied into the delayed call, so it reads
    // nothing from the point when it fires.
    const Vec3 at = (point.resDotPolePos ? point.resDotPolePos->Position() : point.owner->transform->Position()) +
                    point.completeVFXPosOffset;
    const Template<EntityComponent> effect = point.completedVFXTemplate;
    gameEvent->OnDelayInvoke(
        std::make_shared<DelayedEvent>(point.delayCompleteVFX, [this, effect, at] { SpawnFromPool(effect, at); }));
}

void ResTransactorSystem::ShowResDotPole(ResTransactorComponent& point) {
    // The panel is requested on first show and reused until it is removed. The second test covers
    // a request that yields no panel.
    if (!point.resDotPole) point.resDotPole = gameEvent->OnSpawnResDotPole();
    if (!point.resDotPole) return;
    // Filled before it is shown, so it opens with the current counts.
    gameEvent->OnUpdateResDotPole(*point.resDotPole, GetResDotPoleData(point));
    gameEvent->OnShowResDotPole(*point.resDotPole);
}

void ResTransactorSystem::UpdateResDotPole(ResTransactorComponent& point) {
    // Never creates a panel: payments made while there is none show up in the data of the next
    // ShowResDotPole.
    if (!point.resDotPole) return;
    gameEvent->OnUpdateResDotPole(*point.resDotPole, GetResDotPoleData(point));
    gameEvent->OnBeatResDotPole(*point.resDotPole);
}

void ResTransactorSystem::HideResDotPole(ResTransactorComponent& point) {
    if (point.resDotPole) gameEvent->OnHideResDotPole(*point.resDotPole);
}

void ResTransactorSystem::RemoveResDotPole(ResTransactorComponent& point) {
    if (!point.resDotPole) return;
    gameEvent->OnRemoveResDotPole_Completed(*point.resDotPole);
    point.resDotPole = nullptr;
}

ResDotPoleData ResTransactorSystem::GetResDotPoleData(const ResTransactorComponent& point) const {
    std::vector<ResDotPoleCounterData> counters;
    // One counter per price, in payment order, holding copies of the counts. The panel therefore
    // has to be sent new data after each change.
    for (const auto& price : point.prices) counters.emplace_back(price->item, price->paidCount, price->count);
    return {point.resDotPolePos, point.resDotPoleTitle, std::move(counters)};
}

}  // namespace Kelvane
