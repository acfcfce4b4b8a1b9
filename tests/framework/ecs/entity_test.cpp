/*
 * Checks how an entity behaviour turns its authored component list into an entity, how lookup by
 * exact type differs from the raw lookup, and how faulty lists are reported. The tests write a
 * scene as text and spawn it on the engine that the fixture has booted with its test components
 * registered.
 */
#include "framework/framework_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class Entities : public FrameworkTest {};

TEST_F(Entities, ConvertingReadsTheAuthoredComponentsByExactTypeOnce) {
    // TestComponent is listed twice: the raw lookup yields the first (value 1), while the
    // converted entity answers with the last (value 2).
    SceneObject& object = Spawn(R"(
- name: Crate
  behaviours:
    - EntityComponent: [TestComponent: {value: 1, target: Lid}, OtherComponent, TestComponent: {value: 2}]
  children: [{name: Lid}])");
    auto& behaviour = *object.GetBehaviour<EntityComponent>();
    TestComponent* firstAuthored = nullptr;
    ASSERT_TRUE(behaviour.TryGetComponentRaw(firstAuthored));
    EXPECT_EQ(behaviour.owner, nullptr);

    Entity& entity = behaviour.ToEntity();
    // A second conversion must hand back the same entity, not build another.
    EXPECT_EQ(&behaviour.ToEntity(), &entity);
    EXPECT_EQ(entity.sceneObject, &object);
    EXPECT_EQ(entity.GetComponent<TestComponent>()->value, 2);
    EXPECT_EQ(firstAuthored->value, 1);
    EXPECT_EQ(firstAuthored->target, &Find("Crate/Lid"));
    // The owner was null before conversion, so code holding a raw component can't count on it
    // until ToEntity has run.
    EXPECT_EQ(firstAuthored->owner, &entity);
    EXPECT_TRUE(entity.HasComponent<OtherComponent>());
    EXPECT_FALSE(entity.HasComponent<DerivedComponent>());
    EXPECT_TRUE(entity.HasComponents(ECSDefinition::GetComponentBit<OtherComponent>()));
}

TEST_F(Entities, TheRawLookupFindsADerivedComponentAsItsBase) {
    const EntityComponent& behaviour =
        *Spawn("[behaviours: [EntityComponent: [DerivedComponent: {value: 5}]]]").GetBehaviour<EntityComponent>();
    TestComponent* raw = nullptr;
    OtherComponent* other = nullptr;
    ASSERT_TRUE(behaviour.TryGetComponentRaw(raw));
    EXPECT_EQ(raw->value, 5);
    EXPECT_FALSE(behaviour.TryGetComponentRaw(other));
    EXPECT_EQ(other, nullptr);
}

TEST_F(Entities, AnUnknownComponentIsReportedWithTheNearestName) {
    // Column 33 is where the misspelt name starts: 32 characters come before it.
    EXPECT_THAT(FaultsOf("[behaviours: [EntityComponent: [TestComponnt: {value: 1}]]]"),
                HasSubstr("test:1:33: unknown component 'TestComponnt'; did you mean 'TestComponent'?"));
    EXPECT_THAT(FaultsOf("[behaviours: [EntityComponent: [TestComponent: {valeu: 1}]]]"),
                HasSubstr("unknown key 'valeu'"));
    EXPECT_THAT(FaultsOf("[behaviours: [EntityComponent: {TestComponent: {}}]]"), HasSubstr("expected a list"));
}

}  // namespace
}  // namespace Testing
