/*
 * Plays one of three renderers by index through the bus and checks that its object alone stays
 * active and that it alone receives the time property.
 */
#include "framework/toolbox/instancing_animation.h"

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"
#include "framework/framework_test.h"

namespace Testing {
namespace {

class InstancedAnimation : public FrameworkTest {};

TEST_F(InstancedAnimation, PlayingShowsOnlyTheChosenRendererAndWritesItsTime) {
    Build<InstancingAnimationSystem>();
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"Idle", "Walk", "Run"}) {
        renderers.push_back(&World::Get().CreateObject(name).AddBehaviour<MeshRenderer>());
    }
    // Lets time pass first, so that a property left at 0 would fail the check below.
    RunFor(0.5);
    Bus().onPlayInstancingAnimation(renderers, 1);
    EXPECT_FALSE(renderers[0]->Object().IsActiveSelf());
    EXPECT_TRUE(renderers[1]->Object().IsActiveSelf());
    EXPECT_FALSE(renderers[2]->Object().IsActiveSelf());
    const Vec4* time = renderers[1]->properties.Find("_DT");
    ASSERT_NE(time, nullptr);
    // The time written counts from the loading of the renderer's scene, not from the start of the
    // clock.
    const double sinceLoad = Time::Now() - renderers[1]->Object().GetScene()->loadTime;
    EXPECT_NEAR(time->x, sinceLoad, 1e-4);
    EXPECT_EQ(renderers[0]->properties.Find("_DT"), nullptr);
}

}  // namespace
}  // namespace Testing
