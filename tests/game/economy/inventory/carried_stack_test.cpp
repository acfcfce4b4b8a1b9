/*
 * Tests the stack of models that shows what the player carries. Gains and spends go through the
 * bus to the collector; the displayer keeps one model per unit up to a cap, and the grid gives
 * each model a slot. Units above the cap are only counted, and they are spent before any model
 * goes. The last tests move and bend the grid itself.
 */
#include "game/economy/inventory/carried_stack.h"

#include <limits>

#include "framework/ecs/entity.h"
#include "game/economy/economy_world.h"
#include "game/economy/inventory/inventory.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A player who shows wood on the back, in a grid of 10 slots at start with rows of 20.
class CarriedStack : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // These strings are pasted into the base scene, so their indentation must match the
        // player's lists there. Only wood is given a model; stone is left out on purpose for the
        // test of a kind that is not shown.
        playerComponents = R"(
        - ResDropDisplayerComponent: {targetResItems: [{resItem: items/wood, modelTemplate: unit}], bender: Stack})";
        playerChildren = R"(
    - {name: Stack, position: [0, 1, -0.5], behaviours: [BenderAB]}
    - {name: Back, position: [0, 3, -1]})";
        Write("templates/stone_model.yaml", "behaviours: [EntityComponent: []]");
        StartOn("[]");
    }

    ResDropDisplayerComponent& Displayer() const {
        return *Collector().owner->GetComponent<ResDropDisplayerComponent>();
    }
    BenderAB& Grid() const { return *Displayer().bender; }

    void Gain(const std::string& kind, int count) { Bus().OnIncreaseCollectorItem(Collector(), &Item(kind), count); }
    void Spend(const std::string& kind, int count) { Bus().OnDecreaseCollectorItem(Collector(), &Item(kind), count); }

    /// The slots that hold a model, as indexes; they must be the lowest ones.
    int FilledSlots() const {
        int filled = 0;
        for (const auto& slot : Grid().Slots()) filled += slot->ChildCount();
        return filled;
    }
};

TEST_F(CarriedStack, UnitsGainedFillRowsOfTheGridUpwardAndThenTheNextColumnBehind) {
    ASSERT_EQ(Grid().Slots().size(), 10U);
    Gain("wood", 25);
    ASSERT_EQ(Grid().Slots().size(), 25U);
    EXPECT_EQ(FilledSlots(), 25);
    // Slot 19 tops the first column of 20 at a height of 4.75. Slot 20 starts again at the bottom,
    // one step of 0.25 further back.
    EXPECT_EQ(Grid().Slots()[19]->LocalPosition(), Vec3(0, 19 * 0.25f, 0));
    EXPECT_EQ(Grid().Slots()[20]->LocalPosition(), Vec3(0, 0, -0.25f));
    // The newest model sits in the last slot, so slots fill in the order of gain.
    EXPECT_EQ(Grid().Slots()[24]->Child(0).Object().name,
              Displayer().currentModels.back().EntityModel->sceneObject->name);
    EXPECT_EQ(Grid().Slots()[3]->Object().name, "Slot_3");
}

TEST_F(CarriedStack, SpendingRemovesTheNewestModelsOfTheKindAndTheRestCloseTheGap) {
    Gain("wood", 5);
    // The pointers are taken before spending, because the list shrinks. The removed models are
    // switched off and detached but still exist, so they can be examined below.
    std::vector<Entity*> models;
    for (const auto& shown : Displayer().currentModels) models.push_back(shown.EntityModel.Get());
    Spend("wood", 3);
    ASSERT_EQ(Displayer().currentModels.size(), 2U);
    EXPECT_EQ(Displayer().currentModels[0].EntityModel.Get(), models[0]);
    EXPECT_EQ(Displayer().currentModels[1].EntityModel.Get(), models[1]);
    EXPECT_FALSE(models[4]->sceneObject->IsActiveSelf());
    EXPECT_EQ(models[4]->transform->Parent(), nullptr);
    EXPECT_EQ(FilledSlots(), 2);
    EXPECT_EQ(Grid().Slots()[1]->ChildCount(), 1);

    Spend("wood", 10);  // more than shown
    EXPECT_TRUE(Displayer().currentModels.empty());
    EXPECT_EQ(FilledSlots(), 0);
}

TEST_F(CarriedStack, AKindThatIsNotShownAddsNoModel) {
    Gain("stone", 4);
    EXPECT_TRUE(Displayer().currentModels.empty());
}

TEST_F(CarriedStack, AStackInTheMillionsShowsTheCapAndSpendsTheUnshownUnitsFirst) {
    Gain("wood", 3'000'000);
    EXPECT_EQ(Collector().currentItems.front().count, 3'000'000);
    EXPECT_EQ(Displayer().currentModels.size(), size_t{ResDropDisplayerComponent::MAX_MODEL_COUNT});
    EXPECT_EQ(FilledSlots(), ResDropDisplayerComponent::MAX_MODEL_COUNT);

    // 2,000 units remain, still enough to fill the cap. Spending 500 more leaves 1,500, below the
    // cap, so from there each unit held has its model.
    Spend("wood", 2'998'000);
    EXPECT_EQ(Displayer().currentModels.size(), size_t{ResDropDisplayerComponent::MAX_MODEL_COUNT});
    Spend("wood", 500);
    EXPECT_EQ(Displayer().currentModels.size(), 1500U);
}

TEST_F(CarriedStack, GainsPastTheLargestCountStillSpendTheUnshownUnitsFirst) {
    Gain("wood", std::numeric_limits<int>::max());
    // Together the two gains exceed the range of int. A wrapped total would be negative, and
    // spending one unit would then take away a shown model.
    Gain("wood", std::numeric_limits<int>::max());
    Spend("wood", 1);
    EXPECT_EQ(Displayer().currentModels.size(), size_t{ResDropDisplayerComponent::MAX_MODEL_COUNT})
        << "the count of unshown units overflowed";
}

TEST_F(CarriedStack, TheGridFollowsTheSkinsAnchorAndGoesBackToRestWithoutOne) {
    Bus().OnSetResDropDisplayerBenderPos(Displayer(), &Find("Player/Back").transform);
    // The grid is read only after a step, which gives it an update to take up its new anchor.
    Step();
    EXPECT_EQ(Grid().GetTransform().Position(), Find("Player/Back").transform.Position());
    Bus().OnSetResDropDisplayerBenderPos(Displayer(), nullptr);
    Step();
    // This is the local position the scene gave to Stack.
    EXPECT_EQ(Grid().GetTransform().LocalPosition(), Vec3(0, 1, -0.5f));
}

TEST_F(CarriedStack, BendingTiltsEachSlotByTheCurveOverItsHeightInTheRow) {
    // A straight curve returns its input, so the expected values follow from the weight alone.
    Grid().bendCurve = Curve::Linear(0, 0, 1, 1);
    Grid().bendPosYType = Bender::NumberType::Minus;
    Grid().SetBendForce(2);
    // Slot 5 of a row of 20: weight 0.25, times a force of 2.
    const Transform& slot = *Grid().Slots()[5];
    // The bend of 0.25 * 2 = 0.5 moves the slot 0.5 along z, lowers it from 1.25 to 1.15 and tilts
    // it by 15 degrees.
    EXPECT_NEAR(slot.LocalPosition().z, 0.5f * 1, 1e-5);
    EXPECT_NEAR(slot.LocalPosition().y, 5 * 0.25f - 0.5f * 0.2f, 1e-5);
    EXPECT_NEAR(slot.LocalEulerAngles().x, 0.5f * 30, 1e-3);
}

TEST_F(CarriedStack, ATweenEasesTheBendFromWhereItIs) {
    // A straight curve cannot overshoot, so halfway through, the force must lie strictly between
    // the start of 0.5 and the target of 1.
    Grid().bendToAElastic = Curve::Linear(0, 0, 1, 1);
    Grid().SetBendForce(0.5f);
    Grid().SetBendForceToA();
    RunFor(0.15);
    EXPECT_GT(Grid().BendForce(), 0.5f);
    EXPECT_LT(Grid().BendForce(), 1.0f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Grid().BendForce(), 1.0f);
}

}  // namespace
}  // namespace Testing
