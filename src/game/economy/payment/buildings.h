// Staged buildings: a list of stage models, each shown above a threshold of the ratio paid at the pay-in point on
// the same entity, which pop in one after another; when everything is paid the building is complete.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"

namespace Kelvane {

/// A kind of building; tags are compared by identity.
class BuildingTag final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string id;  ///< Locked in the data editor.
};

class BuildingBuilderComponent final : public IComponent {
public:
    struct BuildingPart {
        void Describe(Fields& fields);

        /// The stage's model.
        Ref<SceneObject> model;
        /// The stage is chosen for paid ratios strictly above it.
        float buildRatioAbove = 0;
        /// The uniform scale of the build effect.
        float vfxScale = 1;
    };

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// The stage that is saved as reached: the one above the stage shown, or the top stage itself; none while no
    /// stage is shown.
    const BuildingPart* NextBuildPart() const;
    /// The first stage whose threshold lies strictly below the ratio; null if there is none.
    const BuildingPart* PartFor(float ratio) const;
    /// Shows that stage's model and hides every other.
    void ShowOnly(const BuildingPart* shown);

    /// The shown stage is saved; needs a non-empty `id`.
    bool isSaveable = false;
    std::string id;  ///< Unique within the map group.
    /// Named by the quest event on completion.
    BuildingTag* buildingTag = nullptr;
    /// From the highest threshold down; the last is the site, shown at ratio 0. Thresholds stay below 1.
    std::vector<BuildingPart> buildingParts;
    /// Shown only when complete.
    std::vector<Ref<SceneObject>> objectsWhenBuilt;
    /// Shown only when not complete.
    std::vector<Ref<SceneObject>> objectsWhenNotBuilt;
    float showDuration = 0.5f;  ///< Seconds of a stage's pop-in.
    /// A popping stage's uniform scale over normalised time.
    Curve showScaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Spawned when a stage pops in.
    Template<EntityComponent> buildVFXTemplate;

    /// Complete.
    bool isBuilt = false;
    /// The stage shown: an entry of `buildingParts`, which never changes in play.
    const BuildingPart* lastBuiltPart = nullptr;
    /// The running pop-in.
    std::shared_ptr<UpdateEvent> handleAnimationEvent;
};

class BuildingBuilderComponentGroup final
    : public ComponentGroup<BuildingBuilderComponentGroup, BuildingBuilderComponent> {};

/// The question for the nearest building of some kinds.
struct GetBuildingParameters {
    enum class BuildingComponentState : std::int32_t {
        Ignore = 0,  ///< Built or not.
        NotBuilt = 1,
        Built = 2,
    };

    GetBuildingParameters(Vec3 targetPos, std::vector<BuildingTag*> targetTags, BuildingComponentState state)
        : TargetPos(targetPos), TargetTags(std::move(targetTags)), BuildingState(state) {}

    Vec3 TargetPos{0};
    std::vector<BuildingTag*> TargetTags;
    BuildingComponentState BuildingState = BuildingComponentState::Ignore;
};

}  // namespace Kelvane

namespace Kelvane {

/// Raises a staged building as its pay-in point is paid: a new stage pops in with an effect, completion swaps the
/// object sets and tells the quests. The shown stage is saved per map group.
class BuildingBuilderSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;

private:
    void LoadToComponent(BuildingBuilderComponent& building);
    void SaveFromComponent(BuildingBuilderComponent& building);
    void BuildPartly(BuildingBuilderComponent& building, float ratio);
    void BuildPartlyInstantly(BuildingBuilderComponent& building, float ratio);
    void BuildCompletely(BuildingBuilderComponent& building);
    void BuildCompletelyInstantly(BuildingBuilderComponent& building);
    void Unbuild(BuildingBuilderComponent& building);
    void SwapObjectsForBuilt(BuildingBuilderComponent& building, bool built);
    void PopIn(BuildingBuilderComponent& building, SceneObject& model);
    void SpawnBuildVFX(BuildingBuilderComponent& building, Vec3 position, float scale);
    BuildingBuilderComponent* GetNearestBuilding(const GetBuildingParameters& parameters);

    /// The current map group's saved buildings, kept from `Load`: an empty list until then.
    std::shared_ptr<GameData::MapGroupData> saveGroup = std::make_shared<GameData::MapGroupData>();
};

}  // namespace Kelvane
