/*
 * Tests a sign that opens a panel when the player enters its trigger and closes it when they
 * leave, and the bus events that show, hide, activate and deactivate it. StartWith builds the
 * scene, and Sign looks up the trigger's component, whose currentDotPole refers to the open panel
 * and is empty otherwise. Walking moves the player between the inside of the sphere, at z 2, and z
 * -20, well beyond its radius of 5.
 */
#include "game/economy/payment/signs.h"

#include "economy_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A sign root and a sign trigger 5 units wide at the origin, with straight show curves.
class Signs : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        // The icon sits inside Frame, and the tests look at whether Frame is active, since a sign
        // without an icon hides the frame along with it.
        Write("templates/sign.yaml", R"(
behaviours:
  - RectTransform
  - EntityComponent:
      - StaticDotPoleComponent:
          mainCanvasGroup: Body
          poleCanvasGroup: Pole
          text: Body/Text
          iconImage: Body/Frame/Icon
          showScaleCurve: [[0, 0], [1, 1]]
          showOpacityCurve: [[0, 0], [1, 1]]
          poleIdleOpacityCurve: [[0, 0], [1, 1]]
children:
  - name: Body
    behaviours: [RectTransform, CanvasGroup]
    children:
      - {name: Text, behaviours: [RectTransform, Label]}
      - {name: Frame, behaviours: [RectTransform], children: [{name: Icon, behaviours: [RectTransform, Image]}]}
  - {name: Pole, behaviours: [RectTransform, CanvasGroup]})");
    }

    // The icon key is written only when an icon is given, so the default leaves the sign without
    // one.
    void StartWith(bool active, const std::string& icon = "") {
        StartOn(fmt::format(R"(
- name: Signs
  behaviours: [Canvas, AutoInitializeEntityComponent, EntityComponent: [StaticDotPoleUIComponent: {{defaultDotPoleTemplate: sign}}]]
- name: Gate
  behaviours:
    - SphereCollider: {{radius: 5, isTrigger: true}}
    - ColliderTriggerProxy
    - AutoInitializeEntityComponent
    - EntityComponent:
        - StaticDotPoleShowerComponent: {{isInitiallyActive: {}, text: Needs the rope, colliderProxy: ., showPos: . {}}})",
                            active, icon.empty() ? "" : ", icon: " + icon));
    }

    StaticDotPoleShowerComponent& Sign() const {
        return *Find("Gate").GetBehaviour<EntityComponent>()->owner->GetComponent<StaticDotPoleShowerComponent>();
    }
};

TEST_F(Signs, AnActiveSignOpensItsPanelForThePlayerWhoWalksInAndFadesItOutWhenTheyLeave) {
    StartWith(true);
    WalkTo(Vec3(0, 0, 2));
    // Kept as a plain pointer because the sign lets go of its panel when the player leaves, while
    // the fade is checked on that panel afterwards.
    StaticDotPoleComponent* panel = Sign().currentDotPole;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text->text, "Needs the rope");
    EXPECT_FALSE(panel->iconImage->Object().Parent()->IsActiveSelf());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->mainCanvasGroup->GetTransform().LocalScale().x, 1);

    WalkTo(Vec3(0, 0, -20));
    EXPECT_EQ(Sign().currentDotPole.Get(), nullptr);
    RunFor(0.5);
    EXPECT_FALSE(panel->owner->sceneObject->IsActiveSelf());
    EXPECT_FLOAT_EQ(panel->mainCanvasGroup->alpha, 0);
}

TEST_F(Signs, AnInactiveSignNoticesNobodyAndDeactivationLeavesAnOpenPanelOpen) {
    StartWith(false, "dot");
    WalkTo(Vec3(0, 0, 2));
    EXPECT_EQ(Sign().currentDotPole.Get(), nullptr);
    // An inactive sign refuses the explicit event too, not just the player in its trigger.
    Bus().OnStaticDotPoleShowerShow(Sign());
    EXPECT_EQ(Sign().currentDotPole.Get(), nullptr);

    Bus().OnActivateStaticDotPoleShower(Sign());
    Bus().OnStaticDotPoleShowerShow(Sign());  // shown from afar
    ASSERT_NE(Sign().currentDotPole.Get(), nullptr);
    EXPECT_TRUE(Sign().currentDotPole->iconImage->Object().Parent()->IsActiveSelf());
    // Deactivation only stops new openings. The panel stays until the hide event, which must
    // therefore still work on an inactive sign.
    Bus().OnDeactivateStaticDotPoleShower(Sign());
    EXPECT_NE(Sign().currentDotPole.Get(), nullptr);
    Bus().OnStaticDotPoleShowerHide(Sign());
    EXPECT_EQ(Sign().currentDotPole.Get(), nullptr);
}

}  // namespace
}  // namespace Testing
