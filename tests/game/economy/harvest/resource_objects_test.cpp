/*
 * Tests objects that drop pickups when damaged, drop a final set when they die and may come back
 * later. Each test composes its landing map from Tree, starts the game and then damages objects
 * through bus events. The drop query is answered by the fixture, which records each request and
 * creates no pickup, so the tests judge what was asked for and where. Time-based tests advance the
 * clock with RunFor and look at the state between the tries to come back.
 */
#include "game/economy/harvest/resource_objects.h"

#include "game/combat/health/health.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

using testing::Each;
using testing::ElementsAre;

// One recorded drop request: the template's asset name, where the pickup starts and where it is to
// land.
struct Dropped {
    std::string what;
    Vec3 start;
    Vec3 end;
};

/// Resource objects with the pickups they drop heard through a provider of the drop query.
class ResourceObjects : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        Write("templates/chip.yaml", "behaviours: [EntityComponent: []]");
        Write("templates/log.yaml", "behaviours: [EntityComponent: []]");
        Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree}");
        Write("data/kinds/rock.yaml", "{type: ResObjID, id: rock}");
    }

    /// A tree whose drops each pass their roll: chips for health lost, a log for its death.
    static std::string Tree(const std::string& name, const std::string& health, const std::string& resObj,
                            const std::string& at = "[0, 0, 0]",
                            const std::string& final = "[{dropTemplate: log, chance: 2}]") {
        // Doubled braces come out as single ones. The health text lands inside a flow mapping, so
        // it may be empty or hold keys parted by commas. The resObj text stands on a line of its
        // own in a block mapping, so a second key in it needs a line break and twelve spaces
        // before it.
        return fmt::format(R"(
- name: {}
  position: {}
  behaviours:
    - BoxCollider: {{size: [1, 2, 1]}}
    - AutoInitializeEntityComponent
    - EntityComponent:
        - HealthComponent: {{{}}}
        - ResObjComponent:
            id: kinds/tree
            resDropTemplates: [{{dropTemplate: chip, chance: 2}}]
            finalResDropTemplates: {}
            {}
  children:
    - {{name: Area, behaviours: [SphereCollider: {{radius: 3, isTrigger: true}}, ColliderTriggerProxy]}}
    - {{name: Regrow, position: [1, 0, 0]}})",
                           name, at, health, final, resObj);
    }

    void StartAndListen() {
        StartGame();
        // The query wants a pickup back; null tells the caller that none was made. The provider is
        // set after the start, so requests made while the game starts are not recorded.
        Bus().OnDropRes.Provide([this](const Template<EntityComponent>& what, Vec3 start, Vec3 end) {
            dropped.push_back({what.GetAsset()->assetName, start, end});
            return nullptr;
        });
    }

    size_t Count(const std::string& what) const { return std::ranges::count(dropped, what, &Dropped::what); }

    std::vector<Dropped> dropped;
};

// The chip counts are running totals within a case, since the record is cleared per case and not
// per hit.
TEST_F(ResourceObjects, AnObjectDropsItsShareOfPickupsForTheDamageItTookAndAFinalSetWhenItDies) {
    struct Case {
        const char* name;
        int maxHealth, maxDropCount, startHealth;
        std::vector<int> hits;
        std::vector<size_t> chipsAfterEachHit;
        size_t logs;
    };
    // With 100 health and 5 drops, a chip falls for every 20 health lost, and the remainder
    // carries over: hits of 15 give 0 chips at 15 lost and 1 at 30. With 3 health and 5 drops, or
    // with no drops asked for, no chip falls, yet the log still drops on death.
    const std::vector<Case> cases = {
        {"one hit of everything", 100, 5, 100, {100}, {5}, 1},
        {"hits of 10", 100, 5, 100, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}, 1},
        {"hits of 15", 100, 5, 100, {15, 15}, {0, 1}, 0},
        {"a hit larger than what is left", 100, 5, 30, {50}, {3}, 1},
        {"more drops than health", 3, 5, 3, {1, 2}, {0, 0}, 1},
        {"no drops asked for", 100, 0, 100, {60, 60}, {0, 0}, 1},
    };
    std::string landing;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Every case gets its own object, T0, T1 and so on, so no damage carries over from one
        // case to the next.
        landing += Tree(fmt::format("T{}", i), fmt::format("baseMaxHealth: {}", cases[i].maxHealth),
                        fmt::format("maxDropCount: {}", cases[i].maxDropCount));
    }
    Landing(landing);
    StartAndListen();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        dropped.clear();
        HealthComponent& health = ComponentAt<HealthComponent>(fmt::format("T{}", i));
        // The scene sets only the maximum, so the starting health is written here, before the
        // first hit.
        health.currentHealth = c.startHealth;
        for (size_t hit = 0; hit < c.hits.size(); ++hit) {
            Bus().OnPassImmunityThenApplyDamage(health, c.hits[hit]);
            EXPECT_EQ(Count("chip"), c.chipsAfterEachHit[hit]) << c.name << ", hit " << hit + 1;
        }
        EXPECT_EQ(Count("log"), c.logs) << c.name;
    }
}

TEST_F(ResourceObjects, PickupsStartAboveTheObjectAndLandOnARingInItsArcWhileItMayDrop) {
    Landing(Tree("Tree", "baseMaxHealth: 1000", "maxDropCount: 1000", "[10, 0, 4]") +
            Tree("Stump", "", "maxDropCount: 5", "[-10, 0, 4]"));
    StartAndListen();
    // With as many drops as health, each point lost is one chip, so 200 damage gives 200 samples
    // of the random landing spot.
    Bus().OnPassImmunityThenApplyDamage(ComponentAt<HealthComponent>("Tree"), 200);
    ASSERT_EQ(dropped.size(), 200u);
    for (const Dropped& drop : dropped) {
        EXPECT_EQ(drop.start, Vec3(10, 2, 4));
        EXPECT_FLOAT_EQ(drop.end.y, 0.33f);
        // The ring lies flat on the ground, so the offset's y is the world's z. The small margins
        // allow for float rounding.
        const Vec2 offset(drop.end.x - 10, drop.end.z - 4);
        EXPECT_THAT(glm::length(offset), testing::AllOf(testing::Ge(1.75f - 1e-4f), testing::Le(3.5f + 1e-4f)));
        // Where y is positive, the angle may be at most 45 degrees, which is 405 one turn on: an
        // offset of (3, 1) passes, (1, 3) does not.
        EXPECT_TRUE(offset.y <= 0 || offset.x >= offset.y - 1e-4f) << "between 225 and 405 degrees";
    }

    dropped.clear();
    Bus().OnSetFalseResObjCanDrop(ComponentAt<ResObjComponent>("Stump"));
    // 500 is well past the object's health, so this one hit would otherwise bring both the chips
    // and the log.
    Bus().OnPassImmunityThenApplyDamage(ComponentAt<HealthComponent>("Stump"), 500);
    EXPECT_TRUE(dropped.empty()) << "not even on its killing hit";
}

TEST_F(ResourceObjects, AModeOfOneDropsTheFirstEntryThatPassesAndAModeOfAllDropsEveryOne) {
    const std::string table =
        "[{dropTemplate: chip, chance: 2}, {dropTemplate: chip, chance: 2}, "
        "{dropTemplate: log, chance: 2}]";
    // "One" leaves finalDropMode unset and so checks the default as well. In "Never" each chance
    // is 0, so the search for a first passing entry runs to the end and finds none.
    Landing(Tree("One", "", "", "[0, 0, 0]", table) + Tree("All", "", "finalDropMode: All", "[0, 0, 0]", table) +
            Tree("Never", "", "", "[0, 0, 0]", "[{dropTemplate: log, chance: 0}, {dropTemplate: log, chance: 0}]"));
    StartAndListen();
    const std::vector<std::pair<const char*, size_t>> cases = {{"One", 1}, {"All", 3}, {"Never", 0}};
    for (const auto& [name, expected] : cases) {
        dropped.clear();
        // Turns off the chips for lost health, so that only the final table is counted.
        ComponentAt<ResObjComponent>(name).maxDropCount = 0;
        Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>(name));
        EXPECT_EQ(dropped.size(), expected) << name;
    }
}

TEST_F(ResourceObjects, ADeadObjectComesBackAfterItsCooldownOnceThePlayerHasLeftItsArea) {
    // Objects that are removed on death could not come back, so both are kept. Only the first has
    // an area to watch and a place to regrow.
    Landing(Tree("Tree", "removeEntityWhenDied: false", "regenerateCollider: Area\n            regeneratePos: Regrow") +
            Tree("Treasury", "removeEntityWhenDied: false", "canRegenerate: false", "[20, 0, 0]"));
    StartAndListen();
    HealthComponent& tree = ComponentAt<HealthComponent>("Tree");
    // One unit from the tree's centre, inside its area of radius 3.
    Find("Player").transform.SetPosition(Vec3(0, 0, 1));
    Bus().OnApplyDamageUntilDie(tree);
    Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>("Treasury"));
    // Past the cooldown of 3 seconds and the next try at 4, so only the player's presence holds
    // the tree back.
    RunFor(4.5);
    EXPECT_TRUE(tree.isDead) << "the player stands in its area";

    Find("Player").transform.SetPosition(Vec3(0, 0, -30));
    // Tries come a second apart, so 1.1 seconds is sure to contain one.
    RunFor(1.1);
    EXPECT_FALSE(tree.isDead);
    EXPECT_EQ(tree.currentHealth, 100);
    EXPECT_TRUE(ComponentAt<ResObjComponent>("Tree").canDrop);
    // Regrow is a child one unit along x from a tree at the origin, and the tree has moved to
    // where it stood.
    EXPECT_EQ(Find("Tree").transform.Position(), Vec3(1, 0, 0));

    HealthComponent& treasury = ComponentAt<HealthComponent>("Treasury");
    EXPECT_TRUE(treasury.isDead) << "never on its own";
    // The forced event works even though canRegenerate is false.
    Bus().OnForceRegenerateResObj(ComponentAt<ResObjComponent>("Treasury"));
    EXPECT_FALSE(treasury.isDead);
}

// A standing object tries to come back once a second from its spawn on, and comes to nothing while it may drop; its
// drops switched off, it comes back at its next try. Objects that wait share their countdowns while they cannot
// come back, and each keeps its own rhythm all the same.
TEST_F(ResourceObjects, AnObjectWhoseDropsAreSwitchedOffComesBackAtTheNextOfItsTriesFromItsSpawn) {
    Landing(Tree("Early", "removeEntityWhenDied: false", "", "[0, 0, 0]") +
            Tree("Twin", "removeEntityWhenDied: false", "", "[5, 0, 0]") +
            Tree("Late", "removeEntityWhenDied: false", "regenerateCooldownDuration: 3.5", "[10, 0, 0]"));
    StartAndListen();
    // Early and Twin try at 3, 4, 5 and 6 seconds from their spawn, Late half a second after them.
    RunFor(5.2);
    // At 5.2 seconds the next tries are due at 5.5 for Late and at 6 for Early and Twin. The check
    // at 5.7 falls between the two, and the one at 6.2 after both.
    for (const char* name : {"Early", "Twin", "Late"})
        Bus().OnSetFalseResObjCanDrop(ComponentAt<ResObjComponent>(name));
    RunFor(0.5);
    EXPECT_FALSE(ComponentAt<ResObjComponent>("Early").canDrop);
    EXPECT_FALSE(ComponentAt<ResObjComponent>("Twin").canDrop);
    EXPECT_TRUE(ComponentAt<ResObjComponent>("Late").canDrop);
    RunFor(0.5);
    EXPECT_TRUE(ComponentAt<ResObjComponent>("Early").canDrop);
    EXPECT_TRUE(ComponentAt<ResObjComponent>("Twin").canDrop);
}

TEST_F(ResourceObjects, TheNearestObjectOfTheAskedKindsMatchesTheAskedHealthState) {
    // Healthless is nearest but has no health component, so it matches only when health is
    // ignored. Rock, at 0.5, is nearer than both trees and must be passed over for its kind.
    Landing(Tree("Near", "removeEntityWhenDied: false", "", "[1, 0, 0]") + Tree("Far", "", "", "[5, 0, 0]") + R"(
- name: Healthless
  position: [0, 0, 0]
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [ResObjComponent: {id: kinds/tree}]]
- name: Rock
  position: [0, 0, 0.5]
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [ResObjComponent: {id: kinds/rock}]])");
    StartAndListen();
    auto* tree = &Asset<ResObjID>("kinds/tree");
    // With Near dead, the nearest living tree is Far, at 5.
    Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>("Near"));
    using enum GetResObjParameters::HealthComponentState;
    const std::vector<std::pair<GetResObjParameters::HealthComponentState, const char*>> cases = {
        {Ignore, "Healthless"}, {Alive, "Far"}, {Dead, "Near"}};
    for (const auto& [state, expected] : cases) {
        ResObjComponent* nearest = Bus().GetNearestResObj(GetResObjParameters(Vec3(0), {tree}, state));
        ASSERT_NE(nearest, nullptr) << expected;
        EXPECT_EQ(nearest->owner->sceneObject->name, expected);
    }
    // An empty list of kinds matches nothing; it does not mean every kind.
    EXPECT_EQ(Bus().GetNearestResObj(GetResObjParameters(Vec3(0), {}, Ignore)), nullptr);
}

}  // namespace
}  // namespace Kelvane
