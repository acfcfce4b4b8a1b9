// The quality level from the phone's system version, and the post-processing volume that follows it and blends
// between the looks of playing and of the interface.
#include "game/world/post_process.h"

#include "engine/device/device.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/quality.h"
#include "framework/framework_test.h"
#include "game/game_types.h"
#include "game/world/quality_controller.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Fixture with two looks that are easy to tell apart: the playing one focuses at 20 and has all
// four effects, the interface one focuses at 53 with a darker, bluish filter and has neither
// occlusion nor bloom.
class PostProcessing : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        Write("data/play.yaml", R"(
type: PostProcessProfile
ambientOcclusion: {}
bloom: {}
depthOfField: {focusDistance: 20}
colorGrading: {colorFilter: [1, 1, 1, 1]})");
        Write("data/panel.yaml", R"(
type: PostProcessProfile
depthOfField: {focusDistance: 53}
colorGrading: {colorFilter: [0.4, 0.4, 0.6, 1]})");
        Build<PostProcessSystem, QualityControllerSystem>();
    }
    /// The base scene's two components, on a device that describes itself so.
    void StartOn(const std::string& system) {
        // The system name is set before the components are announced and the game starts, so that
        // the quality level is judged from it.
        Device::Get().operatingSystem = system;
        Spawn(R"(
- name: Volume
  behaviours:
    - PostProcessVolume: {sharedProfile: play}
    - EntityComponent: [PostProcessComponent: {volume: ., inGameProfile: play, uiProfile: panel}]
- {name: Quality, behaviours: [EntityComponent: [QualityControllerComponent]]})");
        for (const char* path : {"Volume", "Quality"}) Bus().OnSpawnedEntity(Find<EntityComponent>(path).ToEntity());
        master->StartGame();
    }
    // These are the effects the volume holds in its own profile, where switched-off effects and
    // blended values show up, and not the shared asset it was given.
    PostProcessEffects& Effects() const { return Find<PostProcessVolume>("Volume").profile; }
};

TEST_F(PostProcessing, OldAndroidVersionsDrawLowWithoutTheCostlyEffectsAndEverythingElseMedium) {
    // The change from low to medium lies between API 31 and API 33. The Linux case also carries a
    // 12 in its text, which alone must not make it low.
    const struct {
        const char* system;
        int level;
        bool hasEffects;
    } cases[] = {{"Android OS 12 / API-31 (SP1A)", 0, false},
                 {"Android OS 13 / API-33 (TQ3A)", 1, true},
                 {"Linux 6.1 Debian 12", 1, true}};
    for (const auto& c : cases) {
        // Each case builds the systems anew and unloads the world at its end, so no level or
        // volume carries over to the next.
        Build<PostProcessSystem, QualityControllerSystem>();
        StartOn(c.system);
        EXPECT_EQ(Quality::Get().Level(), c.level) << c.system;
        EXPECT_EQ(Effects().ambientOcclusion->isActive, c.hasEffects) << c.system;
        EXPECT_EQ(Effects().bloom->isActive, c.hasEffects) << c.system;
        EXPECT_EQ(Effects().depthOfField->isActive, c.hasEffects) << c.system;
        EXPECT_TRUE(Effects().colorGrading->isActive) << "the colour filter stays at every level";
        World::Get().UnloadAllNow();
    }
}

TEST_F(PostProcessing, ASwitchBlendsFocusAndColourFilterTowardsTheOtherLookIn033Seconds) {
    StartOn("");
    Bus().OnPostProcessToInUIState();
    // The blend is linear over 33 units of focus distance in 0.33 s, so updates of 0.1 s give 30,
    // 40 and 50. The fourth, at 0.4 s, stops at 53 without running past it, and the fifth leaves
    // it there.
    const float steps[] = {20 + 33 * (0.1f / 0.33f), 20 + 33 * (0.2f / 0.33f), 20 + 33 * (0.3f / 0.33f), 53, 53};
    for (const float expected : steps) {
        System<PostProcessSystem>().OnUpdate(0.1f);
        EXPECT_NEAR(Effects().depthOfField->focusDistance, expected, 1e-3f);
    }
    const Color filter = Effects().colorGrading->colorFilter;
    EXPECT_THAT(Vec4(filter.r, filter.g, filter.b, filter.a), IsNear(Vec4(0.4f, 0.4f, 0.6f, 1), 1e-5f));
    Bus().OnPostProcessToInGameState();
    // One update as long as the whole blend must carry it all the way back.
    System<PostProcessSystem>().OnUpdate(0.33f);
    EXPECT_NEAR(Effects().depthOfField->focusDistance, 20, 1e-3f);
}

}  // namespace
}  // namespace Testing
