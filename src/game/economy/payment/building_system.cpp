/*
 * Shows buildings at the stage their paid ratio calls for and saves that stage per map group. A
 * spawned building is reset, cleared of its stages and then set to its saved one without
 * animation; later events raise it with a pop-in and an effect, complete it or take it back.
 * PartFor chooses a stage and ShowOnly displays it, while lastBuiltPart remembers the result for
 * the next call and for saving. Load has to run before buildings spawn, as the saved ratio is read
 * at that moment.
 */
#include <limits>

#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "framework/ecs/entity.h"
#include "framework/records.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/payment/buildings.h"

namespace Kelvane {

void BuildingBuilderSystem::SetupEvents() {
    OnSpawned<BuildingBuilderComponent>([this](BuildingBuilderComponent& building) {
        building.ResetRuntimeData();
        Unbuild(building);
        LoadToComponent(building);
    });
    gameEvent->OnBuildBuildingCompletely.Add(this, &BuildingBuilderSystem::BuildCompletely);
    gameEvent->OnBuildBuildingPartly.Add(this, &BuildingBuilderSystem::BuildPartly);
    gameEvent->OnUnbuildBuilding.Add(this, &BuildingBuilderSystem::Unbuild);
    gameEvent->GetNearestBuilding.Provide(this, &BuildingBuilderSystem::GetNearestBuilding);
}

void BuildingBuilderSystem::Load(GameData& gameData) {
    saveGroup = gameData.saveData.GetCurrentMapGroupData();
}

void BuildingBuilderSystem::Save(GameData&) {
    entityManager->Foreach<BuildingBuilderComponentGroup>([this](auto& group) { SaveFromComponent(*group.data1); });
}

// A building without a usable record, whether not saveable, without an id or new, starts at ratio
// 0, which shows the site.
void BuildingBuilderSystem::LoadToComponent(BuildingBuilderComponent& building) {
    const bool keyed = building.isSaveable && !building.id.empty();
    const auto record = keyed ? FindRecord(saveGroup->buildingBuilders, building.id) : nullptr;
    if (record && record->ratio >= 1) {
        BuildCompletelyInstantly(building);
    } else {
        BuildPartlyInstantly(building, record ? record->ratio : 0);
    }
}

// The threshold of the stage above the one shown is saved, so that loading it picks the shown stage again.
void BuildingBuilderSystem::SaveFromComponent(BuildingBuilderComponent& building) {
    if (!building.isSaveable || building.id.empty()) return;
    const auto* next = building.NextBuildPart();
    // With thresholds 0.6, 0.3 and 0 and the middle stage shown, 0.6 is stored; on loading, 0.6 is
    // not strictly above 0.6 but is above 0.3, so the middle stage comes back.
    const float ratio = building.isBuilt ? 1 : next ? next->buildRatioAbove : 0;
    FindOrAppendRecord(saveGroup->buildingBuilders, building.id)->SetRatio(ratio);
}

void BuildingBuilderSystem::BuildPartly(BuildingBuilderComponent& building, float ratio) {
    const auto* part = building.PartFor(ratio);
    // Ratios that stay within the shown stage end here, so a stage pops in once rather than at
    // each call.
    if (!part || part == building.lastBuiltPart) return;
    building.ShowOnly(part);
    if (part->model) PopIn(building, *part->model);
    building.lastBuiltPart = part;
    if (part->model) SpawnBuildVFX(building, part->model->transform.Position(), part->vfxScale);
}

void BuildingBuilderSystem::BuildPartlyInstantly(BuildingBuilderComponent& building, float ratio) {
    const auto* part = building.PartFor(ratio);
    // No threshold lies strictly below ratio 0 when the last one is 0, so the site at the back of
    // the list is the fallback.
    if (!part && !building.buildingParts.empty()) part = &building.buildingParts.back();
    building.ShowOnly(part);
    building.lastBuiltPart = part;
}

void BuildingBuilderSystem::BuildCompletely(BuildingBuilderComponent& building) {
    building.isBuilt = true;
    BuildPartly(building, 1);
    SwapObjectsForBuilt(building, true);
    if (building.buildingTag) gameEvent->OnQuest_BuildingBuilt(building.buildingTag);
}

// Used for loading, so the quest event goes out again each time a completed building is spawned
// from its save.
void BuildingBuilderSystem::BuildCompletelyInstantly(BuildingBuilderComponent& building) {
    building.isBuilt = true;
    BuildPartlyInstantly(building, 1);
    SwapObjectsForBuilt(building, true);
    if (building.buildingTag) gameEvent->OnQuest_BuildingBuilt(building.buildingTag);
}

// A running pop-in is left to finish.
void BuildingBuilderSystem::Unbuild(BuildingBuilderComponent& building) {
    building.isBuilt = false;
    building.ShowOnly(nullptr);
    SwapObjectsForBuilt(building, false);
    building.lastBuiltPart = nullptr;
}

void BuildingBuilderSystem::SwapObjectsForBuilt(BuildingBuilderComponent& building, bool built) {
    for (const auto& object : building.objectsWhenNotBuilt) {
        if (object) object->SetActive(!built);
    }
    for (const auto& object : building.objectsWhenBuilt) {
        if (object) object->SetActive(built);
    }
}

void BuildingBuilderSystem::PopIn(BuildingBuilderComponent& building, SceneObject& model) {
    if (building.handleAnimationEvent) gameEvent->OnRemoveInvoke(building.handleAnimationEvent);
    // The callbacks share this clock, which outlives the call because each of them holds it.
    auto clock = std::make_shared<float>(0.0f);
    const Ref<SceneObject> stage = &model;
    BuildingBuilderComponent* owner = &building;
    building.handleAnimationEvent = std::make_shared<UpdateEvent>(
        [owner, stage, clock](float deltaTime) {
            *clock += deltaTime;
            // With a duration of 0.5 s, 0.2 s gives 0.4 and 0.6 s is held at 1; a duration of 0
            // goes straight to the end of the curve.
            const float u = owner->showDuration > 0 ? Clamp01(*clock / owner->showDuration) : 1;
            if (stage) stage->transform.SetLocalScale(owner->showScaleCurve.Evaluate(u));
        },
        [owner, clock] { return *clock < owner->showDuration; },
        [owner, stage] {
            if (stage) stage->transform.SetLocalScale(owner->showScaleCurve.Evaluate(1));
            owner->handleAnimationEvent.reset();
        });
    // Applied at once, so that the model isn't seen at its old size before the first update.
    if (stage) stage->transform.SetLocalScale(building.showScaleCurve.Evaluate(0));
    gameEvent->OnUpdateInvoke(building.handleAnimationEvent);
}

void BuildingBuilderSystem::SpawnBuildVFX(BuildingBuilderComponent& building, Vec3 position, float scale) {
    if (!building.buildVFXTemplate) return;
    Entity* effect = gameEvent->OnSpawnEntityFromPool(building.buildVFXTemplate);
    if (!effect) return;
    effect->transform->SetPosition(position);
    effect->transform->SetLocalScale(scale);
    gameEvent->OnSpawnedEntity(*effect);
}

BuildingBuilderComponent* BuildingBuilderSystem::GetNearestBuilding(const GetBuildingParameters& parameters) {
    using State = GetBuildingParameters::BuildingComponentState;
    float best = std::numeric_limits<float>::max();
    BuildingBuilderComponent* nearest = nullptr;
    entityManager->Foreach<BuildingBuilderComponentGroup>([&](auto& group) {
        BuildingBuilderComponent& building = *group.data1;
        const bool listed =
            std::ranges::find(parameters.TargetTags, building.buildingTag) != parameters.TargetTags.end();
        // For any state but Ignore, the question whether Built was asked must equal isBuilt:
        // NotBuilt gives false, which matches an unfinished building.
        const bool state =
            parameters.BuildingState == State::Ignore || (parameters.BuildingState == State::Built) == building.isBuilt;
        if (!building.owner->sceneObject->IsActiveSelf() || !listed || !state) return;
        const float distance = glm::distance(parameters.TargetPos, building.owner->transform->Position());
        // On equal distance the building visited first stays; with no match, as with an empty tag
        // list, the result is null.
        if (distance < best) {
            best = distance;
            nearest = &building;
        }
    });
    return nearest;
}

}  // namespace Kelvane
