/*
 * Runs entities with an AutoDisableComponent through their countdown, once taken from the pool and
 * once placed in a scene under a parent. The template file is written before the base set-up, and
 * the pool and the auto-disable system share one bus. Each test raises OnSpawnedEntity first, then
 * steps the master system by hand in half-second frames.
 */
#include "framework/systems/auto_disable.h"

#include "framework/framework_test.h"
#include "framework/systems/pool.h"

namespace Testing {
namespace {

class AutoDisable : public FrameworkTest {
protected:
    void SetUp() override {
        Write("templates/flash.yaml", "behaviours: [EntityComponent: [AutoDisableComponent: {duration: 3}]]");
        FrameworkTest::SetUp();
        Build<PoolSystem, AutoDisableSystem>();
        flash = Template<EntityComponent>(&Content::Get().Load<TemplateAsset>("flash"));
    }

    Entity& SpawnFlash() {
        Entity& entity = *Bus().OnSpawnEntityFromPool(flash);
        Bus().OnSpawnedEntity(entity);
        return entity;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) master->OnUpdate(0.5f);
    }

    Template<EntityComponent> flash;
};

TEST_F(AutoDisable, RemovesTheEntityAtTheFirstFrameAfterItsDurationAndRestartsOnRespawn) {
    Entity& entity = SpawnFlash();
    // Six frames of 0.5 s make exactly the 3 s of the duration, which is not yet past it; the
    // seventh frame is.
    Frames(6);
    EXPECT_TRUE(entity.sceneObject->IsActiveSelf());
    Frames(1);
    EXPECT_FALSE(entity.sceneObject->IsActiveSelf());
    EXPECT_EQ(Entities().GetEntityNumbers<AutoDisableComponentGroup>(), 0);

    EXPECT_EQ(&SpawnFlash(), &entity);
    Frames(6);
    EXPECT_TRUE(entity.sceneObject->IsActiveSelf());
    Frames(1);
    EXPECT_FALSE(entity.sceneObject->IsActiveSelf());
}

TEST_F(AutoDisable, DetachesFromTheParentWhenAskedKeepingTheWorldPosition) {
    Spawn(R"(
- name: Holder
  position: [5, 0, 0]
  children: [{name: Flash, position: [1, 0, 0], behaviours: [EntityComponent: [AutoDisableComponent: {duration: 0, nullifyParent: true}]]}])");
    Entity& entity = Find("Holder/Flash").GetBehaviour<EntityComponent>()->ToEntity();
    Bus().OnSpawnedEntity(entity);
    Frames(1);
    EXPECT_EQ(entity.transform->Parent(), nullptr);
    // Holder's 5 plus the child's local 1 gives 6; a detach that kept the local position would
    // leave it at 1.
    EXPECT_EQ(entity.transform->Position(), Vec3(6, 0, 0));
    EXPECT_FALSE(entity.sceneObject->IsActiveSelf());
}

}  // namespace
}  // namespace Testing
