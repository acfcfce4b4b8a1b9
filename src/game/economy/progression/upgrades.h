// Upgrades: stat boosts in levels, bought at upgrade stations. The player's holder keeps the level reached of each
// upgrade it can raise; upgrade gates let through only a holder whose levels meet their conditions.
//
// Levels count from 0, the start of every holder. The costs of level n are the price of reaching it from n - 1, so
// the costs of level 0 are never charged, and the stat values of a level hold while it is reached, not added to
// those below it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
#include "game/economy/inventory/resource_items.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;
class UpgradeHolderComponent;

class Upgrade : public Asset {
public:
    struct Level {
        virtual ~Level() = default;
        void Describe(Fields& fields);

        std::vector<ResCount> costs;
    };

    void Describe(Fields& fields) override;

    /// The kind's levels in order: a new list each time.
    virtual std::vector<const Level*> Levels() const = 0;
    /// Raises the stat events of the level if the holder's collector owns its costs; takes nothing and stores no
    /// level, which the caller does.
    virtual bool TryApplyUpgrade(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent);
    /// Sets the holder's stat bonuses to those of the level, taken within the levels there are.
    virtual void ApplyUpgradeModule(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) = 0;
    const std::string& ID() const { return id; }
    Sprite* Icon() const { return icon; }
    /// The level within 0 .. the last; 0 for an upgrade without levels.
    int ClampLevel(int level) const;
    bool IsAboveLevelMax(int level) const { return level > static_cast<int>(Levels().size()) - 1; }

    std::string id;  ///< Saved with the level, and reported; locked in the data editor.
    /// Shown at the station.
    Sprite* icon = nullptr;
};

class Upgrade_CloseAttack final : public Upgrade {
public:
    struct Level_CloseAttack : Level {
        void Describe(Fields& fields);

        int attackPowerIncrement = 1;
        int healthIncrement = 20;
    };

    void Describe(Fields& fields) override;
    std::vector<const Level*> Levels() const override;
    void ApplyUpgradeModule(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) override;

    std::vector<Level_CloseAttack> levels_AttackPower;
};

class Upgrade_Swing final : public Upgrade {
public:
    struct Level_Swing : Level {
        void Describe(Fields& fields);

        int attackPowerIncrement = 1;
        int grabWeightIncrement = 1;
        int healthIncrement = 20;
    };

    void Describe(Fields& fields) override;
    std::vector<const Level*> Levels() const override;
    void ApplyUpgradeModule(UpgradeHolderComponent& upgradeHolder, int level, GameEvent& gameEvent) override;

    std::vector<Level_Swing> levels_Swing;
};

class UpgradeList final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Upgrade*> upgrades;
};

/// The player's levels.
class UpgradeHolderComponent final : public IComponent {
public:
    struct UpgradeRuntime {
        UpgradeRuntime() = default;
        UpgradeRuntime(Kelvane::Upgrade* kind, int reached) : upgrade(kind), level(reached) {}

        void Describe(Fields& fields);
        void SetLevel(int reached) { level = reached; }

        Kelvane::Upgrade* upgrade = nullptr;
        /// The level reached.
        int level = 0;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// One entry an upgrade that the holder can raise, in the order in which they are applied and saved. Shared,
    /// since an open station panel points at its entry.
    std::vector<std::shared_ptr<UpgradeRuntime>> upgrades;
};

class UpgradeHolderComponentGroup final : public ComponentGroup<UpgradeHolderComponentGroup, UpgradeHolderComponent> {};

/// An upgrade gate: a trigger that lets through a holder whose levels meet every condition.
class UpgradeCheckerComponent final : public IComponent {
public:
    struct Condition {
        void Describe(Fields& fields);

        Upgrade* targetUpgrade = nullptr;
        int minLevel = 0;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData() { onPassCondition.Clear(); }

    /// An empty list lets every holder pass.
    std::vector<Condition> conditions;
    Ref<ColliderTriggerProxy> colliderProxy;
    /// Switch the trigger's object off after a pass.
    bool isDisableColAfterPass = true;
    SceneEvent sceneEvent_OnPassCondition;

    Callbacks<> onPassCondition;
};

class UpgradeCheckerComponentGroup final
    : public ComponentGroup<UpgradeCheckerComponentGroup, UpgradeCheckerComponent> {};

/// Restores the player's upgrade levels from the save at every spawn, applies their stats, and writes them back.
class UpgradeHolderSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

private:
    static void LoadToComponent(UpgradeHolderComponent& holder, const Records<GameData::UpgradeData>& saveDatas);
    static void SaveFromComponent(Records<GameData::UpgradeData>& saveDatas, const UpgradeHolderComponent& holder);
    void ApplyUpgrades(UpgradeHolderComponent& holder);

    /// The save game's own list, so that a save writes into it; an empty one until `Load`.
    Records<GameData::UpgradeData>* saveDatas = &emptySaveDatas;
    Records<GameData::UpgradeData> emptySaveDatas;
};

/// Runs the upgrade gates: a holder whose levels meet the conditions passes, which fires the gate's events, takes
/// its sign down and switches its trigger off.
class UpgradeCheckerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    /// Every condition names an upgrade that the holder carries at its minimum level or above; none always holds.
    static bool CheckConditions(const std::vector<UpgradeCheckerComponent::Condition>& conditions,
                                const std::vector<std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime>>& runtimes);

private:
    void Setup(UpgradeCheckerComponent& gate);
    static void OnEnter(UpgradeCheckerComponent& gate, Engine::Collider& other);
};

}  // namespace Kelvane
