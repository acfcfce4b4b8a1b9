/*
 * Prepares pay-in points as they spawn, drives them each frame, and carries their paid counts to
 * and from the save. Preparation hooks the two trigger areas to their handlers and hangs a
 * building, sign, upgrade station or converter of the same entity on the point's own callbacks.
 * Saved counts are filled in afterwards, and a point found complete switches its links on
 * directly. Spawning reads the group that Load keeps, so Load has to run before the points spawn.
 */
#include "engine/physics/collider.h"
#include "engine/ui/world_sprite_renderer.h"
#include "framework/ecs/entity.h"
#include "framework/records.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/converters.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/input/player_input.h"

namespace Kelvane {
namespace {

void ShowCircle(ResTransactorComponent& point, bool shown) {
    if (point.circle) point.circle->Object().SetActive(shown);
}

}  // namespace

void ResTransactorSystem::SetupEvents() {
    OnSpawned<ResTransactorComponent>([this](ResTransactorComponent& point) {
        // The order matters. Setup switches the areas before the saved counts are in, and
        // ApplyCurrentPaidPrices has to follow the loading because it decides by whether
        // everything is paid.
        point.ResetRuntimeData();
        Setup(point);
        LoadToComponent(point);
        ApplyCurrentPaidPrices(point);
    });
    gameEvent->OnEnableResTransactorDetectable.Add(this, &ResTransactorSystem::EnableDetectable);
    gameEvent->OnResetResTransactor.Add(this, &ResTransactorSystem::Reset);
    gameEvent->OnReduceAnyPaidCount.Add(this, &ResTransactorSystem::ReduceAnyPaidCount);
}

void ResTransactorSystem::Load(GameData& gameData) {
    saveGroup = gameData.saveData.GetCurrentMapGroupData();
}

void ResTransactorSystem::Save(GameData&) {
    // Writes into the group kept by Load, not through the argument.
    entityManager->Foreach<ResTransactorComponentGroup>([this](auto& group) { SaveFromComponent(*group.data1); });
}

void ResTransactorSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResTransactorComponentGroup>([this, deltaTime](auto& group) {
        // Payment goes first, so a unit launched this frame is already among the flights advanced
        // below.
        DecreaseCooldownToPay(*group.data1, deltaTime);
        UpdateTransactionAnimations(*group.data1, deltaTime);
    });
}

void ResTransactorSystem::Setup(ResTransactorComponent& point) {
    if (ColliderTriggerProxy* far = point.collectorFarCollider) {
        // Setup runs on every spawn, so without clearing, a point spawned again would answer each
        // touch twice. This drops all listeners of the proxy, so others must be added after Setup.
        far->ClearEvents();
        far->OnTriggerEnterEvent.Add([this, &point](Engine::Collider& other) { OnFarEnter(point, other); });
        far->OnTriggerExitEvent.Add([this, &point](Engine::Collider& other) { OnFarExit(point, other); });
    }
    if (ColliderTriggerProxy* near = point.collectorNearCollider) {
        near->ClearEvents();
        near->OnTriggerEnterEvent.Add([this, &point](Engine::Collider& other) { OnNearEnter(point, other); });
        near->OnTriggerExitEvent.Add([this, &point](Engine::Collider& other) { OnNearExit(point, other); });
    }
    LinkBuilding(point);
    LinkShowers(point);
    if (point.isInitiallyDetectable) {
        EnableDetectable(point);
    } else {
        DisableDetectable(point);
    }
}

void ResTransactorSystem::LinkBuilding(ResTransactorComponent& point) {
    BuildingBuilderComponent* building = point.owner->GetComponent<BuildingBuilderComponent>();
    if (!building) return;
    // The ratio is read when the callback runs, not when it is hung, so the same handler serves
    // both a payment and a reduction.
    const auto grow = [this, &point, building] { gameEvent->OnBuildBuildingPartly(*building, point.GetPaidRatio()); };
    point.OnPartlyPaid.Add(grow);
    point.OnPaidCountDecreased.Add(grow);
    point.OnAllPaid.Add([this, building] { gameEvent->OnBuildBuildingCompletely(*building); });
    point.OnReset.Add([this, building] { gameEvent->OnUnbuildBuilding(*building); });
}

void ResTransactorSystem::LinkShowers(ResTransactorComponent& point) {
    // Each link is optional and independent of the others. OnReset undoes what OnAllPaid switched
    // on, so a new kind of link needs both, and an entry in ApplyCurrentPaidPrices for points
    // loaded complete.
    if (auto* station = point.owner->GetComponent<UpgradeDotPoleShowerComponent>()) {
        point.OnAllPaid.Add([this, station] { gameEvent->OnActivateUpgradeDotPoleShower(*station); });
        point.OnReset.Add([this, station] { gameEvent->OnDeactivateUpgradeDotPoleShower(*station); });
    }
    if (auto* sign = point.owner->GetComponent<StaticDotPoleShowerComponent>()) {
        point.OnAllPaid.Add([this, sign] { gameEvent->OnActivateStaticDotPoleShower(*sign); });
        point.OnReset.Add([this, sign] { gameEvent->OnDeactivateStaticDotPoleShower(*sign); });
    }
    if (auto* converter = point.owner->GetComponent<ResConverterComponent>()) {
        point.OnAllPaid.Add([this, converter] { gameEvent->OnActivateResConverter(*converter); });
        point.OnReset.Add([this, converter] { gameEvent->OnDeactivateResConverter(*converter); });
    }
}

// A point that is paid in full stays as it is.
void ResTransactorSystem::EnableDetectable(ResTransactorComponent& point) {
    if (point.IsAllPaid()) return;
    // Setup reads this flag, so a point enabled during play is enabled again when it is next set
    // up.
    point.isInitiallyDetectable = true;
    point.isDetectable = true;
    ShowCircle(point, true);
    EnableTrigger(point.collectorNearCollider, true);
    EnableTrigger(point.collectorFarCollider, true);
}

void ResTransactorSystem::DisableDetectable(ResTransactorComponent& point) {
    // Leaves isInitiallyDetectable alone, so disabling does not carry over to the next Setup.
    point.isDetectable = false;
    ShowCircle(point, false);
    EnableTrigger(point.collectorNearCollider, false);
    EnableTrigger(point.collectorFarCollider, false);
}

void ResTransactorSystem::LoadToComponent(ResTransactorComponent& point) {
    if (!point.isSaveable || point.id.empty()) return;
    const auto record = FindRecord(saveGroup->resTransactors, point.id);
    // A point with no record yet keeps the counts it has.
    if (!record) return;
    for (const auto& saved : record->resCountDatas) {
        // Matched by the kind's id and not by position, so reordering the prices does not mix up
        // the counts. Saved kinds that no longer have a price are ignored.
        const auto price = std::ranges::find_if(
            point.prices, [&](const auto& candidate) { return candidate->item && candidate->item->id == saved->id; });
        if (price != point.prices.end()) (*price)->paidCount = saved->paidCount;
    }
}

// A point loaded complete switches on what it links to, but a building restores itself from its own record.
void ResTransactorSystem::ApplyCurrentPaidPrices(ResTransactorComponent& point) {
    if (!point.IsAllPaid()) {
        if (point.isDetectable) ShowCircle(point, true);
        return;
    }
    ShowCircle(point, false);
    // The links are called one by one because firing OnAllPaid would also run the building's
    // completion, which LinkBuilding hung on it.
    if (auto* sign = point.owner->GetComponent<StaticDotPoleShowerComponent>())
        gameEvent->OnActivateStaticDotPoleShower(*sign);
    if (auto* station = point.owner->GetComponent<UpgradeDotPoleShowerComponent>())
        gameEvent->OnActivateUpgradeDotPoleShower(*station);
    if (auto* converter = point.owner->GetComponent<ResConverterComponent>())
        gameEvent->OnActivateResConverter(*converter);
    // Fires each time a complete point spawns, not just when it is paid off, so its listeners must
    // cope with being run again.
    point.onAllPaidSceneEvent();
}

void ResTransactorSystem::SaveFromComponent(ResTransactorComponent& point) {
    // The id is the record's key, so points without one would all write to the same record.
    if (!point.isSaveable || point.id.empty()) return;
    const auto record = FindOrAppendRecord(saveGroup->resTransactors, point.id);
    // The record may be left from an earlier save; without clearing, a point with two prices would
    // hold four entries after two saves.
    record->resCountDatas.clear();
    for (const auto& price : point.prices) {
        record->resCountDatas.push_back(
            std::make_shared<GameData::ResCountData>(price->item ? price->item->id : "", price->paidCount));
    }
}

}  // namespace Kelvane
