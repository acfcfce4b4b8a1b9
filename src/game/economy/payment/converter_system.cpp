/*
 * Takes units of one resource from a player standing in the pay trigger, turns them into another
 * over time and hands the output back. The trigger handlers set the payer and the running flag;
 * OnUpdate then moves units from the collector to the unconverted count, from there to the
 * converted count and back to the collector. Conversion needs no payer, so output gathers while
 * nobody is there. Models in flight, the pile of pickups and the sign only display these counts,
 * and a failed spawn doesn't change them. Load has to run before converters spawn, as records are
 * read then.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/saturate.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "framework/records.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/converters.h"
#include "game/economy/payment/signs.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/input/player_input.h"
#include "utility/generic/math_utility.h"

namespace Kelvane {
namespace {

// Only a collector whose entity also has player input counts as a payer; a null collector gives
// null.
PlayerInputComponent* PayerInput(ResCollectorComponent* collector) {
    return collector ? collector->owner->GetComponent<PlayerInputComponent>() : nullptr;
}

bool HoldsSome(const ResCollectorComponent& collector, const ResItem* kind) {
    return std::ranges::any_of(collector.currentItems,
                               [kind](const auto& held) { return held.item == kind && held.count > 0; });
}

bool IsInPlay(const ResDropComponent* pickup) {
    return pickup && pickup->owner->sceneObject->IsActiveInHierarchy() && !pickup->isCollected;
}

/// Lets go of the pile's pickups that have been collected and gone back to the pool, so that their slots are free.
void ReleaseReturnedFakeResDrops(Transform& pile) {
    for (int i = 0; i < pile.ChildCount(); ++i) {
        Transform& slot = pile.Child(i);
        // Backward, because letting a child go shortens the list being walked.
        for (int j = slot.ChildCount(); j-- > 0;) {
            if (!slot.Child(j).Object().IsActiveSelf()) slot.Child(j).SetParent(nullptr);
        }
    }
}

/// The first pile slot that holds nothing, if any.
Transform* TryGetVacantPos(Transform& pile) {
    for (int i = 0; i < pile.ChildCount(); ++i) {
        if (pile.Child(i).ChildCount() == 0) return &pile.Child(i);
    }
    return nullptr;
}

/// Seconds between the pile's pickups as they fly to the player, so that the whole pile is taken within a moment.
float GetDelayPerDrop(size_t count) {
    const float n = static_cast<float>(count);
    return n * ResConverterComponent::DEFAULT_COLLECT_DELAY > ResConverterComponent::COLLECT_DURATION
               ? ResConverterComponent::COLLECT_DURATION / n
               : ResConverterComponent::DEFAULT_COLLECT_DELAY;
}

}  // namespace

void ResConverterSystem::SetupEvents() {
    OnSpawned<ResConverterComponent>([this](ResConverterComponent& converter) {
        converter.ResetRuntimeData();
        Setup(converter);
        // After the reset, so that the saved counts and clocks replace the fresh ones.
        LoadToComponent(converter);
    });
    gameEvent->OnActivateResConverter.Add(this, &ResConverterSystem::Activate);
    gameEvent->OnDeactivateResConverter.Add(this, &ResConverterSystem::Deactivate);
}

void ResConverterSystem::Load(GameData& gameData) {
    saveGroup = gameData.saveData.GetCurrentMapGroupData();
}

void ResConverterSystem::Save(GameData&) {
    entityManager->Foreach<ResConverterComponentGroup>([this](auto& group) { SaveFromComponent(*group.data1); });
}

// The order lets a unit paid in this frame be converted in it, and output go to a waiting payer in
// the frame it appears. The sign comes last and so shows the counts left after the handover.
void ResConverterSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<ResConverterComponentGroup>([this, deltaTime](auto& group) {
        ResConverterComponent& converter = *group.data1;
        DecreaseCooldownToPay(converter, deltaTime);
        UpdateTransactionAnimations(converter, deltaTime);
        DecreaseCooldownToConvert(converter, deltaTime);
        GetConvertedItem(converter);
        UpdateDotPole(converter);
    });
}

void ResConverterSystem::Setup(ResConverterComponent& converter) {
    if (ColliderTriggerProxy* pay = converter.colliderProxy) {
        // Setup runs at every spawn, so without clearing, a converter spawned again would answer
        // each trigger twice.
        pay->ClearEvents();
        pay->OnTriggerEnterEvent.Add([this, &converter](Engine::Collider& other) { OnPayEnter(converter, other); });
        pay->OnTriggerExitEvent.Add([this, &converter](Engine::Collider& other) { OnPayExit(converter, other); });
    }
    if (ColliderTriggerProxy* sign = converter.showDotPoleCollider) {
        sign->ClearEvents();
        sign->OnTriggerEnterEvent.Add([this, &converter](Engine::Collider& other) { OnSignEnter(converter, other); });
        sign->OnTriggerExitEvent.Add([this, &converter](Engine::Collider& other) { OnSignExit(converter, other); });
    }
    if (converter.isActive) {
        Activate(converter);
    } else {
        Deactivate(converter);
    }
}

void ResConverterSystem::Activate(ResConverterComponent& converter) {
    converter.isInitiallyActive = true;
    converter.isActive = true;
    EnableTrigger(converter.colliderProxy, true);
    EnableTrigger(converter.showDotPoleCollider, true);
}

// A switched-off trigger reports no exit, so the payer is let go here: otherwise payment would go on from anywhere.
void ResConverterSystem::Deactivate(ResConverterComponent& converter) {
    // Stops payment only: the conversion clocks do not look at isActive, so queued units are still
    // converted.
    converter.isActive = false;
    EnableTrigger(converter.colliderProxy, false);
    EnableTrigger(converter.showDotPoleCollider, false);
    StopTransaction(converter);
}

// Entering with input held multiplies the interval by SLOW_DOWN_COOLDOWN_BETWEEN_DURATION until
// the player stops; the stop handler restores the normal interval, which counts from the next unit
// on. The first payer stays in charge: another one entering meanwhile does not replace
// currentCollector.
void ResConverterSystem::OnPayEnter(ResConverterComponent& converter, Engine::Collider& other) {
    ResCollectorComponent* collector = ResolveComponent<ResCollectorComponent>(other);
    PlayerInputComponent* input = PayerInput(collector);
    if (!converter.isActive || !input) return;
    converter.currentTransferCooldownBetweenDuration =
        converter.transferCooldownBetweenDuration *
        (input->isInputting ? ResConverterComponent::SLOW_DOWN_COOLDOWN_BETWEEN_DURATION : 1.0f);
    if (!converter.isTransacting) {
        converter.currentCollector = collector;
        converter.isTransacting = true;
        // A full interval passes before the first unit, so a crossing shorter than that costs
        // nothing.
        converter.transferCooldownBetween = converter.currentTransferCooldownBetweenDuration;
    }
    // Drops the handler of an earlier entry, so that a player who enters again has just one.
    if (converter.handlePlayerStopInput != HandlerId::None) input->OnStopped.Remove(converter.handlePlayerStopInput);
    converter.handlePlayerStopInput = input->OnStopped.Add(
        [&converter] { converter.currentTransferCooldownBetweenDuration = converter.transferCooldownBetweenDuration; });
    converter.currentPlayer = input;
    ShowDotPole(converter);
}

// The sign stays: it belongs to the wider area.
void ResConverterSystem::OnPayExit(ResConverterComponent& converter, Engine::Collider& other) {
    ResCollectorComponent* collector = ResolveComponent<ResCollectorComponent>(other);
    // Others leaving must not end the payment of the one who is still inside.
    if (!PayerInput(collector) || collector != converter.currentCollector.Get()) return;
    StopTransaction(converter);
}

// The handler is removed while currentCollector still leads to the input that holds it; left
// behind, it would go on writing to this converter. Without a payer this does nothing but reset
// the fields.
void ResConverterSystem::StopTransaction(ResConverterComponent& converter) {
    if (PlayerInputComponent* input = PayerInput(converter.currentCollector);
        input && converter.handlePlayerStopInput != HandlerId::None) {
        input->OnStopped.Remove(converter.handlePlayerStopInput);
    }
    converter.handlePlayerStopInput = HandlerId::None;
    converter.currentCollector = nullptr;
    converter.isTransacting = false;
}

void ResConverterSystem::OnSignEnter(ResConverterComponent& converter, Engine::Collider& other) {
    PlayerInputComponent* input = ResolveComponent<PlayerInputComponent>(other);
    if (!input || !converter.isActive) return;
    converter.currentPlayer = input;
    ShowDotPole(converter);
}

void ResConverterSystem::OnSignExit(ResConverterComponent& converter, Engine::Collider& other) {
    PlayerInputComponent* input = ResolveComponent<PlayerInputComponent>(other);
    // Only the exit of the player last seen hides the sign.
    if (!input || input != converter.currentPlayer.Get()) return;
    converter.currentPlayer = nullptr;
    HideDotPole(converter);
}

// At most one unit a frame.
void ResConverterSystem::DecreaseCooldownToPay(ResConverterComponent& converter, float deltaTime) {
    if (!converter.isTransacting || !converter.currentCollector) return;
    converter.transferCooldownBetween -= deltaTime;
    if (converter.transferCooldownBetween >= 0) return;
    // The interval starts afresh and the overshoot is dropped: at 0.1 s and frames of 0.04 s a
    // unit goes every third frame.
    converter.transferCooldownBetween = converter.currentTransferCooldownBetweenDuration;
    Pay(converter);
}

void ResConverterSystem::Pay(ResConverterComponent& converter) {
    ResCollectorComponent& collector = *converter.currentCollector;
    // Nothing is taken from an empty collector; the next try comes after another interval.
    if (!HoldsSome(collector, converter.fromItem)) return;
    converter.currentUnconvertedCount = SaturatingAdd(converter.currentUnconvertedCount, 1);
    gameEvent->OnDecreaseCollectorItem(collector, converter.fromItem, 1);
    gameEvent->onVibrate(HapticsType::Light);
    gameEvent->OnPlaySFXGive();
    // The unit is already booked; the rest concerns only the model that flies to the converter.
    if (!collector.collectPos || !converter.fromItem) return;
    Entity* model = SpawnFromPool(converter.fromItem->transactionModel, collector.collectPos->Position());
    if (!model) return;
    const Vec3 base = converter.endPos ? converter.endPos->Position() : converter.owner->transform->Position();
    ResDropTransferAnimation::Launch(
        converter.transferAnimations, *gameEvent, *model,
        base + ResDropTransferAnimation::GetRandomVector3(ResConverterComponent::END_POS_RANDOM_RANGE),
        converter.transferDuration, converter.transferPosCurve, converter.transferPosCurveExtraY,
        converter.transferScaleCurve);
}

void ResConverterSystem::UpdateTransactionAnimations(ResConverterComponent& converter, float deltaTime) {
    ResDropTransferAnimation::UpdateFlights(converter.transferAnimations, deltaTime);
}

// Both clocks run only while input is queued. The input clock keeps what a frame overshoots, and at every unit
// eaten the output clock is put back in step with it, so the last unit of a conversion and its output fall in the
// same frame: every `fromCount` units eaten give `toCount`, no more and no fewer, whatever the frame rate.
void ResConverterSystem::DecreaseCooldownToConvert(ResConverterComponent& converter, float deltaTime) {
    if (converter.currentUnconvertedCount < 1) return;
    const float perUnit = converter.CurrentDecreaseDuration();
    converter.decreaseCooldown -= deltaTime;
    converter.convertCooldown -= deltaTime;
    while (converter.decreaseCooldown < 0 && converter.currentUnconvertedCount >= 1) {
        --converter.currentUnconvertedCount;
        converter.decreaseCooldown = std::max(converter.decreaseCooldown + perUnit, 0.0f);
        // The difference of the clocks, in units, tells how many are still to be eaten. With 3
        // units a conversion, 1 s each, and clocks at 1 and 3, a frame of 1.2 s leaves -0.2 and
        // 1.8; the input clock goes to 0.8, the gap is 1, and 2 units are left. Rounding absorbs
        // float error.
        const double unitsLeft = std::round((converter.convertCooldown - converter.decreaseCooldown) / perUnit) + 1;
        // Clamped before the cast, so that clocks far out of step, such as odd saved ones, still
        // give a number from 0 to fromCount.
        int left = static_cast<int>(std::clamp(unitsLeft, 0.0, static_cast<double>(converter.fromCount)));
        if (left == 0) {
            converter.currentConvertedCount = SaturatingAdd(converter.currentConvertedCount, converter.toCount);
            left = converter.fromCount;
            // With toCount 2 and a pickup every 3, the waiting count runs 2, 4, 6 and the pickup
            // appears at 6. The divisor must not be 0.
            if (converter.currentConvertedCount % converter.spawnFakeResDropEveryCount == 0)
                TrySpawnFakeResDrop(converter);
        }
        // The next unit falls due after the input clock and each later one after another perUnit:
        // with 2 left and 0.8 s to go this gives 1.8.
        converter.convertCooldown = static_cast<float>(left - 1) * perUnit + converter.decreaseCooldown;
    }
}

// The whole waiting output goes to the payer in one step; without one it stays and keeps adding
// up.
void ResConverterSystem::GetConvertedItem(ResConverterComponent& converter) {
    if (converter.currentConvertedCount <= 0 || !converter.isTransacting || !converter.currentCollector) return;
    gameEvent->OnIncreaseCollectorItem(*converter.currentCollector, converter.toItem, converter.currentConvertedCount);
    converter.currentConvertedCount = 0;
    PlayerGetFakeCollectModels(converter);
}

// The pile is only shown: the units were credited at once. A pickup that has left play meanwhile is not sent.
void ResConverterSystem::PlayerGetFakeCollectModels(ResConverterComponent& converter) {
    const float step = GetDelayPerDrop(converter.fakeResDrops.size());
    Transform* player = converter.currentCollector->owner->transform;
    int sent = 0;
    for (size_t i = converter.fakeResDrops.size(); i-- > 0;) {
        ResDropComponent* pickup = converter.fakeResDrops[i].Get();
        if (!IsInPlay(pickup)) continue;
        // Counts only the pickups sent, so skipped ones leave no gap; the newest goes first, after
        // one step.
        gameEvent->OnCollectResDrop(*pickup, player, static_cast<float>(++sent) * step);
    }
    // Only the references go; a slot is free again once its pickup has left it.
    converter.fakeResDrops.clear();
}

bool ResConverterSystem::TrySpawnFakeResDrop(ResConverterComponent& converter) {
    if (!converter.fakeResDropParent) return false;
    Transform& parent = *converter.fakeResDropParent;
    // Must precede the search, since a slot with an inactive pickup still counts as taken.
    ReleaseReturnedFakeResDrops(parent);
    Transform* vacant = TryGetVacantPos(parent);
    if (!vacant || !gameEvent->OnDropRes) return false;
    ResDropComponent* pickup =
        gameEvent->OnDropRes(converter.fakeResDropTemplate, parent.Position(), vacant->Position());
    if (!pickup) return false;
    // Parenting marks the slot as taken and has to come before the local position, which is
    // relative to the slot.
    pickup->owner->transform->SetParent(vacant);
    pickup->owner->transform->SetLocalPosition(Vec3(0));
    pickup->owner->transform->SetLocalRotation(NO_ROTATION);
    gameEvent->OnSetTrueResDropCanBeCollected(*pickup);
    converter.fakeResDrops.emplace_back(pickup);
    return true;
}

void ResConverterSystem::ShowDotPole(ResConverterComponent& converter) {
    // Both triggers ask for the sign, so a second request while it stands is ignored.
    if (!converter.isActive || converter.currentDotPole || !gameEvent->OnSpawnStaticDotPoleCustom) return;
    const StaticDotPoleData data(converter.dotPolePos, converter.fromItem ? converter.fromItem->icon : nullptr,
                                 Morvik::GenericUti::MathUtility::SecondsToTimeString(converter.convertCooldown));
    StaticDotPoleComponent* sign = gameEvent->OnSpawnStaticDotPoleCustom(data, converter.dotPoleTemplate);
    converter.currentDotPole = sign ? sign->owner->GetComponent<StaticDotPole_ConvesionComponent>() : nullptr;
    UpdateDotPole(converter);
}

void ResConverterSystem::HideDotPole(ResConverterComponent& converter) {
    if (!converter.currentDotPole) return;
    if (auto* sign = converter.currentDotPole->owner->GetComponent<StaticDotPoleComponent>())
        gameEvent->OnRemoveStaticDotPole(*sign);
    converter.currentDotPole = nullptr;
}

void ResConverterSystem::UpdateDotPole(ResConverterComponent& converter) {
    StaticDotPole_ConvesionComponent* sign = converter.currentDotPole;
    if (!sign) return;
    // With a base of 4 s and 1 s left this is 0.75, shown as 75%; a base of 0 counts as full.
    const float progress =
        converter.baseConvertDuration > 0 ? 1 - converter.convertCooldown / converter.baseConvertDuration : 1;
    // A whole percentage, a half rounded up.
    if (sign->conversionRateText) sign->conversionRateText->text = fmt::format("{:.0f}%", std::round(100 * progress));
    if (sign->fillImage) sign->fillImage->fillAmount = progress;
    if (sign->fromIconImage && converter.fromItem) sign->fromIconImage->sprite = converter.fromItem->icon;
    if (sign->fromCountText) sign->fromCountText->text = std::to_string(converter.currentUnconvertedCount);
    if (sign->fromCountTextAnimator)
        sign->fromCountTextAnimator->SetBool(StaticDotPole_ConvesionComponent::Parameter_Beat,
                                             converter.currentUnconvertedCount == 0);
    if (sign->toIconImage && converter.toItem) sign->toIconImage->sprite = converter.toItem->icon;
    if (sign->toCountText)
        sign->toCountText->text =
            converter.currentConvertedCount == 0 ? "" : std::to_string(converter.currentConvertedCount);
}

// A full pile stops the rebuilding: the waiting output is counted all the same.
void ResConverterSystem::LoadToComponent(ResConverterComponent& converter) {
    if (!converter.isSaveable || converter.id.empty()) return;
    const auto record = FindRecord(saveGroup->resConverters, converter.id);
    if (!record) return;
    // A negative count from a save is read as 0.
    converter.currentUnconvertedCount = std::max(record->currentUnconvertedCount, 0);
    converter.currentConvertedCount = std::max(record->currentConvertedCount, 0);
    converter.decreaseCooldown = record->decreaseCooldown;
    converter.convertCooldown = record->convertCooldown;
    // 12 waiting units with a pickup every 5 rebuild 2 pickups.
    const int pile = converter.currentConvertedCount / converter.spawnFakeResDropEveryCount;
    for (int i = 0; i < pile && TrySpawnFakeResDrop(converter); ++i) {
    }
}

void ResConverterSystem::SaveFromComponent(ResConverterComponent& converter) {
    if (!converter.isSaveable || converter.id.empty()) return;
    const auto record = FindOrAppendRecord(saveGroup->resConverters, converter.id);
    // The clocks go along with the counts, so that a conversion begun resumes where it stopped.
    record->Set(converter.currentUnconvertedCount, converter.currentConvertedCount, converter.decreaseCooldown,
                converter.convertCooldown);
}

}  // namespace Kelvane
