/*
 * Turns upgrade levels into stat bonuses, carries them to and from the save, and opens upgrade
 * gates. When a holder spawns, its levels are reset, filled from the saved records and then sent
 * out as stat events; on a save they flow back into the same list of records. A purchase goes
 * through TryApplyUpgrade, which raises the same events for the level to be reached. A gate reads
 * the holder's levels when a collider enters its trigger. Load has to run before a holder spawns,
 * or the holder finds an empty list and starts at level 0.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/upgrades.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/weapons/close_attack.h"

namespace Kelvane {
namespace {

/// Raises a stat event when the holder's entity has the component and someone listens.
template <class Component>
void SetBonus(Entity& holder, Callbacks<Component&, int>& event, int value) {
    // A missing component or an event without listeners is passed over in silence, so a holder
    // without a SwingGrabComponent still gets the other bonuses of the same level.
    Component* component = holder.GetComponent<Component>();
    if (component && event) event(*component, value);
}

}  // namespace

int Upgrade::ClampLevel(int level) const {
    const int count = static_cast<int>(Levels().size());
    // With three levels, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0
    // when there are no levels, since std::clamp is undefined when the upper bound lies below the
    // lower.
    return std::clamp(level, 0, std::max(count - 1, 0));
}

// `level` is the level to be reached.
bool Upgrade::TryApplyUpgrade(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) {
    ResCollectorComponent* collector = upgradeHolder.owner->GetComponent<ResCollectorComponent>();
    if (!collector || level < 0 || IsAboveLevelMax(level) || !gameEvent.DoesCollectorHaveItem) return false;
    // The index is in range only because of the tests above, so they have to stay ahead of this
    // lookup.
    if (!gameEvent.DoesCollectorHaveItem(*collector, Levels()[static_cast<size_t>(level)]->costs)) return false;
    ApplyUpgradeModule(upgradeHolder, level, gameEvent);
    return true;
}

void Upgrade_CloseAttack::ApplyUpgradeModule(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) {
    // ClampLevel returns 0 for an empty list too, so without this return the lookup below would
    // read past the end.
    if (levels_AttackPower.empty()) return;
    const Level_CloseAttack& values = levels_AttackPower[static_cast<size_t>(ClampLevel(level))];
    Entity& holder = *upgradeHolder.owner;
    SetBonus<CloseAttackComponent>(holder, gameEvent.OnSetCloseAttackUpgradedAttackPower, values.attackPowerIncrement);
    SetBonus<HealthComponent>(holder, gameEvent.OnSetUpgradedHealth, values.healthIncrement);
}

void Upgrade_Swing::ApplyUpgradeModule(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) {
    if (levels_Swing.empty()) return;
    const Level_Swing& values = levels_Swing[static_cast<size_t>(ClampLevel(level))];
    Entity& holder = *upgradeHolder.owner;
    SetBonus<SwingComponent>(holder, gameEvent.OnSetSwingUpgradedAttackPower, values.attackPowerIncrement);
    SetBonus<SwingGrabComponent>(holder, gameEvent.OnSetSwingUpgradedGrabWeight, values.grabWeightIncrement);
    SetBonus<HealthComponent>(holder, gameEvent.OnSetUpgradedHealth, values.healthIncrement);
}

void UpgradeHolderSystem::SetupEvents() {
    OnSpawned<UpgradeHolderComponent>([this](UpgradeHolderComponent& holder) {
        // The reset comes first because LoadToComponent touches only upgrades that have a record;
        // the others must start at 0. The stats come last, since they are taken from the levels
        // just loaded.
        holder.ResetRuntimeData();
        LoadToComponent(holder, *saveDatas);
        ApplyUpgrades(holder);
    });
}

void UpgradeHolderSystem::Load(GameData& gameData) {
    // A pointer into the game data, not a copy, so the game data must outlive its use here.
    // GameManager::Start fills saveData before it calls Load.
    saveDatas = &gameData.saveData.upgrades;
}

// Without a player the list keeps its records.
void UpgradeHolderSystem::Save(GameData&) {
    const PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    const UpgradeHolderComponent* holder = player ? player->owner->GetComponent<UpgradeHolderComponent>() : nullptr;
    if (holder) SaveFromComponent(*saveDatas, *holder);
}

// A saved level is kept within the upgrade's levels, so that an edited save can neither index past them nor make
// the next purchase overflow.
void UpgradeHolderSystem::LoadToComponent(UpgradeHolderComponent& holder,
                                          const Records<GameData::UpgradeData>& records) {
    for (const auto& record : records) {
        if (!record) continue;
        const auto entry = std::ranges::find_if(holder.upgrades, [&record](const auto& candidate) {
            return candidate->upgrade && candidate->upgrade->id == record->id;
        });
        // A record whose id matches no entry is ignored, and of two records with the same id the
        // later one sets the level. With three levels, a saved 9 is restored as 2.
        if (entry != holder.upgrades.end()) (*entry)->SetLevel((*entry)->upgrade->ClampLevel(record->level));
    }
}

void UpgradeHolderSystem::SaveFromComponent(Records<GameData::UpgradeData>& records,
                                            const UpgradeHolderComponent& holder) {
    // The list is rebuilt from the holder, so a record of an upgrade that the holder does not
    // carry is gone after a save.
    records.clear();
    for (const auto& entry : holder.upgrades) {
        if (entry->upgrade)
            records.push_back(std::make_shared<GameData::UpgradeData>(entry->upgrade->id, entry->level));
    }
}

void UpgradeHolderSystem::ApplyUpgrades(UpgradeHolderComponent& holder) {
    for (const auto& entry : holder.upgrades) {
        if (entry->upgrade) entry->upgrade->ApplyUpgradeModule(holder, entry->level, *gameEvent);
    }
}

void UpgradeCheckerSystem::SetupEvents() {
    OnSpawned<UpgradeCheckerComponent>([this](UpgradeCheckerComponent& gate) {
        // This clears onPassCondition and must precede Setup, which adds to it; otherwise a gate
        // that spawns again would keep its earlier sign callback as well.
        gate.ResetRuntimeData();
        Setup(gate);
    });
}

// A switched-off trigger reports no exit, so the pass takes the open sign down itself as well.
void UpgradeCheckerSystem::Setup(UpgradeCheckerComponent& gate) {
    if (ColliderTriggerProxy* trigger = gate.colliderProxy) {
        // Handlers left from an earlier setup go first, so that one entry runs OnEnter once. The
        // new handler refers to the gate itself, which must live as long as the handler can be
        // called.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([&gate](Engine::Collider& other) { OnEnter(gate, other); });
    }
    StaticDotPoleShowerComponent* sign = gate.owner->GetComponent<StaticDotPoleShowerComponent>();
    if (!sign) return;
    gate.onPassCondition.Add([this, sign] {
        gameEvent->OnDeactivateStaticDotPoleShower(*sign);
        gameEvent->OnStaticDotPoleShowerHide(*sign);
    });
}

void UpgradeCheckerSystem::OnEnter(UpgradeCheckerComponent& gate, Engine::Collider& other) {
    UpgradeHolderComponent* holder = ResolveComponent<UpgradeHolderComponent>(other);
    // A holder that falls short changes nothing, so it can come back with higher levels and try
    // again.
    if (!holder || !CheckConditions(gate.conditions, holder->upgrades)) return;
    gate.onPassCondition();
    gate.sceneEvent_OnPassCondition();
    // With the flag off the trigger stays on, and a later entry by a qualifying holder raises both
    // events again.
    if (gate.isDisableColAfterPass && gate.colliderProxy) gate.colliderProxy->Object().SetActive(false);
}

bool UpgradeCheckerSystem::CheckConditions(
    const std::vector<UpgradeCheckerComponent::Condition>& conditions,
    const std::vector<std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime>>& runtimes) {
    return std::ranges::all_of(conditions, [&runtimes](const UpgradeCheckerComponent::Condition& condition) {
        // Upgrades are matched by address, not by id. One that the holder does not carry fails the
        // condition even at minLevel 0; one carried at level 2 meets a minLevel of 2 but not of 3.
        const auto entry = std::ranges::find_if(
            runtimes, [&condition](const auto& runtime) { return runtime->upgrade == condition.targetUpgrade; });
        return entry != runtimes.end() && (*entry)->level >= condition.minLevel;
    });
}

}  // namespace Kelvane
