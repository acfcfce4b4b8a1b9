// The small interface pieces: the version text, the guide arrow, the loading screen and the widgets designers wire
// to scene events.
#include "engine/graphics/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/framework_test.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/world/interface/game_version.h"
#include "game/world/interface/loading_screen.h"
#include "game/world/interface/scale_bounce_animation.h"
#include "game/world/interface/scene_widgets.h"
#include "game/world/interface/tutorial_arrow.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

TEST(VersionText, ReadsTheMinorAndPatchBeforeOneAndTheWholeVersionFromIt) {
    // std::tm counts months from 0 and years from 1900, so these fields mean 5 November 2024, 14
    // o'clock. The text packs them as year and month, 2411, then day and hour, 0514.
    const std::tm fifthOfNovember{.tm_hour = 14, .tm_mday = 5, .tm_mon = 10, .tm_year = 124};
    // With a major number of 0 the digit is dropped but its dot stays, so 0.9.3 becomes v.9.3,
    // while 1.2.0 keeps all three numbers.
    EXPECT_EQ(GameVersionInfo::BuildVersionDisplayName("0.9.3", fifthOfNovember), "v.9.3-2411-0514");
    EXPECT_EQ(GameVersionInfo::BuildVersionDisplayName("1.2.0", fifthOfNovember), "v1.2.0-2411-0514");
    // Parts compare as numbers: 10 is above 9, though as plain text "1.10" would sort before
    // "1.9.9".
    EXPECT_GT(VersionName("1.10"), VersionName("1.9.9"));
    EXPECT_EQ(VersionName(""), VersionName(0, 0, 0));
    EXPECT_EQ(VersionName("2"), VersionName(2, 0, 0));
    // A letter after the digits does not spoil the part it follows: "2b" still reads as 2, and the
    // absent patch is 0.
    EXPECT_EQ(VersionName("1.2b"), VersionName(1, 2, 0));
}

class Widgets : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        // The box is 1 long and centred at z 0.5, so it runs from the origin to z 1. The arrow's z
        // scale is therefore its length in world units.
        Write("meshes/arrow.yaml", "pieces: [Box: {size: [0.2, 0.1, 1], position: [0, 0, 0.5], color: [1, 1, 1]}]");
    }
    static float AlphaOf(const TutorialArrow& arrow) { return arrow.mr->properties.tint.a; }
};

TEST_F(Widgets, TheArrowPointsLevelFromItsOriginToItsTargetAndFadesInAndOut) {
    Spawn(R"(
- {name: Hero, position: [0, 0, 0]}
- {name: Goal, position: [6, 2, 0]}
- name: Arrow
  behaviours: [MeshRenderer: {mesh: arrow, color: ['#FFFFFF', 0.8]}, TutorialArrow: {mr: .}]
)");
    TutorialArrow& arrow = Find<TutorialArrow>("Arrow");
    // The alpha authored on the renderer, 0.8, is the level the fade-in has to come back up to.
    EXPECT_FLOAT_EQ(arrow.initialColorAlpha, 0.8f);
    Step(40);
    EXPECT_FALSE(Find("Arrow").IsActiveSelf()) << "it starts hidden";

    arrow.StartAiming(&Find("Hero").transform, &Find("Goal").transform);
    Step();
    EXPECT_LT(AlphaOf(arrow), 0.1f) << "fading in from nothing";
    Step(40);
    EXPECT_FLOAT_EQ(AlphaOf(arrow), 0.8f);
    const Transform& shape = Find("Arrow").transform;
    EXPECT_THAT(shape.Forward(), IsNear(Vec3(1, 0, 0), 1e-4f)) << "level";
    // The length is the full distance including height: the goal lies at (6, 2, 0) from the hero,
    // so sqrt(36 + 4), about 6.32, even though the arrow itself stays level.
    EXPECT_NEAR(shape.LocalScale().z, std::sqrt(40.0f), 1e-3f);

    arrow.StopAiming();
    Step(40);
    EXPECT_FLOAT_EQ(AlphaOf(arrow), 0);
    EXPECT_FALSE(Find("Arrow").IsActiveSelf());
    // The object is switched on by hand after the fade-out has ended, so the second StopAiming
    // meets an arrow that is already hidden and must not touch its object.
    Find("Arrow").SetActive(true);
    arrow.StopAiming();
    EXPECT_TRUE(Find("Arrow").IsActiveSelf()) << "a hidden arrow is left as it is";
}

TEST_F(Widgets, AHalfFullImageFillsInHalfTheTimeAndABounceShrinksBackToItsStart) {
    Spawn(R"(
- name: Bar
  behaviours:
    - RectTransform
    - Image: {kind: Filled}
    - ImageFiller: {fillImage: ., onFillComplete: [{target: /Done, call: SceneObject.SetActive, value: true}]}
- {name: Done, active: false}
- {name: Pop, behaviours: [ScaleBounceAnimation: {duration: 0.5, isAutoStart: false}]}
)");
    // Starting at 0.5 leaves half the way to go. It is unfinished at 0.7 s and done at 0.8 s,
    // which puts a fill from empty at about 1.5 s.
    Find<Image>("Bar").fillAmount = 0.5f;
    Find<ImageFiller>("Bar").StartFilling();
    RunFor(0.7);
    EXPECT_FALSE(Find("Done").IsActiveSelf());
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Find<Image>("Bar").fillAmount, 1);
    EXPECT_TRUE(Find("Done").IsActiveSelf());

    ScaleBounceAnimation& pop = Find<ScaleBounceAnimation>("Pop");
    pop.delay = 0.5f;
    EXPECT_FLOAT_EQ(pop.TotalDuration(), 1);
    // The reversed bounce does not wait out the 0.5 s delay: after 0.25 s, half the duration, the
    // scale is already near 0.5, and by 0.55 s it rests at exactly 0.
    pop.BounceReversed();
    RunFor(0.25);
    EXPECT_NEAR(Find("Pop").transform.LocalScale().x, 0.5f, 0.05f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Find("Pop").transform.LocalScale().x, 0);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

class ShippedLoadingScreen : public ShippedGame {};

TEST_F(ShippedLoadingScreen, CoversTheStartWithTheVersionAndFadesAwayOnceTheGameRuns) {
    Boot();
    World::Get().LoadScene("base");
    Step();
    // This reference is read again once Loading is inactive, so the test relies on the cover being
    // switched off and not destroyed.
    const auto& cover = Find<CanvasGroup>("Loading");
    EXPECT_TRUE(cover.blocksRaycasts);
    EXPECT_EQ(Find<Label>("Loading/Version").text,
              Content::Get().Load<GameVersionInfo>("game_version").VersionDisplayName);
    ASSERT_TRUE(RunUntil([&] { return cover.alpha < 1; }, 1)) << "the game has started";
    const double fading = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !Find("Loading").IsActiveSelf(); }, 1));
    EXPECT_NEAR(Time::Now() - fading, 0.5, 0.05);
    EXPECT_FALSE(cover.blocksRaycasts);
    EXPECT_EQ(cover.alpha, 0);
}

}  // namespace
}  // namespace Testing
