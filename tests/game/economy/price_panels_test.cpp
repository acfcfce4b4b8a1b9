/*
 * Exercises price panels by raising bus events and reading back the labels, scales and alphas they
 * leave in the scene. SetUp writes the templates and starts a scene whose canvas root spawns
 * panels. Each test takes its panel from Spawn and passes that same reference to the later events.
 * Time passes in RunFor and Step, so animated values are read after one of them. A removed panel
 * can still be read, because the pool keeps it and hands out the same object on the next spawn.
 */
#include "game/economy/payment/price_panels.h"

#include "economy_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// A root on a screen canvas and a panel whose curves are straight lines, so that every step can be read off.
class PricePanels : public EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        Write("fonts/default.yaml", "file: /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        Write("templates/row.yaml", R"(
behaviours: [RectTransform, ResDotPoleCounter: {iconImage: Icon, countText: Count}]
children:
  - {name: Icon, behaviours: [RectTransform, Image]}
  - {name: Count, behaviours: [RectTransform, Label]})");
        // The beat curve climbs from 1 to 2 at its middle and falls back to 1, so a scale near 2
        // means halfway through a beat and exactly 1 means none is running. The other curves run
        // from 0 to 1, which makes 1 the fully shown state.
        Write("templates/panel.yaml", R"(
behaviours:
  - RectTransform
  - EntityComponent:
      - ResDotPoleComponent:
          titleText: Title
          counterTemplate: row
          counterParent: Rows
          mainCanvasGroup: Body
          poleCanvasGroup: Pole
          checkCanvasGroup: Check
          showScaleCurve: [[0, 0], [1, 1]]
          showOpacityCurve: [[0, 0], [1, 1]]
          idleDuration: 1
          poleIdleOpacityCurve: [[0, 0], [1, 1]]
          beatScaleCurve: [[0, 1], [0.5, 2], [1, 1]]
          checkScaleCurve: [[0, 0], [1, 1]]
          checkRotationCurve: [[0, 0], [1, 1]]
children:
  - {name: Title, behaviours: [RectTransform, Label]}
  - {name: Rows, behaviours: [RectTransform]}
  - {name: Body, behaviours: [RectTransform, CanvasGroup]}
  - {name: Pole, behaviours: [RectTransform, CanvasGroup]}
  - {name: Check, scale: 0, behaviours: [RectTransform, CanvasGroup]})");
        StartOn(R"(
- name: Panels
  behaviours:
    - Canvas
    - AutoInitializeEntityComponent
    - EntityComponent: [ResDotPoleUIComponent: {resDotPoleTemplate: panel}]
- {name: Anchor, position: [0, 2, 0]})");
    }

    ResDotPoleComponent& Spawn() {
        ResDotPoleComponent* panel = Bus().OnSpawnResDotPole();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    void Show(ResDotPoleComponent& panel, const std::string& title, std::vector<ResDotPoleCounterData> counters) {
        Bus().OnUpdateResDotPole(panel, ResDotPoleData(&Find("Anchor").transform, title, std::move(counters)));
    }

    // Reads the rows in child order, so a leftover, duplicate or misplaced row shows up in the
    // result. Each child must carry a ResDotPoleCounter, as the root of the row template does.
    static std::vector<std::string> Rows(const ResDotPoleComponent& panel) {
        std::vector<std::string> rows;
        const Transform& parent = panel.counterParent->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i)
            rows.push_back(parent.Child(i).Object().GetBehaviour<ResDotPoleCounter>()->countText->text);
        return rows;
    }

    static float Scale(const CanvasGroup* group) { return group->GetTransform().LocalScale().x; }
};

TEST_F(PricePanels, RowsFollowThePricesInOrderWithGroupedCountsAndOnlyAResetTakesThemAway) {
    ResDotPoleComponent& panel = Spawn();
    EXPECT_EQ(&panel.owner->transform->Parent()->Object(), &Find("Panels"));
    Show(panel, "", {{&Item("wood"), 200, 1500}, {&Item("stone"), 0, 2}});
    EXPECT_THAT(Rows(panel), testing::ElementsAre("200/1,500", "0/2"));
    EXPECT_FALSE(panel.titleText->Object().IsActiveSelf()) << "no title, no title object";

    // Stone already has the second row, so its new numbers replace "0/2" in place instead of
    // adding a third row.
    Show(panel, "Hut", {{&Item("stone"), 1, 2}});
    EXPECT_THAT(Rows(panel), testing::ElementsAre("200/1,500", "1/2")) << "a row missing from the data stays";
    EXPECT_TRUE(panel.titleText->Object().IsActiveSelf());
    EXPECT_EQ(panel.titleText->text, "Hut");
}

TEST_F(PricePanels, BeatsFasterThanABeatRestartItAndThePanelPulsesItsPoleOnceTheyPause) {
    ResDotPoleComponent& panel = Spawn();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(panel.mainCanvasGroup), 1) << "shown";
    EXPECT_FLOAT_EQ(panel.mainCanvasGroup->alpha, 1);
    // Taken with no frame between it and the first beat, since one more idle frame could change
    // the alpha that is compared exactly below.
    const float pole = panel.poleCanvasGroup->alpha;
    // The top is expected 0.1 seconds after a beat, which puts a whole beat at about 0.2 seconds.
    // Without a restart the second pass would read the end of the first beat, about 1 instead of
    // 2. On these straight slopes the tolerance of 0.2 allows about 0.02 seconds of timing error.
    for (int beat = 0; beat < 8; ++beat) {
        Bus().OnBeatResDotPole(panel);
        RunFor(0.1);
        EXPECT_NEAR(Scale(panel.mainCanvasGroup), 2, 0.2f) << "the top of a beat, again";
    }
    EXPECT_FLOAT_EQ(panel.poleCanvasGroup->alpha, pole) << "the pole rests while beating";
    // Long enough for the last beat to run out and for the pole's pulse to move its alpha away
    // from the stored value.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Scale(panel.mainCanvasGroup), 1);
    EXPECT_NE(panel.poleCanvasGroup->alpha, pole) << "idle again";

    Bus().OnHideResDotPole(panel);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Scale(panel.mainCanvasGroup), 0);
    EXPECT_FLOAT_EQ(panel.mainCanvasGroup->alpha, 0);
}

TEST_F(PricePanels, ACompletedPanelGoesBackToThePoolOnceAndComesBackWithoutItsCheckMarkOrRows) {
    ResDotPoleComponent& panel = Spawn();
    Show(panel, "", {{&Item("wood"), 3, 3}});
    int removed = 0;
    // The comparison is made before the addition, so only the removal of this panel's entity adds
    // 1.
    Bus().OnRemovedEntity.Add([&](Zentho::Entity& entity) { removed += &entity == panel.owner; });
    Bus().OnRemoveResDotPole_Completed(panel);
    RunFor(0.1);
    Bus().OnRemoveResDotPole_Completed(panel);
    RunFor(1);
    EXPECT_EQ(removed, 1) << "a second completion while one runs is ignored";
    EXPECT_FALSE(panel.owner->transform->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(panel.checkCanvasGroup), 1) << "the check mark popped";
    EXPECT_FLOAT_EQ(Scale(panel.mainCanvasGroup), 0);

    ResDotPoleComponent& again = Spawn();
    EXPECT_EQ(&again, &panel) << "taken from the pool";
    Step();
    EXPECT_FLOAT_EQ(Scale(again.checkCanvasGroup), 0);
    EXPECT_TRUE(again.counters.empty());
    EXPECT_TRUE(Rows(again).empty());
}

}  // namespace
}  // namespace Testing
