/*
 * Sets parameters on a real Animator through labelled parameter objects and draws random values
 * from others. The fixture writes a clip and a controller that declares one parameter of each
 * kind, spawns a door that uses them and keeps a pointer to its Animator. The tests then read the
 * values back from the Animator or straight from the parameter object.
 */
#include "utility/scene/animator_parameter.h"

#include <set>

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Morvik::SceneUti::GameplayUtilityClass;

class AnimatorParameters : public EngineTest {
protected:
    // The files are written before the spawn because the door's Animator names the controller,
    // which in turn names the clip.
    void SetUp() override {
        Write("clips/shut.yaml", "keys: {}");
        Write("animators/door.yaml", R"(
parameters: {speed: float, count: int, open: bool, slam: trigger}
states: {shut: {clip: shut}})");
        Spawn("[{name: Door, behaviours: [Animator: {controller: door}]}]");
        animator = &Find<Animator>("Door");
    }

    Animator* animator = nullptr;
};

// The constructor argument decides the kind, and leaving it out makes a trigger. The label is set
// before Init is called.
TEST_F(AnimatorParameters, EachKindSetsItsParameterAndOnlyForItsOwnLabel) {
    AnimatorParameterStatic speed("speed", 2.5f);
    AnimatorParameterStatic count("count", 3);
    AnimatorParameterStatic open("open", true);
    AnimatorParameterStatic slam("slam");
    EXPECT_EQ(slam.Type(), AnimatorParameter::DataType::Trigger);
    for (AnimatorParameterStatic* parameter : {&speed, &count, &open, &slam}) {
        parameter->setterName = "onOpen";
        parameter->Init();
    }
    // The wrong label is tried first, while speed still has its starting value 0; that shows the
    // refused call changed nothing.
    EXPECT_FALSE(speed.TrySetParam(*animator, "onClose"));
    EXPECT_EQ(animator->GetFloat("speed"), 0);
    for (AnimatorParameterStatic* parameter : {&speed, &count, &open, &slam}) {
        EXPECT_TRUE(parameter->TrySetParam(*animator, "onOpen"));
    }
    EXPECT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_TRUE(animator->GetTrigger("slam"));
}

TEST_F(AnimatorParameters, RandomValuesStayInsideTheirRangeOrList) {
    // The empty list doesn't matter here, since this object stays in its starting mode and draws
    // from the ranges set below.
    AnimatorParameterRandom between("count", std::vector<int>{});
    between.intRandomBetween = {2, 5};
    between.floatRandomBetween = {1, 2};
    AnimatorParameterRandom floats("speed", std::vector<float>{0.5f, 1.5f});
    floats.numberRandomMode = AnimatorParameterRandom::NumberRandomMode::List;
    EXPECT_EQ(floats.FloatRandomList().size(), 2u) << "the list given to the constructor is kept";
    std::set<int> ints;
    std::set<float> listed;
    // With 200 draws it is practically certain that each of the three integers and both listed
    // floats turn up, so the sets can be compared exactly.
    for (int i = 0; i < 200; ++i) {
        ints.insert(between.IntValue());
        const float value = between.FloatValue();
        EXPECT_TRUE(value >= 1 && value <= 2) << value;
        listed.insert(floats.FloatValue());
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4})) << "the upper end is excluded";
    EXPECT_EQ(listed, (std::set<float>{0.5f, 1.5f}));
    // The number is the chance of true: 0 never gives it, and a value above 1 gives it on every
    // draw.
    EXPECT_FALSE(AnimatorParameterRandom("open", 0.0f).BoolValue());
    EXPECT_TRUE(AnimatorParameterRandom("open", 1.01f).BoolValue());
    AnimatorParameterRandom empty("count", std::vector<int>{});
    empty.numberRandomMode = AnimatorParameterRandom::NumberRandomMode::List;
    EXPECT_EQ(empty.IntValue(), 0);
}

}  // namespace
}  // namespace Testing
