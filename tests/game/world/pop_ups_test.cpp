// Pop-ups: each kind spawns its panel under the canvas, special ones at most one each 0.1 s, and every panel rises,
// fades and scales along its curves before it goes back to the pool.
#include "game/world/interface/pop_ups.h"

#include "engine/device/device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/framework_test.h"
#include "framework/systems/pool.h"
#include "game/game_types.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Fixture with one canvas and two panel templates, plain and special. The systems are built before
// the canvas entity is announced to them, and the tests then ask for pop-ups over the bus.
class PopUps : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        // The two templates differ in their component and in the upper text, which the special one
        // alone has. Their curves are straight lines from 0 to 1, so the expected values can be
        // worked out by hand: opacity falls from 1 to 0, scale grows from 1 to 2 and the rise goes
        // from 0 to 1.
        for (const char* kind : {"plain", "special"}) {
            Write(fmt::format("templates/{}.yaml", kind),
                  fmt::format(R"(
behaviours:
  - RectTransform: {{size: 200}}
  - CanvasGroup
  - EntityComponent:
      - {}:
          titleText: Title
          canvasGroup: .
          animationOpacityCurve: {{linear: [[0, 1], [1, 0]]}}
          animationScaleCurve: {{linear: [[0, 1], [1, 2]]}}
          animationIncrementPosYCurve: {{linear: [[0, 0], [1, 1]]}}
          {}
children:
  - {{name: Title, behaviours: [RectTransform, Label]}}
  - {{name: Upper, behaviours: [RectTransform, Label]}}
)",
                              kind == std::string("plain") ? "PopUpPanelComponent" : "PopUpPanelComponent_Special",
                              kind == std::string("plain") ? "" : "upperText: Upper"));
        }
        Build<PoolSystem, PopUpUISystem, PopUpPanelSystem>();
        Spawn(R"(
- name: PopUps
  behaviours:
    - Canvas
    - EntityComponent:
        - PopUpUIComponent:
            {panelTemplate: plain, panelTemplate_Calm: plain, panelTemplate_Special: special,
             panelTemplate_Message: special, panelTemplate_Success: special}
  children: [{name: Leftover}]
)");
        Bus().OnSpawnedEntity(Find<EntityComponent>("PopUps").ToEntity());
        Step(10);  // past the first 0.1 s, which takes no special pop-up
    }
    /// The panels on the canvas that are still showing.
    std::vector<PopUpPanelComponent*> Showing() const {
        // Plain panels are listed first and special ones after them, so the last element is a
        // special panel whenever one is showing. The cast in the first test depends on this order.
        std::vector<PopUpPanelComponent*> showing;
        master->entityManager->Foreach<PopUpPanelComponentGroup>([&](auto& group) {
            if (group.data1->isShow) showing.push_back(group.data1);
        });
        // Special panels belong to a group of their own and are not met by the query above, so
        // both are needed for a full count.
        master->entityManager->Foreach<PopUpPanelComponentGroup_Special>([&](auto& group) {
            if (group.data1->isShow) showing.push_back(group.data1);
        });
        return showing;
    }
    static PopUpParameter_Special Special(const std::string& text) {
        return {nullptr, text, WHITE, Vec2(0, 100), "NEW ITEM"};
    }
};

TEST_F(PopUps, EachKindShowsAPanelAndSpecialOnesComeAtMostOnceEachTenthOfASecond) {
    // All five requests fall in the same frame and all five show. Message and Success use the
    // special template too, yet they do not use up the 0.1 s allowance of the Special request that
    // follows.
    Bus().OnSpawnPopUpPanel({nullptr, "+1", WHITE, Vec2(0)});
    Bus().OnSpawnPopUpPanel_Calm({nullptr, "No ammunition", WHITE, Vec2(0)});
    Bus().OnSpawnPopUpPanel_Message(Special("Ouch"));
    Bus().OnSpawnPopUpPanel_Success(Special("Camp destroyed"));
    Bus().OnSpawnPopUpPanel_Special(Special("Wood"));
    EXPECT_EQ(Showing().size(), 5u);
    Step(3);  // 0.05 s
    // Stone comes 0.05 s after Wood and is dropped, not put off: when Coin is taken at 0.1 s the
    // count rises by one, from 5 to 6.
    Bus().OnSpawnPopUpPanel_Special(Special("Stone"));
    EXPECT_EQ(Showing().size(), 5u);
    Step(3);
    Bus().OnSpawnPopUpPanel_Special(Special("Coin"));
    ASSERT_EQ(Showing().size(), 6u);
    auto& coin = static_cast<PopUpPanelComponent_Special&>(*Showing().back());
    EXPECT_EQ(coin.titleText->text, "Coin");
    EXPECT_EQ(coin.upperText->text, "NEW ITEM");
    EXPECT_EQ(&coin.owner->transform->Parent()->Object(), &Find("PopUps"));
}

TEST_F(PopUps, APanelRisesAlongItsCurvesAndGoesBackToThePoolOnTheFrameItsTimeIsUp) {
    Bus().OnSpawnPopUpPanel_Calm({nullptr, "No ammunition", WHITE, Vec2(10, 20)});
    PopUpPanelComponent& panel = *Showing().front();
    // The system is updated by hand in steps of 0.5 s. Three of them make 1.5 s, still short of
    // the panel's 1.66 s, with an alpha of about 0.096 left.
    for (int frame = 1; frame <= 3; ++frame) {
        System<PopUpPanelSystem>().OnUpdate(0.5f);
        EXPECT_TRUE(panel.isShow) << frame;
    }
    EXPECT_NEAR(panel.canvasGroup->alpha, 1 - 1.5f / 1.66f, 1e-4f);
    // The fourth step reaches 2 s and overshoots, but the curves are read at their end and not
    // beyond: y is 20 + 32 = 52, scale 2 and alpha 0. The panel can still be read afterwards,
    // since it is switched off and kept.
    System<PopUpPanelSystem>().OnUpdate(0.5f);
    EXPECT_FALSE(panel.isShow);
    EXPECT_FALSE(panel.owner->sceneObject->IsActiveSelf());
    EXPECT_THAT(panel.owner->transform->LocalPosition(), IsNear(Vec3(10, 52, 0), 1e-4f)) << "32 units up, at 1";
    EXPECT_FLOAT_EQ(panel.owner->transform->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(panel.canvasGroup->alpha, 0);
}

TEST_F(PopUps, AnItemPopUpStandsWhereItsScreenPointIsAtEveryWindowSize) {
    for (const Vec2& window : {Vec2(540, 960), Vec2(1080, 1920), Vec2(720, 1560)}) {
        Device::Get().screenSize = window;
        // The canvas gets a frame to take on the new window size before a panel is placed on it.
        Step();
        Bus().OnSpawnPopUpPanel({nullptr, "+1", WHITE, Vec2(100, -50)});
        // Panels from earlier sizes are still showing after a single frame, so this counts on the
        // newest plain panel being listed last.
        const Transform& panel = *Showing().back()->owner->transform;
        const Vec3 pixels = panel.Position() - panel.Parent()->Position();
        EXPECT_THAT(Vec2(pixels), IsNear(Vec2(100, -50), 0.01f)) << window.x;
    }
}

}  // namespace
}  // namespace Testing
