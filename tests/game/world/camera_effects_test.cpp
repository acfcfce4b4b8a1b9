// The camera effects: one shake or upgrade at a time, custom overlays in free slots, and the overlay sender.
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/framework_test.h"
#include "framework/systems/event_invoker.h"
#include "game/game_types.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_vfx.h"
#include "game/world/camera/camera_vfx_overlay_sender.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Ten frames make a second, so a frame count in these tests reads as tenths: Frame(3) is 0.3 s of
// effect time.
constexpr float FRAME_TIME = 0.1f;

// Each test raises an effect's event on the bus, steps time with Frame and reads the result from
// the spawned objects. Frame updates CameraVFXSystem alone, so the follow in CameraSystem is not
// stepped along with it and a change of the rig's place can be put down to the effect.
class CameraEffects : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        // The systems are built before the rig is announced below, so that they are there to hear
        // of it.
        Build<EventInvokerSystem, CameraSystem, CameraVFXSystem, CameraVFXOverlaySenderSystem>();
        // The beat curve ends on 2 and not on 0, so that the upgrade test can tell a field of view
        // put back to 35 from one left at the curve's last value. The overlay paths are relative
        // to Rig, whose children carry those names.
        Spawn(R"(
- {name: Eye, behaviours: [Camera: {fieldOfView: 35}]}
- {name: Target, position: [4, 0, 2]}
- name: Rig
  behaviours:
    - EntityComponent:
        - CameraComponent: {posOffset: [0, 10, -5]}
        - CameraVFXComponent:
            beatFOVCurve: [[0, 0], [0.5, 6], [1, 2]]
            upgradeVFXOverlay: Overlays/Upgrade
            upgradeVFXOverlayScaleCurve: {linear: [[0, 0.5], [1, 1.5]]}
            upgradeVFXOverlayOpacityCurve: {linear: [[0, 1], [1, 0]]}
            shakeBig: {duration: 0.88, strength: 2, strangthCurve: 1}
            shakeSmall: {duration: 0.3, strength: 0.5, strangthCurve: 1}
            customOverlays:
              - {canvasGroup: Overlays/SlotA, image: Overlays/SlotA}
              - {canvasGroup: Overlays/SlotB, image: Overlays/SlotB}
            customOverlayOpacityCurve: {linear: [[0, 0], [0.5, 1], [1, 0]]}
  children:
    - name: Overlays
      behaviours: [Canvas]
      children:
        - {name: Upgrade, behaviours: [RectTransform, CanvasGroup]}
        - {name: SlotA, behaviours: [RectTransform, CanvasGroup, Image]}
        - {name: SlotB, behaviours: [RectTransform, CanvasGroup, Image]}
)");
        Entity& rig = Find<EntityComponent>("Rig").ToEntity();
        Bus().OnSpawnedEntity(rig);
        vfx = rig.GetComponent<CameraVFXComponent>();
        camera = rig.GetComponent<CameraComponent>();
        // With no player and no follow step, the target and the current offset are set by hand.
        // The target at (4, 0, 2) plus the offset (0, 10, -5) gives the rest position (4, 10, -3)
        // that the shake test measures from.
        camera->target = &Find("Target").transform;
        camera->currentPosOffset = Vec3(0, 10, -5);
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) System<CameraVFXSystem>().OnUpdate(FRAME_TIME);
    }
    Vec3 Rig() const { return vfx->owner->transform->Position(); }
    float Alpha(std::string_view path) const { return Find<CanvasGroup>(path).alpha; }

    // Both pointers are borrowed from the Rig entity and found anew by each SetUp.
    CameraVFXComponent* vfx = nullptr;
    CameraComponent* camera = nullptr;
};

TEST_F(CameraEffects, AShakeWobblesTheRigWithinItsStrengthAndANewOneEndsItOnTheTarget) {
    Bus().OnPlayCameraVFXShakeBig();
    bool moved = false;
    // Four frames are 0.4 s, well inside the big shake's 0.88 s, so it is still running when the
    // small one arrives.
    for (int i = 0; i < 4; ++i) {
        Frame();
        const Vec3 offset = Rig() - Vec3(4, 10, -3);
        moved |= glm::length(offset) > 1e-3f;
        // The strength bounds each axis by itself. The length of the offset may be greater, up to
        // 2 times the root of 3, about 3.46.
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 2.0f);
    }
    EXPECT_TRUE(moved);

    // The offset changes while the big shake runs. That shake must still end on its own rest
    // position, and the small one must take the new one: (4, 0, 2) + (0, 12, -6) = (4, 12, -4).
    camera->currentPosOffset = Vec3(0, 12, -6);
    Bus().OnPlayCameraVFXShakeSmall();
    EXPECT_THAT(Rig(), IsNear(Vec3(4, 10, -3), 1e-5f)) << "the big shake ends where it began";
    EXPECT_TRUE(vfx->currentState.Is<CameraVFXAnimationState_Shake>());
    Frame(3);
    EXPECT_TRUE(vfx->currentState) << "0.3 s is not yet past 0.3 s";
    Frame();
    EXPECT_FALSE(vfx->currentState);
    EXPECT_THAT(Rig(), IsNear(Vec3(4, 12, -4), 1e-5f)) << "about the offset that the small shake took";
}

TEST_F(CameraEffects, AnUpgradeBeatsTheFieldOfViewAndEndsExactlyWhereItStarted) {
    Bus().OnPlayCameraVFXUpgrade();
    EXPECT_FLOAT_EQ(Alpha("Rig/Overlays/Upgrade"), 1);
    Frame(2);
    EXPECT_GT(Camera::Main()->fieldOfView, 35);
    // The scale runs from 0.5 to 1.5, so 0.9 is the curve at 0.4. Two frames are 0.2 s, which
    // makes the upgrade 0.5 s long, and the four frames that follow take it to 0.6 s, past its
    // end.
    EXPECT_NEAR(Find("Rig/Overlays/Upgrade").transform.LocalScale().x, 0.5f + 0.4f, 0.01f);
    Frame(4);
    EXPECT_FALSE(vfx->currentState);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 35) << "whatever the beat curve's last value";
    EXPECT_FLOAT_EQ(Alpha("Rig/Overlays/Upgrade"), 0);

    // The second upgrade is cut off after one frame, so the values checked below can only come
    // from the shake ending it early, not from its running out.
    Bus().OnPlayCameraVFXUpgrade();
    Frame();
    Bus().OnPlayCameraVFXShakeSmall();
    EXPECT_FLOAT_EQ(Alpha("Rig/Overlays/Upgrade"), 0) << "a shake ends the upgrade at its end values";
    EXPECT_FLOAT_EQ(Find("Rig/Overlays/Upgrade").transform.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, 35);
}

TEST_F(CameraEffects, CustomOverlaysTakeFreeSlotsAndARequestWithNoneFreeIsDropped) {
    // The picture may be null here because the slots are told apart by their colour.
    Sprite* picture = nullptr;
    // Red takes SlotA, green takes SlotB, and blue finds both busy. SlotB still being green shows
    // that blue did not push it out.
    for (const Color color : {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)})
        Bus().OnPlayCameraVFXCustomOverlay(picture, color);
    EXPECT_EQ(vfx->currentCustomOverlayStates.size(), 2u);
    EXPECT_EQ(Find<Image>("Rig/Overlays/SlotB").color, Color(0, 1, 0, 1));
    // Half a second is the peak of the opacity curve, hence the alpha of 1. Six more frames make
    // 1.1 s, clearly past the end at 1 s, and both slots are free again.
    Frame(5);
    EXPECT_NEAR(Alpha("Rig/Overlays/SlotA"), 1, 1e-4f);
    Frame(6);
    EXPECT_TRUE(vfx->currentCustomOverlayStates.empty()) << "done after 1 s";
    Bus().OnPlayCameraVFXCustomOverlay(picture, Color(1, 1, 1, 1));
    EXPECT_EQ(vfx->currentCustomOverlayStates.size(), 1u);
}

TEST_F(CameraEffects, ASenderFlashesOneOfItsPicturesInOneOfItsColoursAndAnEmptyOneNothing) {
    std::vector<Color> sent;
    // The listener counts requests, not overlays shown, so all twenty arrive here although the rig
    // has two slots. It writes to a local of this test and must not be called after the test ends.
    Bus().OnPlayCameraVFXCustomOverlay.Add([&](Sprite*, Color color) { sent.push_back(color); });
    Entity& sender = Announce("[CameraVFXOverlaySenderComponent: {overlayColors: ['#FF0000', '#00FF00']}]");
    auto& component = *sender.GetComponent<CameraVFXOverlaySenderComponent>();
    Bus().OnTriggerCameraVFXOverlaySender(component);
    EXPECT_TRUE(sent.empty()) << "no pictures";
    // A list with one null entry is not an empty list: the sender still sends, and the listener
    // ignores the picture.
    component.overlaySprites = {nullptr};
    for (int i = 0; i < 20; ++i) Bus().OnTriggerCameraVFXOverlaySender(component);
    ASSERT_EQ(sent.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(sent, [](Color c) { return c == Color(1, 0, 0, 1) || c == Color(0, 1, 0, 1); }));
    // Twenty sends leave room for both colours. If they are drawn evenly, green is missing about
    // once in a million runs, and a sender stuck on the first colour fails here.
    EXPECT_TRUE(std::ranges::any_of(sent, [](Color c) { return c == Color(0, 1, 0, 1); }));
}

}  // namespace
}  // namespace Testing
