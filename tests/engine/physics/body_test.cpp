/*
 * Checks how rigid bodies answer to forces, transform writes, kinematic moves and contacts, mostly
 * against values worked out by hand. A body is spawned from YAML settings and pushed, then read
 * either at once or after some steps; the difference matters, as some effects wait for the next
 * step. Contacts are read from the static list that Listener fills, and TakeHeard() empties it
 * between checks. Tests that spawn in a loop unload the world after each case, so that one case's
 * body does not meet the next.
 */
#include "physics_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// Has to match the 60 physics steps a second in the fixture's settings, since expected values are
// worked out from it.
constexpr float STEP = 1.0f / 60;

class Bodies : public PhysicsTest {
protected:
    // The settings come in as an argument, so their braces pass through the formatting untouched,
    // while those of the format string itself are doubled.
    Rigidbody& SpawnBody(const std::string& settings, const Vec3& position = Vec3(0)) {
        return *Spawn(fmt::format("[{{name: Body, position: [{}, {}, {}], behaviours: [Rigidbody: {}, BoxCollider]}}]",
                                  position.x, position.y, position.z, settings))
                    .GetBehaviour<Rigidbody>();
    }

    void SpawnFloor() {
        Spawn("[{name: Floor, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [20, 1, 20]}, Listener]}]");
    }
};

TEST_F(Bodies, ImpulsesShowAtOnceAndForcesInTheNextStep) {
    struct Case {
        ForceMode mode;
        float atOnce;
        float afterStep;
    };
    // A push of 4 on a body of 2 kilograms.
    const Case cases[] = {
        {ForceMode::Force, 0, 2 * STEP},
        {ForceMode::Acceleration, 0, 4 * STEP},
        {ForceMode::Impulse, 2, 2},
        {ForceMode::VelocityChange, 4, 4},
    };
    for (const Case& test : cases) {
        Rigidbody& body = SpawnBody("{mass: 2, useGravity: false}");
        Collider& collider = *body.Object().GetBehaviour<Collider>();
        // The collider is off during the push and on again before the check: the push has to
        // outlast the switch and still count against a mass of 2.
        collider.SetEnabled(false);
        body.AddForce({4, 0, 0}, test.mode);
        collider.SetEnabled(true);
        EXPECT_THAT(body.Velocity().x, FloatNear(test.atOnce, 1e-5f)) << static_cast<int>(test.mode);
        Step();
        EXPECT_THAT(body.Velocity().x, FloatNear(test.afterStep, 1e-5f)) << static_cast<int>(test.mode);
        World::Get().UnloadAllNow();
    }
}

TEST_F(Bodies, HaveDragFrozenAxesAndAGravitySwitch) {
    struct Case {
        const char* settings;
        Vec3 velocityAfterASecond;
    };
    // Drag divides the velocity by 1 + STEP at each step, so after 60 steps (60 / 61)^60 = 0.371
    // is left. The smooth exponential, 0.368, would miss the tolerance of 0.001.
    const Case cases[] = {
        {"{}", {1, -9.81f, 0}},
        {"{useGravity: false}", {1, 0, 0}},
        {"{useGravity: false, drag: 1}", {std::pow(1 / (1 + STEP), 60.0f), 0, 0}},
        {"{freezePosition: [X, Y]}", {0, 0, 0}},
    };
    for (const Case& test : cases) {
        Rigidbody& body = SpawnBody(test.settings, {0, 100, 0});
        body.SetVelocity({1, 0, 0});
        RunFor(1);
        EXPECT_THAT(body.Velocity(), IsNear(test.velocityAfterASecond, 1e-3f)) << test.settings;
        World::Get().UnloadAllNow();
    }

    Rigidbody& body = SpawnBody("{useGravity: false, freezeRotation: [X, Y, Z]}");
    // A push at x = 1, beside the centre, would spin a free body about y. With the rotation frozen
    // it all goes into the straight motion.
    body.AddForceAtPosition({0, 0, 10}, {1, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body.AngularVelocity(), Vec3(0));
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 0, 10), 1e-5f));
}

TEST_F(Bodies, LeavingTheKinematicStateRestoresTheMassAndWakesTheBody) {
    Rigidbody& body = SpawnBody("{mass: 2, isKinematic: true}", {0, 5, 0});
    RunFor(3);
    body.AddForce({0, 10, 0}, ForceMode::Impulse);
    EXPECT_EQ(body.Object().transform.Position(), Vec3(0, 5, 0));

    body.SetKinematic(false);
    body.AddForce({0, 10, 0}, ForceMode::Impulse);
    // 10 / 2 = 5. A velocity of 10 would mean that the push made while kinematic had been stored
    // up.
    EXPECT_THAT(body.Velocity().y, FloatNear(5, 1e-5f));
    Step();
    EXPECT_GT(body.Object().transform.Position().y, 5);
}

TEST_F(Bodies, AKinematicBodyMovedStepByStepPushesWhatIsInItsWay) {
    Rigidbody& pusher = SpawnBody("{isKinematic: true}");
    Rigidbody& crate =
        *Spawn("[{name: Crate, position: [2, 0, 0], behaviours: [Rigidbody: {useGravity: false}, BoxCollider]}]")
             .GetBehaviour<Rigidbody>();
    // Sixty moves of 0.05 end at x = 3. Both boxes are 1 wide, so the crate has to end near 4,
    // with 0.1 allowed for overlap.
    for (int frame = 1; frame <= 60; ++frame) {
        pusher.MovePosition({frame * 0.05f, 0, 0});
        Step();
    }
    EXPECT_THAT(pusher.Object().transform.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    EXPECT_GT(crate.Object().transform.Position().x, 3.9f);
}

TEST_F(Bodies, AnExplosionPushesAwayAndFallsOffToNothingAtItsRadius) {
    Rigidbody& near = SpawnBody("{useGravity: false}", {1, 0, 0});
    Rigidbody& far = SpawnBody("{useGravity: false}", {0, 0, 3});
    // The first body is 1 away, half of the radius of 2, and gets 10 * (1 - 1 / 2) = 5. The
    // second, 3 away, is out of reach.
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(10, Vec3(0), 2, 0, ForceMode::VelocityChange);
    EXPECT_THAT(near.Velocity(), IsNear(Vec3(5, 0, 0), 1e-4f));
    EXPECT_EQ(far.Velocity(), Vec3(0));
}

TEST_F(Bodies, ACollisionIsReportedToTheBodysObjectAndTheOtherSide) {
    SpawnFloor();
    Spawn(R"(
- name: Ball
  position: [0, 2, 0]
  behaviours: [Rigidbody, Listener]
  children: [{name: Shape, behaviours: [SphereCollider]}])");
    ASSERT_TRUE(RunUntil([] { return !Listener::heard.empty(); }));
    // The ball's collider sits on its child. The floor is told of that child, while the callback
    // on the other side goes to the object with the body.
    EXPECT_THAT(TakeHeard(), ElementsAre("Floor: hit Shape", "Ball: hit Floor"));
    RunFor(3);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a body at rest keeps its contact";

    Find<Rigidbody>("Ball").AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Step(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("Floor: part Shape", "Ball: part Floor"));
}

TEST_F(Bodies, WritingATransformMovesTheBodyAtOnce) {
    SpawnFloor();
    Rigidbody& body = SpawnBody("{}", {0, 0.5f, 0});
    RunFor(3);
    body.Object().transform.SetPosition({0, 10, 0});
    // No step has run since the write, so the ray meets the box at 10 + 0.5 only if the write
    // reached the physics world directly.
    const auto hit = Physics::Raycast({0, 20, 0}, -UP);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, body.Object().GetBehaviour<Collider>());
    EXPECT_THAT(hit->point.y, FloatNear(10.5f, 1e-4f));
    Step();
    // Gravity first adds 9.81 * STEP to the velocity, which then moves the body by 0.0027 in the
    // same step. A body left asleep would still be at 10.
    EXPECT_THAT(body.Object().transform.Position().y, FloatNear(10 - 9.81f * STEP * STEP, 1e-4f));
}

TEST_F(Bodies, TheSameRunTwiceEndsWithTheSamePoses) {
    const auto play = [this] {
        SpawnFloor();
        // Each box sits 0.3 further aside than the one below and is tilted by 20 degrees, so the
        // pile tumbles and a small difference between runs would grow.
        for (int i = 0; i < 6; ++i) {
            Spawn(
                fmt::format("[{{name: Box{}, position: [{}, {}, 0], rotation: [0, {}, 20], behaviours: [Rigidbody, "
                            "BoxCollider]}}]",
                            i, 0.3f * i, 1 + 1.1f * i, 15 * i));
        }
        RunFor(4);
        std::vector<Vec3> poses;
        for (int i = 0; i < 6; ++i) poses.push_back(Find("Box" + std::to_string(i)).transform.Position());
        return poses;
    };
    const std::vector<Vec3> first = play();
    Boot();
    // The list is static and outlives the boot, so it is emptied by hand.
    TakeHeard();
    EXPECT_EQ(play(), first);
}

TEST_F(Bodies, DesignerDataSetsTheBodyAndItsColliders) {
    Spawn(R"(
- name: Tree
  behaviours:
    - Rigidbody: {mass: 2, isKinematic: true, freezeRotation: [X, Z]}
    - CapsuleCollider: {radius: 0.6, height: 3, direction: Z, center: [0, 1, 0]})");
    const Rigidbody& body = Find<Rigidbody>("Tree");
    const auto& capsule = Find<CapsuleCollider>("Tree");
    EXPECT_EQ(body.Mass(), 2);
    EXPECT_TRUE(body.IsKinematic());
    // The axes are bits, and X with Z makes 1 + 4 = 5.
    EXPECT_EQ(body.FreezeRotation(), static_cast<Axes>(5));
    EXPECT_EQ(capsule.Height(), 3);
    EXPECT_EQ(capsule.Direction(), Axis::Z);
    EXPECT_EQ(capsule.AttachedRigidbody(), &body);

    EXPECT_THAT(FaultsOf("[behaviours: [SphereCollider: {radius: -1}]]"), testing::HasSubstr("may not be negative"));
    EXPECT_THAT(FaultsOf("[behaviours: [Rigidbody: {mass: 0}]]"), testing::HasSubstr("must be above 0"));
    EXPECT_THAT(FaultsOf("[behaviours: [CapsuleCollider: {direction: W}]]"), testing::HasSubstr("unknown value 'W'"));
}

}  // namespace
}  // namespace Testing
