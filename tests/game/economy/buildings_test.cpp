/*
 * Follows a building from its first payment to completion, through a restart, and through the
 * query that looks for the nearest one. Payment lives in a transactor and the visible stages in a
 * builder on the same entity. One test lets the player pay by standing there, while the restart
 * cases set the paid count and raise the building events themselves. Both components save, so
 * after Restart() the stage, the door and the paid count must agree again.
 */
#include "game/economy/payment/buildings.h"

#include "economy_world.h"
#include "framework/ecs/entity.h"
#include "game/economy/payment/pay_in_points.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A hut that asks 6 wood and rises through a site, a middle and a top stage.
const char* const HUT = R"(
- name: Hut
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent:
        - ResTransactorComponent:
            isSaveable: true
            id: hut
            prices: [{item: items/wood, count: 6}]
            collectorNearCollider: Near
            collectorFarCollider: Near
        - BuildingBuilderComponent:
            isSaveable: true
            id: hut
            buildingTag: huts
            buildingParts:
              - {model: Top, buildRatioAbove: 0.66}
              - {model: Middle, buildRatioAbove: 0.33}
              - {model: Site, vfxScale: 2}
            objectsWhenBuilt: [Door]
            objectsWhenNotBuilt: [Fence]
            buildVFXTemplate: dust
  children:
    - {name: Near, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Top}
    - {name: Middle}
    - {name: Site}
    - {name: Door}
    - {name: Fence})";

// Adds the tag and the effect template that the hut names, then offers lookups that fetch the
// entity afresh, which keeps them valid after a restart.
class Buildings : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The file is called huts and the id inside is hut: scenes and Load() use the first, while
        // the quest event below reports the second.
        Write("data/huts.yaml", "{type: BuildingTag, id: hut}");
        Write("templates/dust.yaml", "behaviours: [EntityComponent: []]");
    }

    Entity& Hut() const { return *Find("Hut").GetBehaviour<EntityComponent>()->owner; }
    BuildingBuilderComponent& Building() const { return *Hut().GetComponent<BuildingBuilderComponent>(); }

    /// The stages shown, top first.
    std::string Shown() const {
        // Names are joined without a separator, so two stages visible together give a text such as
        // TopMiddle, which matches no expected value; with none visible the text is empty.
        std::string shown;
        for (const char* stage : {"Top", "Middle", "Site"}) {
            if (Find(std::string("Hut/") + stage).IsActiveSelf()) shown += stage;
        }
        return shown;
    }
};

TEST_F(Buildings, AHutRisesByStagesAsItIsPaidAndCompletesWithTheLastUnit) {
    StartOn(HUT);
    std::vector<std::string> built;
    Bus().OnQuest_BuildingBuilt.Add([&](BuildingTag* tag) { built.push_back(tag->id); });
    EXPECT_EQ(Shown(), "Site");
    // Holds 4 more than the price of 6, so running out of wood cannot be what ends the payment.
    Hold("wood", 10);
    WalkTo(Vec3(0));
    // Starts with the stage already visible and grows just when it changes, so the condition,
    // though checked again and again, records each stage once per appearance.
    std::vector<std::string> stages{Shown()};
    ASSERT_TRUE(RunUntil([&] {
        if (Shown() != stages.back()) stages.push_back(Shown());
        return Building().isBuilt;
    }));
    EXPECT_THAT(stages, testing::ElementsAre("Site", "Middle", "Top"));
    EXPECT_THAT(built, testing::ElementsAre("hut"));
    EXPECT_TRUE(Find("Hut/Door").IsActiveSelf());
    EXPECT_FALSE(Find("Hut/Fence").IsActiveSelf());
    // Leaves time for the top stage to finish its scaling before the size is compared.
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Find("Hut/Top").transform.LocalScale().x, 1) << "popped in";
}

struct Reached {
    int paid;  ///< Of 6.
    std::string shownAfterRestart;
    bool built;
};

class BuildingRestart : public Buildings, public testing::WithParamInterface<Reached> {};

TEST_P(BuildingRestart, ABuildingComesBackAtTheStageBelowTheOneItSaved) {
    StartOn(HUT);
    // This reference belongs to the game before Restart(); the last check fetches the component
    // again.
    auto& point = *Hut().GetComponent<ResTransactorComponent>();
    for (int unit = 1; unit <= GetParam().paid; ++unit) {
        // The count goes up before the event, because the ratio passed along is worked out from
        // it: the third unit reports 3 of 6, or 0.5.
        point.prices[0]->paidCount = unit;
        Bus().OnBuildBuildingPartly(Building(), point.GetPaidRatio());
    }
    // Completion is a separate event from partial building, so the fully paid case has to send it
    // too.
    if (GetParam().paid == 6) Bus().OnBuildBuildingCompletely(Building());
    Restart();
    EXPECT_EQ(Shown(), GetParam().shownAfterRestart);
    EXPECT_EQ(Building().isBuilt, GetParam().built);
    EXPECT_EQ(Find("Hut/Door").IsActiveSelf(), GetParam().built);
    EXPECT_EQ(Hut().GetComponent<ResTransactorComponent>()->prices[0]->paidCount, GetParam().paid);
}

// Three units give 0.5, above the 0.33 of Middle. Four give 0.667, which is past the 0.66 of Top,
// yet the hut returns as Middle; Top is expected after a restart for the completed hut.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingRestart,
                         testing::Values(Reached{0, "Site", false}, Reached{3, "Middle", false},
                                         Reached{4, "Middle", false}, Reached{6, "Top", true}));

TEST_F(Buildings, TheNearestBuildingQuerySkipsThoseInTheWrongState) {
    StartOn(HUT);
    auto* huts = &Content::Get().Load<BuildingTag>("huts");
    using State = GetBuildingParameters::BuildingComponentState;
    // The query takes a position, a list of tags and a wanted state. An empty tag list matches
    // nothing, even when the state is ignored.
    EXPECT_EQ(Bus().GetNearestBuilding({Vec3(9), {huts}, State::NotBuilt}), &Building());
    EXPECT_EQ(Bus().GetNearestBuilding({Vec3(9), {}, State::Ignore}), nullptr);
    // Completing the hut makes the NotBuilt query return null while the same query with Ignore
    // still finds it.
    Bus().OnBuildBuildingCompletely(Building());
    EXPECT_EQ(Bus().GetNearestBuilding({Vec3(9), {huts}, State::NotBuilt}), nullptr);
    EXPECT_EQ(Bus().GetNearestBuilding({Vec3(9), {huts}, State::Ignore}), &Building());
}

}  // namespace
}  // namespace Testing
