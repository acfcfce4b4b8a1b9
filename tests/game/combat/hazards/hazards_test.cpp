/*
 * Moves the player and a crate by hand onto plates and into holes, and reads the outcome from
 * health, a lamp and the index of the last opened wall. SetUp lays out one scene that most tests
 * share; the boulder test writes its own, because it needs ground and a free path. Scenes are
 * written before StartGame, and objects are moved after it. Put carries out the moves and steps
 * the simulation, so that triggers have reported by the time a test looks.
 */
#include "engine/physics/rigidbody.h"
#include "game/combat/hazards/boulder.h"
#include "game/combat/hazards/hole_piler.h"
#include "game/combat/hazards/pressure_plates.h"
#include "game/combat/health/health.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

/// Plates and holes on the ground, and a crate with a health of its own to press them with.
class Hazards : public Testing::IslandTest {
protected:
    void SetUp() override {
        // A kinematic body is not pulled by gravity, so the player stays where Put places it. The
        // text is set before the base SetUp runs.
        morePlayerBehaviours = "    - Rigidbody: {isKinematic: true}";
        IslandTest::SetUp();
        // The four stations stand ten units apart along x and the crate waits at z = 20, outside
        // them all, so nothing is pressed until a test moves something.
        Landing(R"(
- name: Spikes
  position: [0, 0, 0]
  behaviours: [BoxCollider: {size: [2, 0.4, 2], isTrigger: true}, DuObj_PlateSpiky: {plate: Plate, spikes: Spikes,
               spikesAnimationCurve: [[0, 0], [0.2, 1], [0.8, 1], [1, 0]]}]
  children: [{name: Plate}, {name: Spikes, position: [0, -3, 0]}]
- name: Switch
  position: [10, 0, 0]
  behaviours:
    - BoxCollider: {size: [2, 0.4, 2], isTrigger: true}
    - DuObj_PlateTrigger: {triggerMode: Exit, plate: Plate, onTriggered: [{target: /Lamp, call: SceneObject.SetActive, value: false}]}
  children: [{name: Plate}]
- {name: Lamp}
- name: Hole
  position: [20, 0, 0]
  behaviours: [BoxCollider: {size: [2, 2, 2], isTrigger: true}, DuObj_HolePiler: {piler: [/Crate], walls: [/W0, /W1, /W2]}]
- {name: W0}
- {name: W1}
- {name: W2}
- name: Pit
  position: [30, 0, 0]
  behaviours: [BoxCollider: {size: [2, 2, 2], isTrigger: true}, DuObj_HolePiler: {piler: [/Crate]}]
- name: Crate
  position: [0, 0, 20]
  behaviours:
    - BoxCollider: {size: [0.5, 0.5, 0.5]}
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {colliders: [.]}]
- {name: Rope}
)");
    }

    void Put(std::string_view path, Vec3 at) {
        // Sets the position directly, so nothing between the old place and the new one is touched.
        Find(path).transform.SetPosition(at);
        Step(2);
    }
    HealthComponent& HealthOf(std::string_view path) const { return ComponentAt<HealthComponent>(path); }
};

TEST_F(Hazards, ASpikyPlateHitsWhoStaysOnItOncePerPressWithoutImmunity) {
    StartGame();
    HealthComponent& player = HealthOf("Player");
    // On and off again with two steps each, at 60 steps a second about 0.03 s on the plate. The
    // wait that follows shows that no hit arrives late.
    Put("Player", Vec3(0, 0, 0));
    Put("Player", Vec3(0, 0, -30));
    RunFor(0.3);
    EXPECT_EQ(player.currentHealth, 100) << "off again within 0.1 s";

    // A hit takes 33, so health goes from 100 to 67 and, after the second press, to 34.
    Put("Player", Vec3(0, 0, 0));
    RunFor(2);
    EXPECT_EQ(player.currentHealth, 67) << "one hit, however long it stays";
    EXPECT_NEAR(Find("Spikes/Plate").transform.LocalPosition().y, -0.15f, 1e-4f);
    Put("Player", Vec3(0, 0, -30));
    Put("Player", Vec3(0, 0, 0));
    // Longer than the 0.1 s before the hit, so the second one has landed.
    RunFor(0.2);
    EXPECT_EQ(player.currentHealth, 34) << "pressed again, hit again";
}

TEST_F(Hazards, APresserThatDiesIsGrabbedOrIsDestroyedCountsAsHavingLeft) {
    StartGame();
    SceneObject& crate = Find("Crate");
    Entity& entity = EntityAt("Crate");
    struct Case {
        const char* name;
        std::function<void()> gone;
    };
    // In none of these does the crate move off the plate by itself. Destruction has to stay last,
    // since the crate cannot be used again after it.
    const std::vector<Case> cases = {
        {"dies", [&] { Bus().OnApplyDamageUntilDie(HealthOf("Crate")); }},
        {"is grabbed", [&] { crate.transform.SetParent(&Find("Rope").transform); }},
        {"is destroyed", [&] { crate.Destroy(); }},
    };
    auto& plate = Find<DuObj_PlateTrigger>("Switch");
    for (const Case& c : cases) {
        // Undoes what the case before left behind: a grabbed crate still hangs under Rope, a dead
        // one is out of play, and the plate's firing has switched Lamp off.
        crate.transform.SetParent(nullptr);
        crate.SetActive(true);
        Bus().OnSpawnedEntity(entity);
        Find("Lamp").SetActive(true);
        Put("Crate", Vec3(10, 0, 0));
        ASSERT_TRUE(plate.isPressed) << c.name;
        c.gone();
        Step(2);
        EXPECT_FALSE(plate.isPressed) << c.name;
        EXPECT_FALSE(Find("Lamp").IsActiveSelf()) << c.name << ": an exit plate fires";
        // Compares addresses, which works because c refers to the element inside cases and is no
        // copy.
        if (&c == &cases.back()) break;  // nothing left to move
        crate.transform.SetPosition(Vec3(0, 0, 20));
        Step(2);
    }
    Put("Player", Vec3(10, 0, 0));
    EXPECT_TRUE(plate.isPressed) << "free for the next";
}

TEST_F(Hazards, AHoleOpensTheWallsInTurnAndOneWithoutWallsDoesNothing) {
    StartGame();
    std::vector<std::string> open;
    // One fall more than there are walls, so the index has to wrap from 2 back to 0. Taking the
    // crate out in between makes the next entry a new fall.
    for (int fall = 0; fall < 4; ++fall) {
        Put("Crate", Vec3(20, 0, 0));
        Put("Crate", Vec3(0, 0, 20));
        open.push_back(std::to_string(Find<DuObj_HolePiler>("Hole").lastDeactivatedWallIndex));
    }
    EXPECT_THAT(open, testing::ElementsAre("0", "1", "2", "0"));
    Put("Crate", Vec3(30, 0, 0));
    // Without walls the index keeps its starting value.
    EXPECT_EQ(Find<DuObj_HolePiler>("Pit").lastDeactivatedWallIndex, -1);
    Put("Player", Vec3(20, 0, 0));
    // The crate's fourth fall left 0; a player that counted would have moved it on to 1.
    EXPECT_EQ(Find<DuObj_HolePiler>("Hole").lastDeactivatedWallIndex, 0) << "the player is not listed";
}

TEST_F(Hazards, AScriptPlateFiresOnlyWhenAskedAndLogsEachFiring) {
    StartGame();
    auto& plate = Find<DuObj_PlateTrigger>("Switch");
    // The scene sets Exit, under which the player's leaving would switch the lamp off; the lamp
    // staying lit shows that the new mode is obeyed.
    plate.triggerMode = DuObj_PlateTrigger::TriggerMode::Script;
    Put("Player", Vec3(10, 0, 0));
    Put("Player", Vec3(0, 0, -30));
    EXPECT_TRUE(Find("Lamp").IsActiveSelf());
    plate.InvokeEventByScript();
    plate.InvokeEventByScript();
    EXPECT_FALSE(Find("Lamp").IsActiveSelf());
    // A lamp that is off cannot show a second firing, so the log is counted. The whole text must
    // match, not just its beginning.
    int lines = 0;
    for (const LogMessage& message : log) lines += message.text == "INVOKED: ";
    EXPECT_EQ(lines, 2);
}

TEST_F(Hazards, ABoulderDropsHardFromHighUpThenRollsToItsEndAndHurtsWhatItHits) {
    // The ground's top lies at y = 0, so the boulder starts with 5.5 of free fall below it. The
    // crate stands at z = 8, on the way to the end at z = 12.
    Landing(R"(
- {name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [60, 1, 60]}]}
- name: Boulder
  position: [0, 6, 0]
  behaviours:
    - Rigidbody: {mass: 5}
    - SphereCollider: {radius: 0.5}
    - DuObj_Boulder: {endPos: /End, rollSpeed: 1, maxSpeed: 6}
- {name: End, position: [0, 0, 12]}
- name: Crate
  position: [0, 0.5, 8]
  behaviours:
    - BoxCollider: {size: [1, 1, 1]}
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {}]
)");
    StartGame();
    auto& body = Find<Rigidbody>("Boulder");
    Step(10);
    // Ten steps are a sixth of a second, in which gravity alone gives about 1.6; the boulder must
    // be falling at more than 1.5 times that, about 2.5.
    EXPECT_LT(body.Velocity().y, -9.81f * 10 / 60 * 1.5f) << "faster than gravity alone";
    EXPECT_NEAR(body.Velocity().z, 0, 1e-3f) << "no rolling in the air";
    ASSERT_TRUE(RunUntil([&] { return HealthOf("Crate").currentHealth < 100; }, 5));
    EXPECT_EQ(HealthOf("Crate").currentHealth, 90);
    // The 0.01 above maxSpeed is room for rounding.
    EXPECT_LE(glm::length(body.Velocity()), 6.01f);
}

}  // namespace
}  // namespace Kelvane
