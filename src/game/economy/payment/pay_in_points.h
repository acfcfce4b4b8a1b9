// Pay-in points: spots on the ground where the player pays resources unit by unit into an ordered list of prices.
// The far trigger shows the price panel, the near one takes payment; what a full payment sets off is linked through
// the point's callbacks and scene events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
#include "game/economy/payment/transfer_flight.h"

namespace Engine {
class Collider;
class WorldSpriteRenderer;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;

class ResTransactorComponent final : public IComponent {
public:
    struct Price {
        void Describe(Fields& fields);

        ResItem* item = nullptr;
        /// The amount asked.
        int count = 0;
        /// Saved; it may exceed `count` after loading an older save.
        int paidCount = 0;
    };

    /// World units either way of the landing point, on each axis, where a paid unit lands.
    static constexpr float END_POS_RANDOM_RANGE = 0.75f;
    /// Walking in with the finger down pays this many times slower, until the finger lifts.
    static constexpr float SLOW_DOWN_COOLDOWN_BETWEEN_DURATION_MULTIPLIER = 5.0f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData();
    /// Every price paid in full; so is a point without prices.
    bool IsAllPaid() const;
    /// Units paid over units asked; 1 for a point that asks nothing.
    float GetPaidRatio() const;
    /// The first price in list order that is not paid in full.
    Price* TryGetUnpaidPrice() const;
    /// The first price with something paid.
    Price* TryGetAboveZeroPaidPrice() const;

    /// Paid counts are saved; needs a non-empty `id`.
    bool isSaveable = false;
    std::string id;  ///< Unique within the map group.
    /// Set at run time too, when the point is enabled, so that a reset keeps it enabled.
    bool isInitiallyDetectable = true;
    /// In paying order; shared, since handlers point at them.
    std::vector<std::shared_ptr<Price>> prices;
    /// After every paid unit.
    SceneEvent onPartlyPaidSceneEvent;
    /// When everything is paid, and again at every load of a point that was.
    SceneEvent onAllPaidSceneEvent;
    /// Standing inside pays.
    Ref<ColliderTriggerProxy> collectorNearCollider;
    /// Entering shows the price panel, leaving hides it.
    Ref<ColliderTriggerProxy> collectorFarCollider;
    /// The ground marker, shown while the point takes payments.
    Ref<WorldSpriteRenderer> circle;
    /// Where the paid units land.
    Ref<Transform> endPos;
    std::string resDotPoleTitle;
    /// The anchor of the price panel and of the completion effect.
    Ref<Transform> resDotPolePos;
    float transferDuration = 0.66f;                ///< Seconds of one unit's flight.
    float transferCooldownBetweenDuration = 0.1f;  ///< Seconds between paid units.
    Curve transferPosCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve transferPosCurveExtraY = Curve::EaseInOut(0, 0, 1, 1);
    Curve transferScaleCurve = Curve::EaseInOut(0, 1, 1, 1);
    float delayCompleteVFX = 0.35f;  ///< Seconds from completion to the effect.
    Vec3 completeVFXPosOffset{0, 1.22f, 0};
    /// None shows no effect.
    Template<EntityComponent> completedVFXTemplate;

    /// The triggers react.
    bool isDetectable = isInitiallyDetectable;
    /// A payer stands in the near area.
    bool isTransacting = false;
    Ref<ResCollectorComponent> currentCollector;
    /// Seconds between paid units, as now in force.
    float currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    /// Seconds to the next paid unit.
    float transferCooldownBetween = 0;
    /// The units in flight.
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    /// The price panel in use, kept until completion.
    Ref<ResDotPoleComponent> resDotPole;
    Callbacks<> OnAllPaid;
    Callbacks<> OnPartlyPaid;
    Callbacks<> OnPaidCountDecreased;
    Callbacks<> OnReset;
    /// The handler hung on the payer's input-stopped callback, to be taken off when the payer leaves.
    HandlerId handlePlayerStopInput = HandlerId::None;
};

class ResTransactorComponentGroup final : public ComponentGroup<ResTransactorComponentGroup, ResTransactorComponent> {};

/// Runs the pay-in points: shows the price panel near them, takes one unit at a time from the payer standing on
/// them, flies each unit in, sets off what a full payment links to, and keeps the paid counts per map group.
class ResTransactorSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

private:
    void Setup(ResTransactorComponent& point);
    void LinkBuilding(ResTransactorComponent& point);
    void LinkShowers(ResTransactorComponent& point);
    void EnableDetectable(ResTransactorComponent& point);
    void DisableDetectable(ResTransactorComponent& point);
    void Reset(ResTransactorComponent& point);
    void LoadToComponent(ResTransactorComponent& point);
    void ApplyCurrentPaidPrices(ResTransactorComponent& point);
    void SaveFromComponent(ResTransactorComponent& point);

    void OnFarEnter(ResTransactorComponent& point, Engine::Collider& other);
    void OnFarExit(ResTransactorComponent& point, Engine::Collider& other);
    void OnNearEnter(ResTransactorComponent& point, Engine::Collider& other);
    void OnNearExit(ResTransactorComponent& point, Engine::Collider& other);
    void StartTransaction(ResTransactorComponent& point, ResCollectorComponent& collector);
    void StopTransaction(ResTransactorComponent& point);

    void DecreaseCooldownToPay(ResTransactorComponent& point, float deltaTime);
    void Pay(ResTransactorComponent& point);
    void PayAll(ResTransactorComponent& point);
    void ReduceAnyPaidCount(ResTransactorComponent& point, int count);
    void UpdateTransactionAnimations(ResTransactorComponent& point, float deltaTime);
    void SpawnTransferModelAndAnimation(ResTransactorComponent& point, const ResTransactorComponent::Price& price,
                                        Vec3 start);
    void SpawnCompletedVFX(ResTransactorComponent& point);

    void ShowResDotPole(ResTransactorComponent& point);
    void UpdateResDotPole(ResTransactorComponent& point);
    void HideResDotPole(ResTransactorComponent& point);
    void RemoveResDotPole(ResTransactorComponent& point);
    ResDotPoleData GetResDotPoleData(const ResTransactorComponent& point) const;

    /// The current map group's saved points, kept from `Load`: an empty list until then.
    std::shared_ptr<GameData::MapGroupData> saveGroup = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
