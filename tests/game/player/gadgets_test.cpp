// The small scene gadgets with real triggers and bodies: the rope jump across a gap, the drop onto the floor, the
// radial push and the player detectors.
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "game/player/gadgets/player_trigger_detectors.h"
#include "game/player/gadgets/radial_force.h"
#include "game/player/gadgets/valley_jumper.h"
#include "player_system_test.h"

namespace Testing {
namespace {

// The trigger box is 12 wide and 2 deep around the origin, so the starts at x = -3, 0 and 3 lie
// inside it and the waiting place at z = 20 lies outside. Point1 and Point2 are the two landing
// places the cases below expect, and Anchor, six units up, is where the rope's end must be again
// after a jump.
constexpr const char* JUMPER = R"(
- name: Gap
  behaviours: [ValleyJumper: {colliderProxy: Trigger, swingAnimator: ., swingPos: SwingPos, point1: Point1, point2: Point2,
               block: Block, ropeRenderer: Rope/End, ropeEndPos: Anchor}, Animator: {controller: valley_jumper}]
  children:
    - {name: SwingPos}
    - {name: Point1, position: [-4.5, 0, 0]}
    - {name: Point2, position: [4.5, 0, 0]}
    - {name: Anchor, position: [0, 6, 0]}
    - {name: Block, active: false}
    - {name: Trigger, behaviours: [BoxCollider: {size: [12, 2, 2], isTrigger: true}, ColliderTriggerProxy]}
    - name: Rope
      children: [{name: Start}, {name: End, behaviours: [RopeRenderer: {start: ../Start, end: ., length: 7}]}]
)";

// These gadgets are scene behaviours, so no system is named in the build. Each test spawns its
// scene from YAML, moves bodies by writing their transforms, and then lets frames pass so that the
// simulation can notice the new overlaps and the gadgets can react.
class Gadgets : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        Build<>();
    }

    /// The player's body, placed but outside every trigger until a test walks it in.
    void SpawnPlayer() {
        // Gravity is off because most of these scenes have no floor: a falling player would leave
        // the trigger heights while frames pass.
        Spawn(R"([{name: Player, position: [0, 0, 20], behaviours: [Rigidbody: {useGravity: false},
          CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}, EntityComponent: [PlayerComponent]]}])");
        Announce("Player");
    }
    // This teleports the body rather than moving it through space, so nothing between the two
    // places is touched. A trigger only learns of the change in the frames that follow.
    void WalkTo(const Vec3& at) { Find("Player").transform.SetPosition(at); }
    Vec3 PlayerAt() const { return Find("Player").transform.Position(); }
};

TEST_F(Gadgets, TheRopeJumpCarriesThePlayerToTheFarSideAndRestsASecond) {
    // The jump goes to whichever point is farther from the player. From x = -3 the points are 1.5
    // and 7.5 away, so the landing is at 4.5. At x = 0 both are 4.5 away, and the tie goes to
    // Point1 at -4.5.
    const struct {
        const char* from;
        Vec3 start;
        Vec3 landing;
    } cases[] = {
        {"nearer the first side", {-3, 0, 0}, {4.5f, 0, 0}},
        {"nearer the second side", {3, 0, 0}, {-4.5f, 0, 0}},
        {"exactly midway", {0, 0, 0}, {-4.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        Spawn(JUMPER);
        SpawnPlayer();
        ValleyJumper& jumper = Find<ValleyJumper>("Gap");
        WalkTo(c.start);
        Frames(2);
        EXPECT_FALSE(jumper.isSwinging) << c.from << ": does nothing until activated";
        // The player steps out before the activation, so that the walk back in is a new entry into
        // a trigger that is now armed.
        WalkTo(Vec3(0, 0, 20));
        Frames(2);
        jumper.Activate();
        // Activation puts the block up, and the start of the swing takes it away again, as the
        // check after the entry shows.
        EXPECT_TRUE(Find("Gap/Block").IsActiveSelf());
        WalkTo(c.start);
        Frames(2);
        EXPECT_TRUE(jumper.isSwinging) << c.from;
        EXPECT_FALSE(Find("Gap/Block").IsActiveSelf());
        // Forty frames are about two thirds of a second, which is still in mid-jump. The fifty
        // after them bring the player to the landing place.
        Frames(40);
        EXPECT_GT(glm::distance(Find("Gap/Rope/End").transform.Position(), PlayerAt()), 3) << "the rope reached out";
        Frames(50);
        EXPECT_FALSE(jumper.isSwinging);
        EXPECT_TRUE(jumper.isCoolingdown);
        EXPECT_THAT(PlayerAt(), IsNear(c.landing, 0.3f)) << c.from;
        EXPECT_THAT(Find("Gap/Rope/End").transform.Position(), IsNear(Vec3(0, 6, 0), 1e-4f)) << "the rope is back";

        // Walking into the trigger again within the second after landing does nothing.
        WalkTo(c.start);
        // Half a second after landing the jumper is still cooling down. The next forty frames pass
        // the full second, and only then is a new entry tried.
        Frames(30);
        EXPECT_FALSE(jumper.isSwinging) << c.from;
        Frames(40);
        WalkTo(Vec3(0, 0, 20));
        Frames(2);
        WalkTo(c.start);
        Frames(2);
        EXPECT_TRUE(jumper.isSwinging) << c.from << ": ready again";
        // Every case spawns a Gap and a Player under the same names, so the old ones must go
        // before the next case looks them up.
        World::Get().UnloadAllNow();
    }
}

// All three detectors sit at the origin, so one visit enters and leaves them together. The
// stranger has a body and a collider but no PlayerComponent, and makes the same three visits. If
// it counted, the entries and exits would come to six instead of three.
TEST_F(Gadgets, AOnceDetectorFiresOnTheFirstEntryAndAnEveryTimeOneOnEach) {
    int once = 0;
    int everyTime = 0;
    int exits = 0;
    Spawn(R"([
      {name: Once, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, PlayerEnterTriggerDetector: {triggerCount: Once}]},
      {name: Every, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, PlayerEnterTriggerDetector: {triggerCount: EveryTime}]},
      {name: Leave, behaviours: [SphereCollider: {radius: 1, isTrigger: true}, PlayerExitTriggerDetector: {triggerCount: EveryTime}]},
      {name: Stranger, position: [0, 0, 30], behaviours: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3}]}])");
    Find<PlayerEnterTriggerDetector>("Once").sceneEvent.Add([&] { ++once; });
    Find<PlayerEnterTriggerDetector>("Every").sceneEvent.Add([&] { ++everyTime; });
    Find<PlayerExitTriggerDetector>("Leave").sceneEvent.Add([&] { ++exits; });
    SpawnPlayer();
    for (int visit = 0; visit < 3; ++visit) {
        WalkTo(Vec3(0));
        Find("Stranger").transform.SetPosition(Vec3(0));
        // Frames must pass after each move, in as well as out. Without them the position would be
        // overwritten before the simulation had seen the overlap, or its end.
        Frames(2);
        WalkTo(Vec3(0, 0, 20));
        Find("Stranger").transform.SetPosition(Vec3(0, 0, 30));
        Frames(2);
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(everyTime, 3);
    EXPECT_EQ(exits, 3) << "only the player counts";
}

// The blast is spawned inactive so that Right can be switched off first. When the blast wakes, it
// finds one live target and one to drop.
TEST_F(Gadgets, ARadialForcePushesItsBodiesAwayAndDropsOnesSwitchedOff) {
    Spawn(R"([
      {name: Left, position: [-2, 0, 0], behaviours: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3}]},
      {name: Right, position: [2, 0, 0], behaviours: [Rigidbody: {useGravity: false}, SphereCollider: {radius: 0.3}]},
      {name: Blast, active: false, behaviours: [RadialForce: {force: 1, duration: 0.2, targetRBs: [../Left, ../Right]}]}])");
    Find("Right").SetActive(false);
    Find("Blast").SetActive(true);
    Frames(30);
    // Left stands at x = -2 and the blast at 0, so away from the centre means a negative velocity.
    EXPECT_LT(Find<Rigidbody>("Left").Velocity().x, -5) << "about a dozen frames of pushing, away from the centre";
    EXPECT_EQ(Find<RadialForce>("Blast").targetRBs.size(), 1u);
    // Thirty frames are half a second, well past the duration of 0.2 s. Without gravity the speed
    // should now stay as it is, so a change would mean that the push goes on.
    const float speed = Find<Rigidbody>("Left").Velocity().x;
    Frames(10);
    EXPECT_NEAR(Find<Rigidbody>("Left").Velocity().x, speed, 1e-4f) << "no push after its duration";
}

// The ground box is 1 high and centred at y = -0.5, so its top is at 0 and the lamp ends at 0 +
// 0.25. It reaches only to x = 5, so nothing lies under Lost at x = 30 and that object keeps its
// place. No frame runs before the checks: the move has to happen during the spawn.
TEST_F(Gadgets, MoveToFloorSetsItsObjectOnTheGroundBelowWhenItWakes) {
    Spawn(R"([{name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [10, 1, 10]}]},
      {name: Lamp, position: [1, 6, 1], behaviours: [MoveToFloor: {layerMask: [Default], offsetY: 0.25}]},
      {name: Lost, position: [30, 6, 1], behaviours: [MoveToFloor: {layerMask: [Default]}]}])");
    EXPECT_THAT(Find("Lamp").transform.Position(), IsNear(Vec3(1, 0.25f, 1), 1e-4f));
    EXPECT_THAT(Find("Lost").transform.Position(), IsNear(Vec3(30, 6, 1), 1e-4f)) << "no ground below";
}

}  // namespace
}  // namespace Testing
