/*
 * Follows a health bar from the first damage to its return to the pool, and checks the game over
 * panel and a staged low health besides. SetUp supplies the objects that show bars and the panel,
 * a bar template with simple linear curves, and a goblin with an anchor above its head. Tests
 * change health through the bus and then read the positions, scales and active state of the bar's
 * parts. The bar hangs on the health through healthBar, which is let go while the bar itself is
 * still on screen.
 */
#include "game/combat/health/health_bar.h"

#include "engine/ui/world_sprite_renderer.h"
#include "game/combat/health/health.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

class HealthBars : public Testing::IslandTest {
protected:
    void SetUp() override {
        // Set before the base SetUp runs. The panel starts inactive, so finding it active later
        // proves that it was shown.
        moreBaseObjects = R"(
- name: HealthUI
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthUIComponent: {healthBarTemplate: bar}]
- name: GameOver
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [GameOverUIShowerComponent: {gameOverUI: Panel}]
  children: [{name: Panel, active: false}]
)";
        IslandTest::SetUp();
        Write("sprites/fill.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="2"/>)");
        // Both fills are 2 wide, so a fill's shift to the left is the lost share of health times
        // 2, which the checks below rely on.
        Write("templates/bar.yaml", R"(
behaviours:
  - EntityComponent:
      - HealthBarComponent:
          fillParent: Fills
          fillBar: Fills/Fill
          fillBarDelayed: Fills/Trail
          # Whole before its end, which a step never shows.
          showAnimationCurve: {linear: [[0, 0], [0.5, 1], [1, 1]]}
          koParent: KO
          koScaleCurve: {linear: [[0, 0], [0.2, 1.2], [1, 1]]}
children:
  - name: Fills
    children:
      - {name: Fill, behaviours: [WorldSpriteRenderer: {sprite: fill, size: [2, 0.5]}]}
      - {name: Trail, behaviours: [WorldSpriteRenderer: {sprite: fill, size: [2, 0.5]}]}
  - name: KO
)");
        Landing(R"(
- name: Goblin
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {healthBarPos: Top}]
  children: [{name: Top, position: [0, 2, 0]}]
)");
    }

    HealthComponent& Goblin() const { return ComponentAt<HealthComponent>("Goblin"); }
};

TEST_F(HealthBars, ABarFollowsItsAnchorAndItsTrailingFillEasesTowardTheFill) {
    StartGame();
    // Losing 75 of 100 moves the fill left by 0.75 * 2 = 1.5.
    Bus().OnPassImmunityThenApplyDamage(Goblin(), 75);
    ASSERT_TRUE(Goblin().healthBar);
    HealthBarComponent& bar = *Goblin().healthBar;
    Transform& fill = bar.fillBar->GetTransform();
    Transform& trail = bar.fillBarDelayed->GetTransform();
    EXPECT_FLOAT_EQ(fill.LocalPosition().x, -0.75f * 2);

    // One long step of 0.1 s takes the trail 0.3 of the way from 0 to its resting place at -1.55,
    // to about -0.465.
    Step(1, 0.1);
    EXPECT_NEAR(trail.LocalPosition().x, 0.3f * (-1.5f - 0.05f), 1e-4f);
    RunFor(4);
    EXPECT_NEAR(trail.LocalPosition().x, -1.55f, 1e-4f) << "it comes to rest a little left of the fill";

    Find("Goblin").transform.SetPosition(Vec3(3, 0, 1));
    Step();
    // The anchor sits 2 above the goblin, so (3, 0, 1) puts the bar at (3, 2, 1) within one step.
    EXPECT_THAT(bar.owner->transform->Position(), Testing::IsNear(Vec3(3, 2, 1), 1e-4f));
    EXPECT_FLOAT_EQ(bar.fillParent->LocalScale().x, 1) << "shown";
}

TEST_F(HealthBars, AKnockedOutBarGoesBackToThePoolLaterThanOneHiddenSilently) {
    StartGame();
    HealthComponent& goblin = Goblin();
    Bus().OnPassImmunityThenApplyDamage(goblin, 50);
    // Taken now, because the goblin's own link is emptied as soon as it is healed, while the bar
    // is still hiding.
    HealthBarComponent& silent = *goblin.healthBar;
    Bus().OnIncreaseHealth(goblin, 50);
    EXPECT_FALSE(goblin.healthBar) << "a full health lets its bar go";
    // The checks at 0.12 s and 0.18 s enclose the time a silent bar takes to hide.
    RunFor(0.12);
    EXPECT_TRUE(silent.owner->sceneObject->IsActiveSelf());
    RunFor(0.06);
    EXPECT_FALSE(silent.owner->sceneObject->IsActiveSelf());

    Bus().OnPassImmunityThenApplyDamage(goblin, 50);
    HealthBarComponent& knockedOut = *goblin.healthBar;
    EXPECT_EQ(&knockedOut, &silent) << "the pool hands the same bar out again";
    // Takes the last 50, so this bar is knocked out instead of hidden silently.
    Bus().OnPassImmunityThenApplyDamage(goblin, 50);
    // At 1.4 s the bar is still there and at 1.55 s it is gone, against less than 0.18 s for the
    // silent one.
    RunFor(0.15 + 1.25);
    EXPECT_TRUE(knockedOut.owner->sceneObject->IsActiveSelf());
    EXPECT_GT(knockedOut.koParent->LocalScale().x, 0) << "still knocking out";
    RunFor(0.15);
    EXPECT_FALSE(knockedOut.owner->sceneObject->IsActiveSelf());
}

TEST_F(HealthBars, ThePlayersDeathShowsThePanelAndReloadsHalfASecondLater) {
    StartGame();
    int reloads = 0;
    Bus().OnReloadGame.Add([&] { ++reloads; });
    Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>("Player"));
    // Checked before any time runs: the panel appears with the death itself, and only the reload
    // waits.
    EXPECT_TRUE(Find("GameOver/Panel").IsActiveSelf());
    RunFor(0.45);
    EXPECT_EQ(reloads, 0);
    RunFor(0.1);
    EXPECT_EQ(reloads, 1);
}

TEST_F(HealthBars, AStagedHealthIsForcedLowWithoutDyingAndShowsItsBar) {
    // The anchor is kept so that the bar has a place to show; the new behaviour asks for a health
    // of 0.
    Landing(R"(
- name: Goblin
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {healthBarPos: Top}]
    - Ads_ForceHealthToOne: {currentHealth: 0}
  children: [{name: Top, position: [0, 2, 0]}]
)");
    StartGame();
    // Still untouched at 1.4 s and changed by 1.6 s, so the forcing comes between the two.
    RunFor(1.4);
    EXPECT_EQ(Goblin().currentHealth, 100);
    RunFor(0.2);
    EXPECT_EQ(Goblin().currentHealth, 0);
    EXPECT_FALSE(Goblin().isDead);
    ASSERT_TRUE(Goblin().healthBar);
    // At 0 health the fill has moved by its full width of 2.
    EXPECT_FLOAT_EQ(Goblin().healthBar->fillBar->GetTransform().LocalPosition().x, -2) << "empty";
}

}  // namespace
}  // namespace Kelvane
