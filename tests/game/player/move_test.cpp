// The rules of one physics step of walking, stepped by hand so that each rule shows before the simulation acts.
#include "game/player/movement/move.h"

#include "engine/physics/rigidbody.h"
#include "framework/framework_test.h"
#include "game/game_types.h"

namespace Testing {
namespace {

using Kelvane::GravityApplierSystem;
using Kelvane::MoveComponent;
using Kelvane::MoveSystem;

// One step is a fiftieth of a second, so 25 ticks make half a second.
constexpr float STEP = 0.02f;

// Only the system's own fixed update is called, so the simulation does not move the body between
// ticks. A test can therefore read the velocity or position just as the rules left it.
class Moving : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override {
        FrameworkTest::SetUp();
        Build<MoveSystem, GravityApplierSystem>();
        move = Announce("[MoveComponent]", Vec3(0))->GetComponent<MoveComponent>();
    }
    Entity* Announce(const std::string& components, const Vec3& at) {
        // The braces are doubled because fmt reads single ones as places for its arguments. The
        // components come in as the text of a YAML list.
        SceneObject& object = Spawn(fmt::format(
            "[{{position: [{}, {}, {}], behaviours: [Rigidbody: {{useGravity: false}}, EntityComponent: {}]}}]", at.x,
            at.y, at.z, components));
        Entity& entity = object.GetBehaviour<EntityComponent>()->ToEntity();
        // The spawn is announced by hand, so that the systems built before it can set up the new
        // entity.
        Bus().OnSpawnedEntity(entity);
        return &entity;
    }
    void Tick(int steps = 1) {
        for (int i = 0; i < steps; ++i) System<MoveSystem>().OnFixedUpdate(STEP);
    }
    Rigidbody& Body() const { return *move->rb; }

    MoveComponent* move = nullptr;
};

// The vector (0.3, 0.4) has length 0.5, which becomes the speed multiplier, while the direction is
// stored as given and not normalised. The centre sets the multiplier to 0 but keeps the last
// direction, so the hero goes on facing the way it walked.
TEST_F(Moving, APadVectorSetsDirectionAndSpeedTheCentreStopsTheWalkAndAnOffMoverIgnoresThem) {
    Bus().OnMove(*move, {0.3f, 0.4f});
    EXPECT_FLOAT_EQ(move->moveSpeedMultiplier, 0.5f);
    Bus().OnMove(*move, {0, 0});
    EXPECT_EQ(move->currentDirection, Vec2(0.3f, 0.4f));
    EXPECT_EQ(move->moveSpeedMultiplier, 0) << "a finger back on the pad's centre stands the hero still";
    Bus().OnMove(*move, {0.3f, 0.4f});
    Bus().OnDeactivateMoveComponent(*move);
    Bus().OnMove(*move, {1, 0});
    Bus().OnStopMoving(*move);
    EXPECT_EQ(move->currentDirection, Vec2(0.3f, 0.4f));
    EXPECT_TRUE(move->isBrakingMove) << "a stop arms the brake even while off";
}

// The value rises by 0.02 a step and falls by 0.12. After 25 steps it is 0.5, and 51 steps would
// make 1.02, which is held at 1. Eight falling steps leave 1 - 8 * 0.12 = 0.04, and the ninth
// stops at 0 instead of going below. The animation callback runs on each of the 25 + 26 + 8 + 1 =
// 60 steps.
TEST_F(Moving, TheAccelerationValueRisesInASecondAndFallsInASixthAfterRelease) {
    std::vector<float> walk;
    move->OnMoveAnimationHandled.Add([&](float value) { walk.push_back(value); });
    Bus().OnMove(*move, {0, 1});
    Tick(25);
    EXPECT_NEAR(move->currentAccelerationScale, 0.5f, 1e-4f);
    Tick(26);
    EXPECT_EQ(move->currentAccelerationScale, 1);
    Bus().OnStopMoving(*move);
    Tick(8);
    EXPECT_NEAR(move->currentAccelerationScale, 0.04f, 1e-4f);
    Tick();
    EXPECT_EQ(move->currentAccelerationScale, 0);
    EXPECT_EQ(walk.size(), 60u);
}

// 20 / 1.75 is about 11.43, still over the cap of 11, so the first tick shows that the braking
// step leaves the cap out. The second tick caps the speed at 11 and does not divide again.
TEST_F(Moving, ReleaseDividesTheVelocityOnceAndSkipsTheCapOnThatStep) {
    Body().SetVelocity({20, 0, 0});
    Bus().OnStopMoving(*move);
    Tick();
    EXPECT_NEAR(Body().Velocity().x, 20 / 1.75f, 1e-3f) << "above the cap of 11, which waits a step";
    Tick();
    EXPECT_NEAR(glm::length(Body().Velocity()), 11, 1e-3f);
}

// The band runs from -0.01 to 0.33. A height outside it is set to the nearer edge, one inside is
// kept, and x and z are not touched.
TEST_F(Moving, TheBodyIsPutBackIntoItsHeightBand) {
    const struct { float height, kept; } cases[] = {{1, 0.33f}, {-0.5f, -0.01f}, {0.2f, 0.2f}};
    for (const auto& c : cases) {
        move->Transform().SetPosition({3, c.height, 4});
        Tick();
        EXPECT_THAT(move->Transform().Position(), IsNear(Vec3(3, c.kept, 4), 1e-5f)) << c.height;
    }
}

// Five steps are too few to finish the turn. The sixty after the release complete it, which needs
// the stored direction to outlive the stop.
TEST_F(Moving, ItTurnsTowardItsDirectionAndKeepsTurningAfterRelease) {
    Bus().OnMove(*move, {1, 0});
    Tick(5);
    Bus().OnStopMoving(*move);
    Tick(60);
    EXPECT_THAT(move->Transform().Forward(), IsNear(RIGHT, 1e-3f));
}

// The step length enters twice, once when the system scales the force and once when the simulation
// turns it into velocity: 50 * 0.02 * 0.02 = 0.02 downward. The system has to run before the
// simulation's step, since the force shows as velocity only after it.
TEST_F(Moving, AnApplierPullsDownAtItsPointsOnEveryStep) {
    SceneObject& object = Spawn(R"(
- position: [0, 5, 0]
  behaviours:
    - Rigidbody: {useGravity: false}
    - EntityComponent: [GravityApplierComponent: {points: [Tail], gravityForce: 50}]
  children: [{name: Tail}])");
    Bus().OnSpawnedEntity(object.GetBehaviour<EntityComponent>()->ToEntity());
    System<GravityApplierSystem>().OnFixedUpdate(STEP);
    Step(1, STEP);
    EXPECT_NEAR(object.GetBehaviour<Rigidbody>()->Velocity().y, -50 * STEP * STEP, 1e-4f);
}

}  // namespace
}  // namespace Testing
