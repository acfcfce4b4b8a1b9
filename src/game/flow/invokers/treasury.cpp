/*
 * Ties the health and drops of a resource object to the paid count of a pay-in point. A routine
 * waits for the three components, then subscribes to damage and to payments. From then on a
 * payment opens the loot, and a hit uses up a paid unit and closes the loot again when the first
 * price has none left.
 */
#include "game/flow/invokers/treasury.h"

#include "engine/content/fields.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/pay_in_points.h"

namespace Kelvane {

void GEInvoker_Treasury::Describe(Fields& fields) {
    fields("healthEC", healthEC);
    fields("resTransEC", resTransEC);
}

void GEInvoker_Treasury::Start() {
    StartRoutine(ResolveComponents());
}

Routine GEInvoker_Treasury::ResolveComponents() {
    // Each round waits first, so the earliest look comes after RESOLVE_EVERY seconds. Components
    // already found are kept, and the loop runs on until all three are there.
    while (!IsResolved()) {
        co_await Seconds{RESOLVE_EVERY};
        if (!healthComponent) healthComponent = ConvertedComponent<HealthComponent>(healthEC);
        if (!resObjComponent) resObjComponent = ConvertedComponent<ResObjComponent>(healthEC);
        if (!resTransComponent) resTransComponent = ConvertedComponent<ResTransactorComponent>(resTransEC);
    }
    // The handlers test this reference before use, so one that is called after the treasury has
    // gone does nothing.
    const Ref<GEInvoker_Treasury> self = this;
    healthComponent->OnDamaged.Add([self](int damage) {
        if (self) self->InvokeGE(damage);
    });
    resTransComponent->OnPartlyPaid.Add([self] {
        if (self) self->OnPartlyPaid();
    });
    GameEvent* gameEvent = CachedGameEvent();
    // A count above zero at this point, as after earlier payments, leaves the loot as it is.
    if (gameEvent && !resTransComponent->prices.empty() && FirstPaidCount() <= 0) DisableLoot(*gameEvent);
}

void GEInvoker_Treasury::InvokeGE(int) {
    GameEvent* gameEvent = CachedGameEvent();
    if (!gameEvent || !healthComponent || !resTransComponent || resTransComponent->prices.empty()) return;
    if (FirstPaidCount() > 0) {
        EnableLoot(*gameEvent);
        gameEvent->OnReduceAnyPaidCount(*resTransComponent, 1);
        // With two units paid, a hit that brings the first price down to 1 returns here with the
        // loot open; the next one brings it to 0 and falls through to close it.
        if (FirstPaidCount() > 0) return;
    }
    DisableLoot(*gameEvent);
}

// Paying enables the drops as well as the damage: a damageable treasury that dropped nothing would eat a paid unit
// with its next hit and give nothing for it.
void GEInvoker_Treasury::OnPartlyPaid() {
    if (GameEvent* gameEvent = CachedGameEvent(); gameEvent && IsResolved()) EnableLoot(*gameEvent);
}

int GEInvoker_Treasury::FirstPaidCount() const {
    return resTransComponent->prices.front()->paidCount;
}

void GEInvoker_Treasury::EnableLoot(GameEvent& gameEvent) {
    gameEvent.OnSetTrueResObjCanDrop(*resObjComponent);
    gameEvent.OnSetHealthCanBeDamaged(*healthComponent);
}

void GEInvoker_Treasury::DisableLoot(GameEvent& gameEvent) {
    gameEvent.OnSetHealthCannotBeDamaged(*healthComponent);
    gameEvent.OnSetFalseResObjCanDrop(*resObjComponent);
}

}  // namespace Kelvane
