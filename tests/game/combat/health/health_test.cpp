/*
 * Drives health through bus events and reads the resulting fields, scene state and callback order
 * back. Scenes are built as YAML text: Thing() makes one entity, Landing() takes the joined text,
 * and StartGame() must run before a component can be looked up. Listeners append words to a shared
 * list called heard, so one comparison checks both which events fired and their order. Time moves
 * when RunFor() is called, which lets the immunity and resurrection tests place events at chosen
 * moments.
 */
#include "game/combat/health/health.h"

#include <climits>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/island_test.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A solid thing with a model, standing at the origin.
std::string Thing(const std::string& name, const std::string& components, const std::string& more = "") {
    // Single braces are filled in by fmt and doubled ones come out as literal YAML braces. The
    // third argument is glued straight onto the end of the BoxCollider line, so a caller adding a
    // behaviour must supply its own line break and the four spaces of indentation.
    return fmt::format(R"(
- name: {0}
  behaviours:
    - BoxCollider: {{size: [1, 1, 1]}}{2}
    - AutoInitializeEntityComponent
    - EntityComponent: [{1}]
  children: [{{name: Model}}])",
                       name, components, more);
}

// Gives the tests a typed lookup; the fields it exposes are read and, in the healing test, also
// overwritten directly.
class Health : public Testing::IslandTest {
protected:
    HealthComponent& HealthOf(std::string_view path) const { return ComponentAt<HealthComponent>(path); }
};

// One timeline of requests against one health, with the value it should end on.
struct ImmunityCase {
    enum Kind { Checked, Unchecked, ExtraImmunity };
    struct Request {
        // Because the delays are relative, 0.6, 0.3, 0.3 means requests at 0.6, 0.9 and 1.2 s.
        double after;  ///< Seconds after the one before, or after the start.
        Kind kind;
        int value;  ///< Damage, or extra seconds of immunity.
    };

    const char* name;
    std::vector<Request> requests;
    // Health left after the whole timeline, counted down from the default 100.
    int expected;
};

TEST_F(Health, DamageThatRespectsImmunityWaitsHalfASecondAfterTheSpawnAndTheLastAppliedDamage) {
    using enum ImmunityCase::Kind;
    // In the restart case the hits come at 0.6, 0.9 and 1.2 s. The last is 0.6 s after the first
    // but 0.3 s after the unchecked one, so it is refused and 80 remains. With 2 extra seconds the
    // wait adds up to 2.5 s: the hit 2.3 s after the request is refused, the one 2.6 s after it
    // lands, leaving 90.
    const std::vector<ImmunityCase> cases = {
        {"just spawned", {{0.2, Checked, 10}, {0.4, Checked, 10}}, 90},
        {"0.4 s apart", {{0.6, Checked, 10}, {0.4, Checked, 10}}, 90},
        {"0.6 s apart", {{0.6, Checked, 10}, {0.6, Checked, 10}}, 80},
        {"unchecked damage applies at once", {{0.6, Checked, 10}, {0.1, Unchecked, 10}}, 80},
        {"unchecked damage restarts the wait", {{0.6, Checked, 10}, {0.3, Unchecked, 10}, {0.3, Checked, 10}}, 80},
        {"a hit of 0 restarts the wait", {{0.6, Checked, 0}, {0.3, Checked, 10}}, 100},
        {"extra immunity", {{0.6, ExtraImmunity, 2}, {2.3, Checked, 10}, {0.3, Checked, 10}}, 90},
        {"extra immunity lets unchecked damage by", {{0.6, ExtraImmunity, 2}, {0.1, Unchecked, 10}}, 90},
    };
    std::string landing;
    // Entities are named T0, T1 and so on after the index of their case, which is how the loops
    // below find the health that belongs to a case.
    for (size_t i = 0; i < cases.size(); ++i) landing += Thing(fmt::format("T{}", i), "HealthComponent: {}");
    Landing(landing);
    StartGame();

    // Every case runs on its own health, side by side on one clock.
    std::vector<std::pair<double, size_t>> due;
    // Turns relative delays into absolute times by adding them up in at, and keeps the case index
    // beside each time.
    for (size_t i = 0; i < cases.size(); ++i) {
        double at = 0;
        for (size_t r = 0; r < cases[i].requests.size(); ++r) due.emplace_back(at += cases[i].requests[r].after, i);
    }
    // Pairs sort by time, then by case index. The delays within a case are all positive, so its
    // own requests keep their order, and the counter in next can pick the right one without
    // storing a request index here.
    std::ranges::sort(due);
    std::vector<size_t> next(cases.size(), 0);
    double now = 0;
    for (const auto& [at, i] : due) {
        // Advances by the gap since the previous request, not by the absolute time; passing at
        // itself would count the earlier seconds again.
        RunFor(at - now);
        now = at;
        HealthComponent& health = HealthOf(fmt::format("T{}", i));
        // The counter moves on as it is read, so the next entry of this case takes the following
        // request.
        const ImmunityCase::Request& request = cases[i].requests[next[i]++];
        if (request.kind == Checked) Bus().OnCheckImmunityThenApplyDamage(health, request.value);
        if (request.kind == Unchecked) Bus().OnPassImmunityThenApplyDamage(health, request.value);
        if (request.kind == ExtraImmunity) Bus().OnUpdateHealthImmunityTime(health, float(request.value));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(HealthOf(fmt::format("T{}", i)).currentHealth, cases[i].expected) << cases[i].name;
    }
}

TEST_F(Health, ALethalHitPlaysItsFeedbackThenKillsOnceAndRemovesTheEntity) {
    Landing(Thing("Crate", "HealthComponent: {model: Model, colliders: [.]}"));
    StartGame();
    HealthComponent& crate = HealthOf("Crate");
    // The two sound events sit on the bus, while OnDamaged and OnDied belong to this crate; all
    // four write to one list so that their relative order shows.
    Bus().OnPlaySFXHit.Add([&](Vec3) { heard.push_back("hit"); });
    Bus().OnPlaySFXLastHit.Add([&](Vec3) { heard.push_back("last hit"); });
    crate.OnDamaged.Add([&](int damage) { heard.push_back(fmt::format("damaged {}", damage)); });
    crate.OnDied.Add([&] { heard.push_back("died"); });

    // The crate has 100 health, so 150 is lethal, and the unchecked event is needed because the
    // game has just begun and a checked hit would still be refused. The two calls after it reach a
    // dead crate and must add nothing to the list.
    Bus().OnPassImmunityThenApplyDamage(crate, 150);
    Bus().OnApplyDamageUntilDie(crate);
    Bus().OnPassImmunityThenApplyDamage(crate, 1);
    // OnDamaged reports the 150 that was asked for, not the 100 that was there to lose.
    EXPECT_THAT(heard, ElementsAre("hit", "damaged 150", "last hit", "died"));
    EXPECT_EQ(crate.currentHealth, 0);
    EXPECT_FALSE(Find("Crate").IsActiveSelf()) << "back to the pool";
}

TEST_F(Health, EachKindOfEntityReactsToItsDeathInItsOwnWay) {
    // The kinds and templates are written before Landing(), whose scene refers to them by path
    // without the data folder or the extension, as in kinds/tree.
    Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree}");
    Write("data/enemies/imp.yaml", "{type: Enemy, id: imp, enemyTemplate: imp}");
    Write("templates/imp.yaml", "behaviours: [EntityComponent: [EnemyComponent]]");
    Landing(Thing("Tree", "HealthComponent: {}, ResObjComponent: {id: kinds/tree}") +
            Thing("Shrine",
                  "HealthComponent: {removeEntityWhenDied: false}, ResurrectorComponent: {}, "
                  "LocationComponent: {}") +
            Thing("Camp",
                  "HealthComponent: {}, EnemySpawnerComponent: {spawnProperties: [{enemyType: enemies/imp}]}, "
                  "PlayerEXPDropperComponent: {}"));
    StartGame();
    // Listeners for all the kinds stay attached through the whole test. A tree that also shook the
    // camera would therefore leave an extra word and fail the exact comparison.
    GameEvent& bus = Bus();
    bus.OnPlayCameraVFXShakeSmall.Add([&] { heard.push_back("shake"); });
    // The event hands over a callback that the listener has to run itself. The word is pushed
    // first so that it stands before anything the callback announces.
    bus.OnShowGameOverUI.Add([&](const Action& then) {
        heard.push_back("game over");
        then();
    });
    bus.OnReloadGame.Add([&] { heard.push_back("reload"); });
    bus.OnSetIntersceneIsDeadRecently.Add([&] { heard.push_back("dead recently"); });
    bus.OnAddPlayerDiedCount.Add([&] { heard.push_back("died count"); });
    bus.OnAnalytics_Event_PlayerDied.Add([&] { heard.push_back("reported"); });
    bus.OnDropResByHealth.Add([&](auto&, auto&, int damage) { heard.push_back(fmt::format("drop {}", damage)); });
    bus.OnStartCooldownResObjRegeneration.Add([&](auto&) { heard.push_back("regrow"); });
    bus.OnQuest_ResObjDied.Add([&](ResObjID* kind) { heard.push_back("quest " + kind->id); });
    bus.OnStartResurrecting.Add([&](auto&) { heard.push_back("resurrect"); });
    bus.OnDestroyLocationIcon.Add([&](auto&) { heard.push_back("icon off"); });
    bus.OnDeactivateEnemySpawner.Add([&](auto&) { heard.push_back("camp off"); });
    // The two texts are joined with a space, so the expected string fixes the full wording but not
    // what each part holds.
    bus.OnSpawnPopUpPanel_Success.Add([&](const PopUpParameter_Special& popUp) {
        EXPECT_EQ(popUp.TextColor, (Color{0.5f, 1, 0.5f, 1}));
        heard.push_back(popUp.UpperText + " " + popUp.Text);
    });
    bus.OnDropPlayerEXP.Add([&](auto&) { heard.push_back("exp"); });

    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"Tree", {"drop 150", "regrow", "quest tree"}},
        {"Shrine", {"resurrect", "icon off"}},
        {"Camp", {"camp off", "ENEMY CAMP DESTROYED", "exp"}},
        {"Player", {"shake", "game over", "reload", "dead recently", "died count", "reported"}},
    };
    // The list is emptied before each death, since the cases share one running game. The player
    // comes last, after the three entities of the landing, because that death announces a reload.
    for (const auto& [name, expected] : cases) {
        heard.clear();
        Bus().OnPassImmunityThenApplyDamage(HealthOf(name), 150);
        EXPECT_THAT(heard, ElementsAreArray(expected)) << name;
    }
}

TEST_F(Health, ADeadShellComesBackWholeWhenResurrectedAndGrowsBackIntoShape) {
    // With removeEntityWhenDied off, death leaves the entity in the scene and switches off just
    // the listed model and collider, so there is something to resurrect.
    Landing(Thing("Shrine", "HealthComponent: {removeEntityWhenDied: false, model: Model, colliders: [.]}"));
    StartGame();
    HealthComponent& shrine = HealthOf("Shrine");
    // Raises the maximum from 100 to 120, so the later check tells a refill to the current maximum
    // from one to the base value.
    Bus().OnSetUpgradedHealth(shrine, 20);
    Bus().OnApplyDamageUntilDie(shrine);
    EXPECT_TRUE(shrine.isDead);
    EXPECT_FALSE(Find("Shrine/Model").IsActiveSelf());
    EXPECT_FALSE(Find<BoxCollider>("Shrine").IsEnabled());

    shrine.OnResurrected.Add([&] { heard.push_back("resurrected"); });
    Bus().OnResurrect(shrine);
    // The second call finds the shrine alive and must be ignored; otherwise the list would hold
    // the word twice.
    Bus().OnResurrect(shrine);
    EXPECT_THAT(heard, ElementsAre("resurrected"));
    EXPECT_FALSE(shrine.isDead);
    EXPECT_EQ(shrine.currentHealth, 120);
    EXPECT_TRUE(Find("Shrine/Model").IsActiveSelf());
    EXPECT_TRUE(Find<BoxCollider>("Shrine").IsEnabled());
    // The model is already active at this point, so its zero scale is what hides it. Some 2.9 s
    // after the resurrection it has to be back at exactly full size.
    RunFor(0.5);
    EXPECT_EQ(Find("Shrine/Model").transform.LocalScale(), Vec3(0)) << "invisible through the wait";
    RunFor(2.4);
    EXPECT_EQ(Find("Shrine/Model").transform.LocalScale(), Vec3(1));
}

TEST_F(Health, HealingAndTheUpgradedMaximumStayWithinTheMaximumAndNeverOverflow) {
    struct Case {
        const char* name;
        int start;
        // Takes the bus and the health under test, so a case can send one event or several in a
        // row.
        std::function<void(GameEvent&, HealthComponent&)> change;
        int health;
        int max;
    };
    // An upgrade also refills: from 30, adding 20 gives 120 of 120, and returning to 0 gives 100
    // of 100. The INT_MAX cases guard the arithmetic, as 50 + INT_MAX does not fit an int and must
    // still end at 100, while a maximum of 100 + INT_MAX has to stop at INT_MAX.
    const std::vector<Case> cases = {
        {"heal 50 at 80", 80, [](auto& bus, auto& h) { bus.OnIncreaseHealth(h, 50); }, 100, 100},
        {"heal a full health", 100, [](auto& bus, auto& h) { bus.OnIncreaseHealth(h, 5); }, 100, 100},
        {"heal by the most there is", 50, [](auto& bus, auto& h) { bus.OnIncreaseHealth(h, INT_MAX); }, 100, 100},
        {"upgrade by 20", 30, [](auto& bus, auto& h) { bus.OnSetUpgradedHealth(h, 20); }, 120, 120},
        {"upgrade, then back to 0", 30,
         [](auto& bus, auto& h) {
             bus.OnSetUpgradedHealth(h, 20);
             bus.OnSetUpgradedHealth(h, 0);
         },
         100, 100},
        {"upgrade by the most there is", 30, [](auto& bus, auto& h) { bus.OnSetUpgradedHealth(h, INT_MAX); }, INT_MAX,
         INT_MAX},
        {"damage below the least there is", 30,
         [](auto& bus, auto& h) { bus.OnPassImmunityThenApplyDamage(h, INT_MAX); }, 0, 100},
    };
    Landing(Thing("Post", "HealthComponent: {}"));
    StartGame();
    HealthComponent& post = HealthOf("Post");
    for (const Case& c : cases) {
        // All cases reuse one entity, so what the previous one changed is undone by hand. An
        // upgrade of 20 left over would turn the expected maximum of 100 into 120.
        post.upgradedMaxHealth = 0;
        post.isDead = false;
        post.currentHealth = c.start;
        c.change(Bus(), post);
        EXPECT_EQ(post.currentHealth, c.health) << c.name;
        EXPECT_EQ(post.CurrentMaxHealth(), c.max) << c.name;
    }
    // Sets the fields directly to get a dead health that still has room to heal, so that isDead
    // alone can be what stops the 50.
    post.currentHealth = 10;
    post.isDead = true;
    Bus().OnIncreaseHealth(post, 50);
    EXPECT_EQ(post.currentHealth, 10) << "the dead are not healed";
}

TEST_F(Health, AnUndamageableHealthIsPushedByKnockbackButNotKilled) {
    // The extra text adds a Rigidbody to the same object, which the rigidbody path of a single dot
    // then refers to.
    Landing(Thing("Boss", "HealthComponent: {canInitiallyBeDamaged: false, rigidbody: .}",
                  "\n    - Rigidbody: {useGravity: false}"));
    StartGame();
    HealthComponent& boss = HealthOf("Boss");
    Bus().OnApplyDamageUntilDie(boss);
    // No frame runs between this push and the velocity check, so the force has to change the
    // velocity at once.
    Bus().OnApplyForceToHealth(boss, Vec3(0, 0, 5));
    EXPECT_FALSE(boss.isDead);
    EXPECT_EQ(boss.currentHealth, 100);
    EXPECT_GT(Find<Rigidbody>("Boss").Velocity().z, 0);

    // Repeating the same lethal call after the switch shows that the flag was what held it back
    // before.
    Bus().OnSetHealthCanBeDamaged(boss);
    Bus().OnApplyDamageUntilDie(boss);
    EXPECT_TRUE(boss.isDead);
}

}  // namespace
}  // namespace Kelvane
