/*
 * Each invoker looks up the event bus when it is called and raises bus events about the entity or
 * entities set on it. A missing bus, an unset reference or a missing component makes the call pass
 * silently. Events about a component need an entity that is already converted, because the
 * component is read through its owner; bringing an entity into play needs the opposite, one that
 * has no owner yet.
 */
#include "game/flow/invokers/entity_invokers.h"

#include "engine/content/fields.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/progression/branches.h"

namespace Kelvane {

void GEInvoker_SpawnedEntity::Describe(Fields& fields) {
    fields("ec", ec);
}

void GEInvoker_SpawnedEntity::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    // An owner marks an entity that is already converted, so invoking this for one in play neither
    // activates nor announces it again.
    if (gameEvent && ec && !ec->owner) SpawnUnconverted(*gameEvent, *ec);
}

void GEInvoker_ForceRegenerateResObj::Describe(Fields& fields) {
    fields("resObjEC", resObjEC);
    fields("callSpawnedEntityEvent", callSpawnedEntityEvent);
}

void GEInvoker_ForceRegenerateResObj::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    if (!gameEvent || !resObjEC) return;
    // This has to come before the component lookup, which yields null as long as the entity has no
    // owner. With the flag off, an unconverted object is therefore left as it is and no
    // regeneration is raised.
    if (callSpawnedEntityEvent && !resObjEC->owner) SpawnUnconverted(*gameEvent, *resObjEC);
    if (auto* resObj = ConvertedComponent<ResObjComponent>(resObjEC)) gameEvent->OnForceRegenerateResObj(*resObj);
}

void GEInvoker_SetHealthCanBeDamaged::Describe(Fields& fields) {
    fields("healthEC", healthEC);
}

void GEInvoker_SetHealthCanBeDamaged::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    // The lookup copes with an unset reference, an unconverted entity and an entity without the
    // component: all three give null, so the one test below covers them.
    auto* health = ConvertedComponent<HealthComponent>(healthEC);
    if (gameEvent && health) gameEvent->OnSetHealthCanBeDamaged(*health);
}

void GEInvoker_BuildBuilder::Describe(Fields& fields) {
    fields("targetBuildingBuilder", targetBuildingBuilder);
}

void GEInvoker_BuildBuilder::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    auto* builder = ConvertedComponent<BuildingBuilderComponent>(targetBuildingBuilder);
    if (gameEvent && builder) gameEvent->OnBuildBuildingCompletely(*builder);
}

void GEInvoker_EnableResTransactorDetectable::Describe(Fields& fields) {
    fields("targetResTransactor", targetResTransactor);
}

void GEInvoker_EnableResTransactorDetectable::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    auto* transactor = ConvertedComponent<ResTransactorComponent>(targetResTransactor);
    if (gameEvent && transactor) gameEvent->OnEnableResTransactorDetectable(*transactor);
}

void GEInvoker_EnableResTransactorDetectableList::Describe(Fields& fields) {
    fields("targetResTransactors", targetResTransactors);
}

void GEInvoker_EnableResTransactorDetectableList::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    if (!gameEvent) return;
    for (const Ref<EntityComponent>& target : targetResTransactors) {
        // A target that is unset, unconverted or lacks the component is skipped by itself; the
        // remaining targets still get their event.
        if (auto* transactor = ConvertedComponent<ResTransactorComponent>(target))
            gameEvent->OnEnableResTransactorDetectable(*transactor);
    }
}

void GEInvoker_ResetResTransactor::Describe(Fields& fields) {
    fields("resTransactorEC", resTransactorEC);
}

void GEInvoker_ResetResTransactor::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    auto* transactor = ConvertedComponent<ResTransactorComponent>(resTransactorEC);
    if (gameEvent && transactor) gameEvent->OnResetResTransactor(*transactor);
}

void GEInvoker_SetBranchFutureState::Branch::Describe(Fields& fields) {
    using State = BranchActivatorFutureActiveState;
    fields("id", id);
    fields.Enum("futureState", futureState,
                {{"Current", State::Current}, {"Active", State::Active}, {"Deactive", State::Deactive}});
}

void GEInvoker_SetBranchFutureState::Describe(Fields& fields) {
    fields("branchActivatorEC", branchActivatorEC);
    fields("branches", branches);
}

void GEInvoker_SetBranchFutureState::InvokeGE() {
    GameEvent* gameEvent = FindGameEvent();
    auto* activator = ConvertedComponent<BranchActivatorComponent>(branchActivatorEC);
    if (!gameEvent || !activator) return;
    // One event per entry, in list order. If an id is listed twice, both events are raised and the
    // later entry comes last.
    for (const Branch& branch : branches) gameEvent->OnSetBranchFutureState(*activator, branch.id, branch.futureState);
}

}  // namespace Kelvane
