/*
 * Takes entities from the pool, gives them back through OnRemovedEntity and checks when an
 * instance is reused and when a new one is made. An entity counts as in use from Take until that
 * event, which also deactivates it. The pool is looked up by the template's asset.
 */
#include "framework/systems/pool.h"

#include "framework/framework_test.h"

namespace Testing {
namespace {

class Pool : public FrameworkTest {
protected:
    void SetUp() override {
        Write("templates/spark.yaml",
              "position: [1, 2, 3]\nbehaviours: [EntityComponent: [TestComponent: {value: 7}]]");
        FrameworkTest::SetUp();
        Build<PoolSystem>();
        spark = Template<EntityComponent>(&Content::Get().Load<TemplateAsset>("spark"));
    }

    Entity* Take() { return Bus().OnSpawnEntityFromPool(spark); }

    Template<EntityComponent> spark;
};

TEST_F(Pool, MakesAnInstanceWhileAllAreInUseAndReusesARemovedOne) {
    Entity* first = Take();
    Entity* second = Take();
    Entity* third = Take();
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(first->transform->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->GetComponent<TestComponent>()->value, 7);
    EXPECT_NE(first->sceneObject, &spark->Object());

    second->GetComponent<TestComponent>()->value = 8;
    Bus().OnRemovedEntity(*second);
    EXPECT_FALSE(second->sceneObject->IsActiveSelf());
    Entity* reused = Take();
    EXPECT_EQ(reused, second);
    EXPECT_TRUE(reused->sceneObject->IsActiveSelf());
    // The 8 written before the removal is still there, not the template's 7: reuse does not reset
    // component values, so a system that needs a fresh start must set them on spawn.
    EXPECT_EQ(reused->GetComponent<TestComponent>()->value, 8);
    EXPECT_EQ(System<PoolSystem>().pool.at(spark.GetAsset()).size(), 3u);
}

TEST_F(Pool, ADestroyedInstanceIsPassedOver) {
    Entity* first = Take();
    Bus().OnRemovedEntity(*first);
    first->sceneObject->Destroy();
    Step();
    Entity* replacement = Take();
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->sceneObject->IsActiveInHierarchy());
    // One entry, not two: the destroyed instance does not stay in the pool beside its replacement.
    EXPECT_EQ(System<PoolSystem>().pool.at(spark.GetAsset()).size(), 1u);
}

TEST_F(Pool, ASpawnWithoutATemplateYieldsNothingAndSaysSo) {
    EXPECT_EQ(Bus().OnSpawnEntityFromPool(Template<EntityComponent>()), nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].type, LogType::Log);
    EXPECT_THAT(log[0].text, testing::HasSubstr("No template"));
}

}  // namespace
}  // namespace Testing
