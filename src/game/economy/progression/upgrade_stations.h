// Upgrade stations: spots tied to one upgrade, where a world-anchored panel shows the level reached, the stats at it
// and the costs of the next, with a button that buys the next level. A sign on the same entity is hidden while the
// station is active or its panel is open.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "game/economy/progression/upgrades.h"

namespace Engine {
class Collider;
class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Kelvane {

/// A station.
class UpgradeDotPoleShowerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Taken at each reset; activation sets it too.
    bool isInitiallyActive = false;
    /// Sold here.
    Kelvane::Upgrade* upgrade = nullptr;
    /// Its collider is switched with the active state.
    Ref<ColliderTriggerProxy> colliderProxy;
    /// The panel's anchor.
    Ref<Transform> showPos;

    /// Accepts visitors.
    bool isActive = isInitiallyActive;
    /// The holder standing in the trigger.
    Ref<UpgradeHolderComponent> currentHolder;
    /// The open panel; none when closed.
    Ref<UpgradeDotPoleComponent> currentDotPole;
    Callbacks<> OnDotPoleSpawned;
    Callbacks<> OnDotPoleRemoved;
    Callbacks<> OnActivated;
    Callbacks<> OnDeactivated;
};

class UpgradeDotPoleShowerComponentGroup final
    : public ComponentGroup<UpgradeDotPoleShowerComponentGroup, UpgradeDotPoleShowerComponent> {};

/// The root of the station panels; one a game.
class UpgradeDotPoleSpawnerComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    Ref<RectTransform> dotPoleParent;
    Template<EntityComponent> dotPoleTemplate;
};

/// A stat row of a station panel.
class UpgradeDotPole_Desc_Panel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Label> descText;
};

/// A cost row of a station panel.
class UpgradeDotPole_ResCount_Panel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Image> iconImage;
    Ref<Label> countText;
};

/// A station panel.
class UpgradeDotPoleComponent final : public IComponent {
public:
    /// The bool that shows the panel, and the state played after a purchase.
    static constexpr std::string_view Parameter_Show = "boo_show";
    static constexpr std::string_view Animation_Beat = "beat";

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    Ref<Animator> animator;
    /// Takes the pointer only while open.
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> levelText;
    Ref<Image> iconImage;
    Ref<RectTransform> descParent;
    Template<UpgradeDotPole_Desc_Panel> descPanelTemplate;
    Ref<Button> upgradeButton;
    Ref<RectTransform> resCountParent;
    Template<UpgradeDotPole_ResCount_Panel> resCountPanelTemplate;

    /// The anchor followed; none when closed.
    Ref<Transform> targetPos;
    /// The pending hide; none when none is pending.
    std::shared_ptr<DelayedEvent> handleOnHidden;
};

class UpgradeDotPoleComponentGroup final
    : public ComponentGroup<UpgradeDotPoleComponentGroup, UpgradeDotPoleComponent> {};

/// What a station hands its panel; kept by the panel while it is open.
struct UpgradeDotPoleSpawnParameter {
    UpgradeDotPoleSpawnParameter(Transform* targetPos, std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime> entry,
                                 UpgradeHolderComponent* holder, ResCollectorComponent* collector);

    Kelvane::Upgrade* Upgrade() const { return UpgradeRuntime->upgrade; }
    int CurrentLevel() const { return UpgradeRuntime->level; }
    /// A snapshot of the collector's counts, in inventory order.
    std::vector<ResCount> HolderResCounts() const;

    /// The station's anchor.
    Ref<Transform> TargetPos;
    /// The holder's entry for the station's upgrade.
    std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime> UpgradeRuntime;
    Ref<UpgradeHolderComponent> Holder;
    Ref<ResCollectorComponent> ResCollector;
};

struct UpgradeDotPole_UIData_Desc {
    UpgradeDotPole_UIData_Desc(std::string descName, std::string value)
        : DescName(std::move(descName)), Value(std::move(value)) {}

    std::string DescName;
    std::string Value;
};

struct UpgradeDotPole_UIData_ResCount {
    UpgradeDotPole_UIData_ResCount(Sprite* icon, int count, bool isEnough)
        : Icon(icon), Count(count), IsEnough(isEnough) {}

    Sprite* Icon = nullptr;
    int Count = 0;
    /// The player owns that many.
    bool IsEnough = false;
};

/// What a station panel shows.
struct UpgradeDotPole_UIData {
    UpgradeDotPole_UIData(bool isLevelMax, int level, Sprite* icon, std::vector<UpgradeDotPole_UIData_ResCount> costs,
                          std::vector<UpgradeDotPole_UIData_Desc> descs)
        : IsLevelMax(isLevelMax), Level(level), Icon(icon), Descs(std::move(descs)), Costs(std::move(costs)) {}

    /// As players count levels, from 1.
    int DisplayLevel() const { return Level + 1; }

    bool IsLevelMax = false;
    /// The current level, within the upgrade's levels.
    int Level = 0;
    Sprite* Icon = nullptr;
    /// The stats at the current level.
    std::vector<UpgradeDotPole_UIData_Desc> Descs;
    /// The costs of the next level; none at the last.
    std::vector<UpgradeDotPole_UIData_ResCount> Costs;
};

/// What a station panel shows for an upgrade at a level, given what the holder owns.
namespace UpgradeDotePole_UIData_Utilty {

UpgradeDotPole_UIData GetUIData(const Upgrade& upgrade, int level, const std::vector<ResCount>& holderResCounts,
                                const UpgradeHolderComponent& holder);
/// The costs of the next level, each marked by whether the holder owns enough; none at the last level.
std::vector<UpgradeDotPole_UIData_ResCount> GetCosts(const Upgrade& upgrade, int level,
                                                     const std::vector<ResCount>& holderResCounts, bool isLevelMax);
std::vector<UpgradeDotPole_UIData_Desc> GetDesc(const Upgrade_CloseAttack& upgrade, int level,
                                                const UpgradeHolderComponent& holder);
std::vector<UpgradeDotPole_UIData_Desc> GetDesc(const Upgrade_Swing& upgrade, int level,
                                                const UpgradeHolderComponent& holder);

}  // namespace UpgradeDotePole_UIData_Utilty

/// Takes station panels from the pool under their root, and returns them once they have faded.
class UpgradeDotPoleSpawnerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    UpgradeDotPoleComponent* Spawn(const UpgradeDotPoleSpawnParameter& parameter);
    void Remove(UpgradeDotPoleComponent& panel);

    Ref<UpgradeDotPoleSpawnerComponent> component;
};

/// Fills a station panel, keeps it over its anchor, shows and hides it, and runs the purchase of its button.
class UpgradeDotPoleSystem final : public AGameSystem, public IUpdateSystem {
public:
    using SpawnParameter = UpgradeDotPoleSpawnParameter;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

private:
    void Initialize(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter);
    void Deinitialize(UpgradeDotPoleComponent& panel, const Action& onHidden);
    void UpdateUI(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter);
    void ClickUpgradeButton(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter);
    static void MoveToTarget(UpgradeDotPoleComponent& panel);
    static void PlayAnimationShow(UpgradeDotPoleComponent& panel);
    static void PlayAnimationBeat(UpgradeDotPoleComponent& panel);
    static void PlayAnimationHide(UpgradeDotPoleComponent& panel);
};

/// Runs the stations: an active one opens its panel for a holder who walks in and closes it when they leave, and
/// keeps the sign on its entity down while it is active or its panel is open.
class UpgradeDotPoleShowerSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void Setup(UpgradeDotPoleShowerComponent& station);
    static void Activate(UpgradeDotPoleShowerComponent& station);
    static void Deactivate(UpgradeDotPoleShowerComponent& station);
    void Show(UpgradeDotPoleShowerComponent& station, UpgradeHolderComponent& holder, ResCollectorComponent& collector,
              const std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime>& entry);
    void Hide(UpgradeDotPoleShowerComponent& station);
    /// The trigger notices visitors only while its collider is on.
    static void EnableColliders(UpgradeDotPoleShowerComponent& station);
    static void DisableColliders(UpgradeDotPoleShowerComponent& station);
    void OnEnter(UpgradeDotPoleShowerComponent& station, Engine::Collider& other);
    void OnExit(UpgradeDotPoleShowerComponent& station, Engine::Collider& other);
};

}  // namespace Kelvane
