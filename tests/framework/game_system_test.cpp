/*
 * Checks the helpers that a game system inherits: reacting to the spawn of a component, keeping
 * the first one, and spawning from a pool. A pool system and a watcher run under one master
 * system, and the tests announce entities and then read what the watcher recorded.
 */
#include "framework/game_system.h"

#include "framework/framework_test.h"
#include "framework/systems/pool.h"

namespace Testing {
namespace {

struct Watcher : AGameSystem {
    std::vector<int> spawned;
    Ref<TestComponent> first;
    int kept = 0;

    void SetupEvents() override {
        OnSpawned<TestComponent>([this](TestComponent& component) { spawned.push_back(component.value); });
        KeepFirst<TestComponent>(first, [this](TestComponent&) { ++kept; });
    }

    using AGameSystem::SpawnFromPool;
};

class GameSystems : public FrameworkTest {
protected:
    void SetUp() override {
        Write("templates/spark.yaml", "behaviours: [EntityComponent: [TestComponent: {value: 3}]]");
        FrameworkTest::SetUp();
        Build<PoolSystem, Watcher>();
    }

    Watcher& watcher() { return System<Watcher>(); }
};

TEST_F(GameSystems, ReactToTheSpawnOfTheirExactComponentAndCanKeepTheFirst) {
    Announce("[TestComponent: {value: 1}]");
    // The derived component's 9 must not show up in the watcher's list, because handlers match the
    // exact type and not its base.
    Announce("[OtherComponent, DerivedComponent: {value: 9}]");
    Announce("[TestComponent: {value: 2}]");
    EXPECT_EQ(watcher().spawned, (std::vector<int>{1, 2}));
    EXPECT_EQ(watcher().first->value, 1);
    EXPECT_EQ(watcher().kept, 1);
}

TEST_F(GameSystems, SpawnFromThePoolPlacesAndAnnounces) {
    SceneObject& holder = Spawn("[{name: Holder, position: [10, 0, 0]}]");
    const Template<EntityComponent> spark(&Content::Get().Load<TemplateAsset>("spark"));
    const Entity* entity = watcher().SpawnFromPool(spark, Vec3(1, 2, 3), FromEuler(Vec3(0, 90, 0)), &holder.transform);

    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->transform->Parent(), &holder.transform);
    // The holder stands at x = 10, yet the position stays (1, 2, 3), so parenting doesn't shift
    // the requested place.
    EXPECT_THAT(entity->transform->Position(), IsNear(Vec3(1, 2, 3), 1e-5f));
    // A yaw of 90 degrees turns forward to the right.
    EXPECT_THAT(entity->transform->Forward(), IsNear(RIGHT, 1e-5f));
    EXPECT_EQ(watcher().spawned, std::vector<int>{3});
    EXPECT_EQ(Entities().GetEntityNumbers<TestGroup>(), 1);
}

TEST_F(GameSystems, SpawnFromThePoolWithoutATemplateAnnouncesNothing) {
    EXPECT_EQ(watcher().SpawnFromPool(Template<EntityComponent>(), Vec3(0)), nullptr);
    EXPECT_TRUE(watcher().spawned.empty());
}

}  // namespace
}  // namespace Testing
