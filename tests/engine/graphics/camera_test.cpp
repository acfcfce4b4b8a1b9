/*
 * Checks where a camera puts world points on the screen, and how virtual cameras take over the
 * main one. Each test spawns its own scene; the second steps a frame after switching cameras, so
 * that the change reaches the main camera before it is read.
 */
#include "engine/graphics/camera.h"

#include "engine/device/device.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Cameras : public EngineTest {
protected:
    Camera& Main() { return Find<Camera>("Rig/Main"); }
};

TEST_F(Cameras, AWorldPointFallsOnTheScreenWhereTheCameraSeesIt) {
    Spawn("[{name: Rig, children: [{name: Main, position: [0, 0, -10], behaviours: [Camera]}]}]");
    Device::Get().screenSize = {540, 960};
    // Half of 540 by 960 is (270, 480); z is the distance ahead of the camera, 0 - (-10) = 10.
    const Vec3 ahead = Main().WorldToScreenPoint(Vec3(0, 0, 0));
    EXPECT_THAT(Vec2(ahead), IsNear(Vec2(270, 480), 1e-3f));
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
    EXPECT_LT(Main().WorldToScreenPoint(Vec3(0, 0, -20)).z, 0) << "behind the camera";
    const Ray ray = Main().ScreenPointToRay(Vec2(270, 480));
    EXPECT_THAT(ray.direction, IsNear(FORWARD, 1e-4f));
}

TEST_F(Cameras, AnEnabledVirtualCameraTakesOverTheMainCameraUntilTheLastOneIsSwitchedOff) {
    Spawn(R"(
- {name: Rig, position: [5, 0, 0], children: [{name: Main, behaviours: [Camera: {fieldOfView: 35}]}]}
- {name: Close, active: false, position: [1, 2, 3], rotation: [30, 0, 0], behaviours: [VirtualCamera: {fieldOfView: 20}]}
- {name: Far, active: false, position: [0, 40, 0], behaviours: [VirtualCamera]})");
    Step();
    EXPECT_EQ(Main().GetTransform().Position(), Vec3(5, 0, 0));

    Find("Close").SetActive(true);
    Find("Far").SetActive(true);
    Step();
    EXPECT_THAT(Main().GetTransform().Position(), IsNear(Vec3(0, 40, 0), 1e-4f)) << "the last one enabled wins";
    // Close is still enabled with its 20, so 35 also shows that nothing of the losing camera is
    // mixed in.
    EXPECT_EQ(Main().fieldOfView, 35) << "one without a field of view keeps the main camera's";

    Find("Far").SetActive(false);
    Step();
    EXPECT_THAT(Main().GetTransform().Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    EXPECT_EQ(Main().fieldOfView, 20);

    Find("Close").SetActive(false);
    // The rig moves as the last virtual camera lets go, so Main must return to its place under the
    // rig, not to a remembered world position.
    Find("Rig").transform.SetPosition(Vec3(7, 0, 0));
    Step();
    EXPECT_THAT(Main().GetTransform().Position(), IsNear(Vec3(7, 0, 0), 1e-4f)) << "back on its rig";
    EXPECT_EQ(Main().fieldOfView, 35);
}

}  // namespace
}  // namespace Testing
