// The camera rig's follow, its eased change of target, its pull, and the detectors of its focus point.
#include "engine/graphics/camera.h"

#include "framework/framework_test.h"
#include "game/game_types.h"
#include "game/player/player.h"
#include "game/world/camera/camera_pos_detector.h"
#include "game/world/camera/camera_rig.h"

namespace Testing {
namespace {

using Kelvane::CameraComponent;
using Kelvane::CameraPosDetectorSystem;
using Kelvane::CameraSystem;

// Fifty steps make a second, so 150 steps are the 3 s of a default change of target.
constexpr float STEP = 0.02f;

// The camera system is stepped by hand at a fixed rate, and nothing else moves the Eye, which
// stays at (0, 10, 0) as the point that the follow blends from.
class CameraRig : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        Build<Kelvane::PlayerSystem, CameraSystem, CameraPosDetectorSystem>();
        // Looks straight down from above the origin.
        Spawn("[{name: Eye, position: [0, 10, 0], rotation: [90, 0, 0], behaviours: [Camera]}]");
        camera =
            Announce("[CameraComponent: {posOffset: [0, 10, -5], followSpeed: 1}]").GetComponent<CameraComponent>();
        // Announcing the player is enough to make it the camera's target. With the offset, the
        // rig's goal is (4, 0, 2) + (0, 10, -5) = (4, 10, -3).
        hero = Announce("[PlayerComponent]", Vec3(4, 0, 2)).transform;
    }
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) System<CameraSystem>().OnFixedUpdate(STEP);
    }
    Vec3 Rig() const { return camera->owner->transform->Position(); }

    CameraComponent* camera = nullptr;
    Transform* hero = nullptr;
};

TEST_F(CameraRig, TheRigBlendsFromTheMainCameraToTargetPlusOffsetByTheClampedFollowSpeed) {
    // The blend starts from the main camera at (0, 10, 0) on each step, not from where the rig
    // last stood, so a speed of 0 brings the rig back there after the earlier cases. A speed of
    // 0.5 lands halfway, at (2, 10, -1.5), and 2 and -1 act as 1 and 0.
    const struct {
        float followSpeed;
        Vec3 rig;
    } cases[] = {{1, {4, 10, -3}}, {2, {4, 10, -3}}, {0, {0, 10, 0}}, {-1, {0, 10, 0}}, {0.5f, {2, 10, -1.5f}}};
    for (const auto& c : cases) {
        camera->followSpeed = c.followSpeed;
        Tick();
        EXPECT_THAT(Rig(), IsNear(c.rig, 1e-4f)) << c.followSpeed;
    }
}

TEST_F(CameraRig, AChangeOfTargetEasesOverItsDurationAndThenFollows) {
    // One step at full follow speed puts the rig on the hero, at (4, 10, -3). The gate's goal is
    // (14, 10, -3), so the change covers ten units and the distance divided by 10 is the share
    // still to go.
    Tick();
    Transform& gate = Spawn("[{position: [14, 0, 2]}]").transform;
    // A negative duration asks for the default, which is 3 s.
    Bus().OnChangeCameraTarget(&gate, -1);
    EXPECT_FLOAT_EQ(camera->currentTransitionDuration, 3);
    // The steps add up over the cases, to 0.4 s, 0.6 s and 1 s. By then the rig has all but
    // arrived, though the change itself goes on.
    const struct {
        int steps;
        float remaining, tolerance;
    } cases[] = {{20, 0.70f, 0.02f}, {10, 0.31f, 0.02f}, {20, 0, 0.01f}};
    for (const auto& c : cases) {
        Tick(c.steps);
        EXPECT_NEAR(glm::distance(Rig(), Vec3(14, 10, -3)) / 10, c.remaining, c.tolerance) << Time::Now();
    }
    // These steps bring the total to 150, or 3 s, and the change ends only once the time is past
    // that.
    Tick(100);
    EXPECT_TRUE(camera->isChangingTarget);
    Tick(1);
    EXPECT_FALSE(camera->isChangingTarget) << "ends on the first step past 3 s";
}

TEST_F(CameraRig, APlayerAnnouncedMidChangeIsFollowedAtOnce) {
    Bus().OnChangeCameraTarget(&Spawn("[{position: [30, 0, 0]}]").transform, 2);
    // The newcomer replaces the gate as the target while the change runs on with its own 2 s, so
    // the rig eases to the player instead of jumping.
    Transform& newcomer = Announce("[PlayerComponent]", Vec3(-6, 0, 0)).transform[0];
    EXPECT_EQ(camera->target.Get(), &newcomer);
    EXPECT_TRUE(camera->isChangingTarget);
    EXPECT_FLOAT_EQ(camera->currentTransitionDuration, 2);
}

TEST_F(CameraRig, APullBacksOffAlongTheViewAndEasesThereWhileDetectorsKeepTheConfiguredOffset) {
    Bus().OnPullCamera(5);
    // The Eye looks straight down, so backing off by 5 means going up: the offset's height rises
    // from 10 to 15.
    EXPECT_THAT(camera->targetPosOffset, IsNear(Vec3(0, 15, -5), 1e-4f));
    Tick();
    // One step covers 0.5 * 0.02, a hundredth of the way: 10 goes to 10.05, not at once to 15.
    EXPECT_THAT(camera->currentPosOffset, IsNear(Vec3(0, 10 + 5 * 0.5f * STEP, -5), 1e-4f));
    EXPECT_THAT(Vec3(Bus().GetCameraOffset()), IsNear(Vec3(0, 10, -5), 1e-6f));
    for (float none : {0.0f, -2.0f}) {
        // The pull of 5 comes first so that the 0 or the negative pull has something to undo. The
        // result is compared exactly, since the configured offset is restored and not computed
        // back.
        Bus().OnPullCamera(5);
        Bus().OnPullCamera(none);
        EXPECT_EQ(camera->targetPosOffset, camera->posOffset) << none;
    }
}

TEST_F(CameraRig, ADetectorFiresEveryTenthOfASecondWhileTheFocusIsWithinItsRadius) {
    // The main camera at (0, 10, 0) less the offset puts the focus at (0, 0, 5).
    int near = 0, atTheEdge = 0;
    // This detector is 9.9 from the focus and counts as near. The one below is exactly 10 away,
    // and the edge itself is outside.
    Announce("[CameraPosDetectorComponent: {radius: 10}]", Vec3(0, 0, -4.9f))
        .GetComponent<Kelvane::CameraPosDetectorComponent>()
        ->onCameraIsNear.Add([&] { ++near; });
    Announce("[CameraPosDetectorComponent: {radius: 10}]", Vec3(0, 0, 15))
        .GetComponent<Kelvane::CameraPosDetectorComponent>()
        ->onCameraIsNear.Add([&] { ++atTheEdge; });
    // Six frames of 1/60 s only reach the 0.1 s, so a seventh is needed and a check falls on every
    // eighth frame: frames 1, 9, 17 and so on up to 57 make eight.
    for (int frame = 0; frame < 60; ++frame) System<CameraPosDetectorSystem>().OnUpdate(1.0f / 60);
    EXPECT_EQ(near, 8) << "a check, then seven frames to run the cooldown down past 0";
    EXPECT_EQ(atTheEdge, 0);
}

}  // namespace
}  // namespace Testing
