/*
 * Checks the small helpers for layer masks, mixer volumes, box areas, transforms and pointer
 * events. The mask and mixer tests work on plain values, while the others boot the engine first
 * because they create scene objects. Expected numbers follow from the positions, sizes and scales
 * set just before them, so changing one of those inputs means working out the results again.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "utility/scene/audio_utility.h"
#include "utility/scene/box_area_2d_utility.h"
#include "utility/scene/layer_mask_utility.h"
#include "utility/scene/pointer_event_utility.h"
#include "utility/scene/transform_utility.h"

namespace Testing {
namespace {

using namespace Morvik::SceneUti;
using testing::ElementsAre;

TEST(LayerMaskUtility, AMaskListsItsLayersHighestFirst) {
    // 13 is 8 + 4 + 1, so bits 3, 2 and 0 are set; values and numbers list the same layers in the
    // same order.
    EXPECT_THAT(LayerMaskUtility::GetMemberLayerValues(13), ElementsAre(8, 4, 1));
    EXPECT_THAT(LayerMaskUtility::GetMemberLayerNumbers(13), ElementsAre(3, 2, 0));
    EXPECT_TRUE(LayerMaskUtility::HasLayer(13, 4));
    EXPECT_FALSE(LayerMaskUtility::HasLayer(13, 2)) << "a value, not a layer number";
    EXPECT_TRUE(LayerMaskUtility::GetMemberLayerValues(0).empty());
    EXPECT_TRUE(LayerMaskUtility::GetMemberLayerValues(-1).empty()) << "layer 31 makes the value negative";
    // Bit 30 is the highest whose value is still positive in a signed 32-bit int, so it is the top
    // layer these lists can show.
    EXPECT_THAT(LayerMaskUtility::GetMemberLayerNumbers(0x40000000), ElementsAre(30));
}

TEST(AudioUtility, AVolumeFactorIsWrittenAsItsLogarithmAndReadBack) {
    AudioMixer mixer;
    mixer.groups.push_back({"SFX", {}});
    // The volume is looked up by this parameter name, not by the group's name.
    mixer.groups.back().second.parameter = "SFXVolume";
    AudioUtility::SetFloatLog(mixer, "SFXVolume", 0.5f);
    // 20 * ln 0.5 is about -13.86, whereas a base 10 logarithm would give about -6.02.
    EXPECT_NEAR(*mixer.GetFloat("SFXVolume"), 20 * std::log(0.5f), 1e-4f) << "the natural logarithm";
    EXPECT_NEAR(AudioUtility::GetFloatExp(mixer, "SFXVolume"), 0.5f, 1e-5f);
    AudioUtility::SetFloatLog(mixer, "SFXVolume", 0.05f, 10);
    EXPECT_NEAR(AudioUtility::GetFloatExp(mixer, "SFXVolume", 10), 0.05f, 1e-5f);
    // An unknown parameter reads as factor 0. A stored 0 would read as 1 instead, because exp(0)
    // is 1.
    EXPECT_EQ(AudioUtility::GetFloatExp(mixer, "Missing"), 0);
}

class SceneHelpers : public EngineTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(SceneHelpers, ABoxReadsAsAFlatAreaAboutItsObject) {
    SceneObject& object = World::Get().CreateObject("Area");
    BoxCollider& box = object.AddBehaviour<BoxCollider>();
    box.SetSize({2, 4, 1});
    EXPECT_EQ(BoxArea2DUtility::GetRightPos(box), Vec2(1, 0));
    EXPECT_EQ(BoxArea2DUtility::GetTopPos(box), Vec2(0, 2));
    object.transform.SetPosition({10, 0, 0});
    object.transform.SetLocalScale({2, 0.5f, 1});
    // Size (2, 4) times scale (2, 0.5) is (4, 2). Half of that on either side of the centre (10,
    // 0) gives the corners (8, -1) and (12, 1).
    EXPECT_EQ(BoxArea2DUtility::GetScaledSize(box), Vec2(4, 2));
    EXPECT_EQ(BoxArea2DUtility::GetBottomLeftPos(box), Vec2(8, -1));
    EXPECT_EQ(BoxArea2DUtility::GetTopRightPos(box), Vec2(12, 1));
}

TEST_F(SceneHelpers, OneAxisEditsKeepTheOtherAxes) {
    SceneObject& parent = World::Get().CreateObject("Parent");
    parent.transform.SetPosition({0, 10, 0});
    Transform& child = World::Get().CreateObject("Child", &parent.transform).transform;
    child.SetLocalPosition({1, 2, 3});
    TransformUtility::SetPosY(child, 0);
    // SetPosY works in world space: under a parent at height 10, world height 0 is local -10.
    EXPECT_EQ(child.LocalPosition(), Vec3(1, -10, 3));
    TransformUtility::IncrementLocalPosX(child, 2);
    EXPECT_EQ(child.Position(), Vec3(3, 0, 3));
    TransformUtility::SetLocalEulerY(child, 30);
    TransformUtility::IncrementLocalEulerY(child, 15);
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(Vec3(0, 45, 0), 1e-3f));
}

TEST_F(SceneHelpers, Look2DTurnsTheRightAxisTowardThePoint) {
    EXPECT_NEAR(TransformUtility::GetAngle({0, 0}, {-1, 0}), 180, 1e-4f);
    Transform& arrow = World::Get().CreateObject("Arrow").transform;
    arrow.SetPosition({1, 1, 0});
    TransformUtility::Look2D(arrow, {1, 5});
    EXPECT_THAT(arrow.Right(), IsNear(Vec3(0, 1, 0), 1e-5f));
    // The point is straight up, at 90 degrees. The extra angle is subtracted, leaving 0 and the
    // right axis along x; adding it would give 180 and point the axis left.
    TransformUtility::Look2D(arrow, {1, 5}, 90);
    EXPECT_THAT(arrow.Right(), IsNear(Vec3(1, 0, 0), 1e-5f));
}

TEST_F(SceneHelpers, PointerEventsAreAddedInTheirFixedOrderToOneTrigger) {
    SceneObject& object = World::Get().CreateObject("Icon");
    Image& image = object.AddBehaviour<Image>();
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) { return [&heard, what] { heard.push_back(what); }; };
    PointerEventUtility::AddPointerEvent(image, hear("click"));
    // The empty second callback leaves the exit event without a listener, so OnPointerExit below
    // adds nothing to the list. The click from the earlier call must survive this one.
    PointerEventUtility::AddPointerEvents(image, hear("enter"), {}, hear("down"));
    PointerEventTrigger* trigger = object.GetBehaviour<PointerEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The two behaviours are the image and the trigger, so the second call has reused the trigger
    // that the first one added.
    EXPECT_EQ(object.Behaviours().size(), 2u) << "one trigger for both calls";
    trigger->OnPointerEnter();
    trigger->OnPointerExit();
    trigger->OnPointerDown();
    trigger->OnPointerClick();
    EXPECT_THAT(heard, ElementsAre("enter", "down", "click"));
}

}  // namespace
}  // namespace Testing
