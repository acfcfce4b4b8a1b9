/*
 * Carries a visit to an upgrade station from the step into its trigger to the purchase and the
 * closing of the panel. The shower system finds the visitor's entry for the station's upgrade and
 * asks the bus for a panel; the spawner system takes one from the pool, and the panel system fills
 * it and binds its button. Closing takes the same route, but the entity is given back only after
 * the fade. The three systems do not call one another: they meet on gameEvent and share state
 * through the components, so the order in which events are raised and handlers added matters.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

/// Seconds of a panel's fade before it goes back to the pool.
constexpr float HIDE_DURATION = 0.5f;
constexpr Color ENOUGH_COLOR{1, 1, 1, 1};
constexpr Color NOT_ENOUGH_COLOR{1, 0, 0, 1};

// Both flags change together; a panel without a canvas group is left as it is.
void SetTakesPointer(UpgradeDotPoleComponent& panel, bool takes) {
    if (!panel.canvasGroup) return;
    panel.canvasGroup->interactable = takes;
    panel.canvasGroup->blocksRaycasts = takes;
}

}  // namespace

void UpgradeDotPoleSpawnerSystem::SetupEvents() {
    KeepFirst<UpgradeDotPoleSpawnerComponent>(component,
                                              [](UpgradeDotPoleSpawnerComponent& root) { root.ResetRuntimeData(); });
    gameEvent->OnSpawnUpgradeDotPole.Provide(this, &UpgradeDotPoleSpawnerSystem::Spawn);
    gameEvent->OnRemoveUpgradeDotPole.Add(this, &UpgradeDotPoleSpawnerSystem::Remove);
}

// Gives null when there is no root or the pool has no entity to offer, so a caller must be ready
// for no panel.
UpgradeDotPoleComponent* UpgradeDotPoleSpawnerSystem::Spawn(const UpgradeDotPoleSpawnParameter& parameter) {
    if (!component) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(component->dotPoleTemplate);
    if (!entity) return nullptr;
    entity->transform->SetParent(component->dotPoleParent ? &component->dotPoleParent->GetTransform()
                                                          : component->owner->transform);
    // Announced before the panel is filled, because the panel's spawn handler empties its rows; in
    // the other order the new rows would be lost.
    gameEvent->OnSpawnedEntity(*entity);
    UpgradeDotPoleComponent* panel = entity->GetComponent<UpgradeDotPoleComponent>();
    if (panel) gameEvent->OnInitializeUpgradeDotPole(*panel, parameter);
    return panel;
}

void UpgradeDotPoleSpawnerSystem::Remove(UpgradeDotPoleComponent& panel) {
    Entity& entity = *panel.owner;
    // The entity stays active until the callback runs, since an inactive one could not show its
    // fade. Only then is it switched off and reported as removed.
    gameEvent->OnDeinitializeUpgradeDotPole(panel, [this, &entity] {
        entity.transform->Object().SetActive(false);
        gameEvent->OnRemovedEntity(entity);
    });
}

void UpgradeDotPoleSystem::SetupEvents() {
    OnSpawned<UpgradeDotPoleComponent>([](UpgradeDotPoleComponent& panel) { panel.ResetRuntimeData(); });
    gameEvent->OnInitializeUpgradeDotPole.Add(this, &UpgradeDotPoleSystem::Initialize);
    gameEvent->OnDeinitializeUpgradeDotPole.Add(this, &UpgradeDotPoleSystem::Deinitialize);
}

// The panel keeps following its anchor while it fades.
void UpgradeDotPoleSystem::OnUpdate(float) {
    entityManager->Foreach<UpgradeDotPoleComponentGroup>([](auto& group) { MoveToTarget(*group.data1); });
}

void UpgradeDotPoleSystem::Initialize(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter) {
    // A hide still pending from an earlier close is withdrawn first. Left to run, it would switch
    // off the entity and drop the anchor of a panel that has just been opened.
    if (panel.handleOnHidden) {
        gameEvent->OnRemoveInvoke(panel.handleOnHidden);
        panel.handleOnHidden = nullptr;
    }
    panel.targetPos = parameter.TargetPos;
    SetTakesPointer(panel, true);
    UpdateUI(panel, parameter);
    // Needs targetPos, set above. Moving before the show animation keeps the panel from appearing
    // at its previous place until the next update.
    MoveToTarget(panel);
    PlayAnimationShow(panel);
}

void UpgradeDotPoleSystem::Deinitialize(UpgradeDotPoleComponent& panel, const Action& onHidden) {
    PlayAnimationHide(panel);
    // Input ends at once and not after the fade, so the button cannot buy on a panel that is
    // closing.
    SetTakesPointer(panel, false);
    // The anchor is dropped after onHidden, which ends the following in OnUpdate. The lambda holds
    // a reference to the panel, so the component must outlive the 0.5 second delay.
    panel.handleOnHidden = std::make_shared<DelayedEvent>(HIDE_DURATION, [&panel, onHidden] {
        if (onHidden) onHidden();
        panel.targetPos = nullptr;
        panel.handleOnHidden = nullptr;
    });
    gameEvent->OnDelayInvoke(panel.handleOnHidden);
}

// The panel reads the holder's counts only here: a pickup while it is open does not recolour it.
void UpgradeDotPoleSystem::UpdateUI(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter) {
    // UpgradeRuntime is tested first because Upgrade() reads through it. With any of the three
    // missing, the panel keeps its present content.
    if (!parameter.UpgradeRuntime || !parameter.Upgrade() || !parameter.Holder) return;
    const UpgradeDotPole_UIData data = UpgradeDotePole_UIData_Utilty::GetUIData(
        *parameter.Upgrade(), parameter.CurrentLevel(), parameter.HolderResCounts(), *parameter.Holder);
    if (panel.iconImage) panel.iconImage->sprite = data.Icon;

    // The old rows leave this frame's layout at once; a panel without a parent for a kind of row shows none.
    panel.ResetRuntimeData();
    if (panel.descParent) {
        for (const UpgradeDotPole_UIData_Desc& desc : data.Descs) {
            auto& row = panel.descPanelTemplate.Instantiate(&panel.descParent->GetTransform());
            if (row.descText) row.descText->text = desc.DescName + " " + desc.Value;
        }
    }
    if (panel.resCountParent) {
        for (const UpgradeDotPole_UIData_ResCount& cost : data.Costs) {
            auto& row = panel.resCountPanelTemplate.Instantiate(&panel.resCountParent->GetTransform());
            if (row.iconImage) row.iconImage->sprite = cost.Icon;
            // A row without a count label still shows its icon.
            if (!row.countText) continue;
            row.countText->text = std::to_string(cost.Count);
            row.countText->color = cost.IsEnough ? ENOUGH_COLOR : NOT_ENOUGH_COLOR;
        }
    }

    if (panel.levelText)
        panel.levelText->text = data.IsLevelMax ? "LVL MAX" : fmt::format("LVL {}", data.DisplayLevel());
    if (!panel.upgradeButton) return;
    panel.upgradeButton->Object().SetActive(!data.IsLevelMax);
    // This method runs at each opening and after each purchase, so the earlier handler has to go
    // first; otherwise handlers would pile up and one press would try to buy several times. At the
    // last level none is added.
    panel.upgradeButton->onClick.Clear();
    if (!data.IsLevelMax) {
        // The parameter is captured by value, as the caller's object may be a temporary. The copy
        // shares the holder's entry, so the level is read at the time of the click and not when
        // the panel was filled.
        panel.upgradeButton->onClick.Add([this, &panel, parameter] { ClickUpgradeButton(panel, parameter); });
    }
}

// A purchase that fails changes nothing and gives no feedback.
void UpgradeDotPoleSystem::ClickUpgradeButton(UpgradeDotPoleComponent& panel, const SpawnParameter& parameter) {
    Upgrade* upgrade = parameter.Upgrade();
    // Stops at the last level: with three levels, level 2 is not below 3 - 1. This also keeps the
    // index for the new level in range.
    if (!upgrade || !parameter.Holder || parameter.CurrentLevel() >= static_cast<int>(upgrade->Levels().size()) - 1)
        return;
    const int newLevel = parameter.CurrentLevel() + 1;
    // Decides whether the purchase goes through; the level, the payment and the effects below
    // follow only on success.
    if (!upgrade->TryApplyUpgrade(*parameter.Holder, newLevel, *gameEvent)) return;
    parameter.UpgradeRuntime->SetLevel(newLevel);
    if (parameter.ResCollector) {
        // Pays the costs of the level just reached, the same ones the panel listed as next: going
        // from 0 to 1 pays levels[1].
        for (const ResCount& cost : upgrade->Levels()[static_cast<size_t>(newLevel)]->costs)
            gameEvent->OnDecreaseCollectorItem(*parameter.ResCollector, cost.item, cost.count);
    }
    // Comes after the new level and the payment, so that the refill shows the level reached and
    // marks the next costs against what is left.
    UpdateUI(panel, parameter);
    PlayAnimationBeat(panel);
    gameEvent->OnQuest_Upgraded(upgrade, newLevel);
    gameEvent->OnPlayCameraVFXUpgrade();
    gameEvent->onVibrate(HapticsType::Light);
    gameEvent->OnAnalytics_Event_Upgraded(upgrade->id, newLevel);
    gameEvent->OnPlaySFXUpgrade();
}

void UpgradeDotPoleSystem::MoveToTarget(UpgradeDotPoleComponent& panel) {
    // Without a main camera or an anchor the panel stays where it is.
    const Camera* camera = Camera::Main();
    if (panel.targetPos && camera)
        panel.owner->transform->SetPosition(camera->WorldToScreenPoint(panel.targetPos->Position()));
}

void UpgradeDotPoleSystem::PlayAnimationShow(UpgradeDotPoleComponent& panel) {
    if (panel.animator) panel.animator->SetBool(UpgradeDotPoleComponent::Parameter_Show, true);
}

void UpgradeDotPoleSystem::PlayAnimationBeat(UpgradeDotPoleComponent& panel) {
    if (panel.animator) panel.animator->Play(UpgradeDotPoleComponent::Animation_Beat, 0, 0.0f);
}

void UpgradeDotPoleSystem::PlayAnimationHide(UpgradeDotPoleComponent& panel) {
    if (panel.animator) panel.animator->SetBool(UpgradeDotPoleComponent::Parameter_Show, false);
}

void UpgradeDotPoleShowerSystem::SetupEvents() {
    OnSpawned<UpgradeDotPoleShowerComponent>([this](UpgradeDotPoleShowerComponent& station) {
        // The reset clears the station's callbacks, so it must come before Setup adds them; the
        // other way round the sign would no longer react.
        station.ResetRuntimeData();
        Setup(station);
    });
    gameEvent->OnActivateUpgradeDotPoleShower.Add(&UpgradeDotPoleShowerSystem::Activate);
    gameEvent->OnDeactivateUpgradeDotPoleShower.Add(&UpgradeDotPoleShowerSystem::Deactivate);
}

void UpgradeDotPoleShowerSystem::Setup(UpgradeDotPoleShowerComponent& station) {
    if (ColliderTriggerProxy* trigger = station.colliderProxy) {
        // Drops handlers from an earlier spawn, so that one visitor does not raise OnEnter twice.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([this, &station](Engine::Collider& other) { OnEnter(station, other); });
        trigger->OnTriggerExitEvent.Add([this, &station](Engine::Collider& other) { OnExit(station, other); });
    }
    if (StaticDotPoleShowerComponent* sign = station.owner->GetComponent<StaticDotPoleShowerComponent>()) {
        // The sign pointer is captured by value because the callbacks run long after this method
        // has returned.
        const auto hideSign = [this, sign] { gameEvent->OnStaticDotPoleShowerHide(*sign); };
        const auto showSign = [this, sign] { gameEvent->OnStaticDotPoleShowerShow(*sign); };
        station.OnDotPoleSpawned.Add(hideSign);
        station.OnDotPoleRemoved.Add(showSign);
        station.OnActivated.Add(hideSign);
        station.OnDeactivated.Add(showSign);
    }
    // The sign's handlers are already in place here, so a station that starts active hides its
    // sign through the same callback as a later activation. One that starts inactive raises no
    // event.
    if (station.isActive) {
        EnableColliders(station);
        station.OnActivated();
    } else {
        DisableColliders(station);
    }
}

void UpgradeDotPoleShowerSystem::Activate(UpgradeDotPoleShowerComponent& station) {
    // Kept as well as isActive, because a later reset copies this flag over isActive and would
    // otherwise close the station again.
    station.isInitiallyActive = true;
    station.isActive = true;
    EnableColliders(station);
    station.OnActivated();
}

void UpgradeDotPoleShowerSystem::Deactivate(UpgradeDotPoleShowerComponent& station) {
    station.isActive = false;
    DisableColliders(station);
    station.OnDeactivated();
}

void UpgradeDotPoleShowerSystem::Show(UpgradeDotPoleShowerComponent& station, UpgradeHolderComponent& holder,
                                      ResCollectorComponent& collector,
                                      const std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime>& entry) {
    // A station has one panel at a time: a request while it is inactive or already has a panel is
    // dropped.
    if (!station.isActive || station.currentDotPole) return;
    station.currentDotPole = gameEvent->OnSpawnUpgradeDotPole(
        UpgradeDotPoleSystem::SpawnParameter(station.showPos, entry, &holder, &collector));
    station.OnDotPoleSpawned();
}

void UpgradeDotPoleShowerSystem::Hide(UpgradeDotPoleShowerComponent& station) {
    // With no open panel nothing happens, so OnDotPoleRemoved is raised only after a panel was
    // really sent away.
    if (!station.currentDotPole) return;
    gameEvent->OnRemoveUpgradeDotPole(*station.currentDotPole);
    // Cleared while the panel is still fading, so a visitor who returns within that half second
    // can open a new one.
    station.currentDotPole = nullptr;
    station.OnDotPoleRemoved();
}

void UpgradeDotPoleShowerSystem::EnableColliders(UpgradeDotPoleShowerComponent& station) {
    EnableTrigger(station.colliderProxy, true);
}

void UpgradeDotPoleShowerSystem::DisableColliders(UpgradeDotPoleShowerComponent& station) {
    EnableTrigger(station.colliderProxy, false);
}

void UpgradeDotPoleShowerSystem::OnEnter(UpgradeDotPoleShowerComponent& station, Engine::Collider& other) {
    UpgradeHolderComponent* holder = ResolveComponent<UpgradeHolderComponent>(other);
    ResCollectorComponent* collector = holder ? holder->owner->GetComponent<ResCollectorComponent>() : nullptr;
    // A visitor needs both components, the holder to receive the upgrade and the collector beside
    // it to pay. Other colliders are ignored.
    if (!collector) return;
    // Matches by the address of the upgrade asset. A holder without an entry for it gets no panel
    // and is not remembered.
    const auto entry = std::ranges::find_if(
        holder->upgrades, [&station](const auto& candidate) { return candidate->upgrade == station.upgrade; });
    if (entry == holder->upgrades.end()) return;
    station.currentHolder = holder;
    Show(station, *holder, *collector, *entry);
}

void UpgradeDotPoleShowerSystem::OnExit(UpgradeDotPoleShowerComponent& station, Engine::Collider& other) {
    UpgradeHolderComponent* holder = ResolveComponent<UpgradeHolderComponent>(other);
    // Other colliders leave the trigger too; only the exit of the remembered holder closes the
    // panel.
    if (!holder || holder != station.currentHolder.Get()) return;
    Hide(station);
    station.currentHolder = nullptr;
}

}  // namespace Kelvane
