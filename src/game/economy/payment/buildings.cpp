/*
 * Picks and shows the stage of a building from its paid ratio. PartFor searches the stages from
 * the highest threshold down, ShowOnly switches the models, and NextBuildPart looks one entry up
 * from lastBuiltPart, which callers set after showing a stage. Stages are told apart by address,
 * so the vector must not be reallocated while lastBuiltPart is in use.
 */
#include "game/economy/payment/buildings.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Kelvane {

void BuildingTag::Describe(Fields& fields) {
    fields("id", id);
}

void BuildingBuilderComponent::BuildingPart::Describe(Fields& fields) {
    fields("model", model);
    fields("buildRatioAbove", buildRatioAbove);
    fields("vfxScale", vfxScale);
}

void BuildingBuilderComponent::Describe(Fields& fields) {
    fields("isSaveable", isSaveable);
    fields("id", id);
    fields("buildingTag", buildingTag);
    fields("buildingParts", buildingParts);
    fields("objectsWhenBuilt", objectsWhenBuilt);
    fields("objectsWhenNotBuilt", objectsWhenNotBuilt);
    fields("showDuration", showDuration);
    fields("showScaleCurve", showScaleCurve);
    fields("buildVFXTemplate", buildVFXTemplate);
}

void BuildingBuilderComponent::ResetRuntimeData() {
    isBuilt = false;
    lastBuiltPart = nullptr;
    handleAnimationEvent.reset();
}

const BuildingBuilderComponent::BuildingPart* BuildingBuilderComponent::NextBuildPart() const {
    const auto shown =
        std::ranges::find_if(buildingParts, [this](const BuildingPart& part) { return &part == lastBuiltPart; });
    if (shown == buildingParts.end()) return nullptr;
    // The list runs downward, so the stage above is the previous entry; the first has none and
    // stands for itself.
    return shown == buildingParts.begin() ? lastBuiltPart : &*std::prev(shown);
}

const BuildingBuilderComponent::BuildingPart* BuildingBuilderComponent::PartFor(float ratio) const {
    // With thresholds 0.6, 0.3 and 0, a ratio of 0.5 gives the second entry, 0.3 the third and 0
    // none.
    const auto part = std::ranges::find_if(buildingParts, [ratio](const auto& p) { return p.buildRatioAbove < ratio; });
    return part == buildingParts.end() ? nullptr : &*part;
}

// Null hides every stage model.
void BuildingBuilderComponent::ShowOnly(const BuildingPart* shown) {
    for (const BuildingPart& part : buildingParts) {
        if (part.model) part.model->SetActive(&part == shown);
    }
}

}  // namespace Kelvane
