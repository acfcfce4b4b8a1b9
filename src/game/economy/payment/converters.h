// Converters: stations that turn one resource kind into another. Input is paid in as at a pay-in point and queued;
// while the queue lasts, one clock eats input and another yields output, which piles up beside the station as
// pickups until the player stands in its pay area.
#pragma once

#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
#include "game/economy/payment/transfer_flight.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;
class PlayerInputComponent;
class StaticDotPole_ConvesionComponent;

class ResConverterComponent final : public IComponent {
public:
    /// World units either way of the landing point, on each axis, where a paid unit lands.
    static constexpr float END_POS_RANDOM_RANGE = 0.75f;
    /// Walking in with the finger down pays this many times slower, until the finger lifts.
    static constexpr float SLOW_DOWN_COOLDOWN_BETWEEN_DURATION = 5.0f;
    /// Seconds within which the whole pile flies to the player.
    static constexpr float COLLECT_DURATION = 0.75f;
    /// Seconds between the pile's pickups while the pile is short enough.
    static constexpr float DEFAULT_COLLECT_DELAY = 0.075f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// Seconds of one conversion.
    float CurrentConvertDuration() const { return baseConvertDuration; }
    /// Seconds between two input units eaten.
    float CurrentDecreaseDuration() const { return baseConvertDuration / static_cast<float>(fromCount); }

    /// The counters are saved; needs a non-empty `id`.
    bool isSaveable = false;
    std::string id;  ///< Unique within the map group.
    /// Set at run time too, when the converter is activated, so that a reset keeps it active.
    bool isInitiallyActive = false;
    ResItem* fromItem = nullptr;
    /// Input units eaten a conversion; must be positive.
    int fromCount = 5;
    ResItem* toItem = nullptr;
    /// Output units a conversion.
    int toCount = 1;
    float baseConvertDuration = 3;  ///< Seconds.
    /// Standing inside pays input and takes output.
    Ref<ColliderTriggerProxy> colliderProxy;
    /// Where paid input lands.
    Ref<Transform> endPos;
    /// The sign that shows the conversion.
    Template<EntityComponent> dotPoleTemplate;
    /// Entering shows the sign, leaving removes it.
    Ref<ColliderTriggerProxy> showDotPoleCollider;
    Ref<Transform> dotPolePos;
    float transferDuration = 0.66f;                ///< Seconds of a paid unit's flight.
    float transferCooldownBetweenDuration = 0.1f;  ///< Seconds between paid units.
    Curve transferPosCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve transferPosCurveExtraY = Curve::EaseInOut(0, 0, 1, 1);
    Curve transferScaleCurve = Curve::EaseInOut(0, 1, 1, 1);
    /// One pile pickup for this many output units; must be positive.
    int spawnFakeResDropEveryCount = 1;
    /// A pickup of the pile; it must not hide by itself, and must stay out of reach of the collector's trigger.
    Template<EntityComponent> fakeResDropTemplate;
    /// Its direct children are the pile slots; pile pickups fly from it.
    Ref<Transform> fakeResDropParent;

    /// Takes input and shows its sign.
    bool isActive = isInitiallyActive;
    /// A payer stands in the pay area.
    bool isTransacting = false;
    Ref<ResCollectorComponent> currentCollector;
    /// Seconds between paid units, as now in force.
    float currentTransferCooldownBetweenDuration = transferCooldownBetweenDuration;
    /// Seconds to the next paid unit.
    float transferCooldownBetween = 0;
    /// Input units in flight.
    std::vector<ResDropTransferAnimation::ParabolaAnimation> transferAnimations;
    /// The handler hung on the payer's input-stopped callback, to be taken off when the payer leaves.
    HandlerId handlePlayerStopInput = HandlerId::None;
    /// Saved: input paid and not yet eaten.
    int currentUnconvertedCount = 0;
    /// Saved: output waiting to be handed over.
    int currentConvertedCount = 0;
    /// Saved: seconds to the next input eaten.
    float decreaseCooldown = CurrentDecreaseDuration();
    /// Saved: seconds to the next output.
    float convertCooldown = baseConvertDuration;
    /// The sign in use.
    Ref<StaticDotPole_ConvesionComponent> currentDotPole;
    /// The player in the sign area.
    Ref<PlayerInputComponent> currentPlayer;
    /// The pile, oldest first.
    std::vector<Ref<ResDropComponent>> fakeResDrops;
};

class ResConverterComponentGroup final : public ComponentGroup<ResConverterComponentGroup, ResConverterComponent> {};

/// Runs the converters: takes input from the payer in the pay area, eats it and yields output on two clocks, piles
/// the output up beside the station, hands it over, shows the progress on a sign, and keeps the counts per map group.
class ResConverterSystem final : public AGameSystem, public IUpdateSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void OnUpdate(float deltaTime) override;

private:
    void Setup(ResConverterComponent& converter);
    void Activate(ResConverterComponent& converter);
    void Deactivate(ResConverterComponent& converter);
    void LoadToComponent(ResConverterComponent& converter);
    void SaveFromComponent(ResConverterComponent& converter);

    void OnPayEnter(ResConverterComponent& converter, Engine::Collider& other);
    void OnPayExit(ResConverterComponent& converter, Engine::Collider& other);
    void OnSignEnter(ResConverterComponent& converter, Engine::Collider& other);
    void OnSignExit(ResConverterComponent& converter, Engine::Collider& other);
    void StopTransaction(ResConverterComponent& converter);

    void DecreaseCooldownToPay(ResConverterComponent& converter, float deltaTime);
    void Pay(ResConverterComponent& converter);
    static void UpdateTransactionAnimations(ResConverterComponent& converter, float deltaTime);
    void DecreaseCooldownToConvert(ResConverterComponent& converter, float deltaTime);
    void GetConvertedItem(ResConverterComponent& converter);
    void PlayerGetFakeCollectModels(ResConverterComponent& converter);
    bool TrySpawnFakeResDrop(ResConverterComponent& converter);

    void ShowDotPole(ResConverterComponent& converter);
    void HideDotPole(ResConverterComponent& converter);
    static void UpdateDotPole(ResConverterComponent& converter);

    /// The current map group's saved converters, kept from `Load`: an empty group until then.
    std::shared_ptr<GameData::MapGroupData> saveGroup = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
