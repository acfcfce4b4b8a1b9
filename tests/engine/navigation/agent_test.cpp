/*
 * Bakes navigation meshes from box and capsule colliders and walks agents over them in a running
 * world. Scenes, templates and settings are written before the boot that reads them; then a
 * destination is set and the world is stepped until the agent arrives or the time runs out. The
 * remaining tests look at the mesh itself: how scenes join, how far it stays from obstacles,
 * whether baking repeats exactly, and which errors faulty settings raise.
 */
#include <DetourNavMesh.h>

#include "engine/core/clock.h"
#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/settings.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

/// Every polygon of the mesh, a line each: its tile's reference and place, and its corners and neighbours.
std::vector<std::string> Polygons(const dtNavMesh& mesh) {
    std::vector<std::string> lines;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Detour keeps a fixed number of tile slots, and a slot without a header holds no tile, so
        // its other pointers must not be followed.
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& polygon = tile->polys[p];
            std::string line =
                fmt::format("tile {} at {}, {}:", mesh.getTileRef(tile), tile->header->x, tile->header->y);
            for (int v = 0; v < polygon.vertCount; ++v) {
                // A polygon stores indices into its tile's vertices, which take three floats each:
                // index 4 starts at float 12.
                const float* corner = &tile->verts[3 * polygon.verts[v]];
                line += fmt::format(" ({}, {}, {}) next to {}", corner[0], corner[1], corner[2], polygon.neis[v]);
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

class Agents : public EngineTest {
protected:
    void SetUp() override {
        Write("templates/walker.yaml", "behaviours: [NavMeshAgent: {speed: 4, acceleration: 20, radius: 0.5}]");
        // A field 40 units wide, split down the middle by a wall with open ends at z = -10 and z = 10.
        Write("scenes/field.yaml", R"(
- {name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [40, 1, 40]}]}
- {name: Wall, position: [0, 1, 0], behaviours: [BoxCollider: {size: [0.6, 2, 20]}]})");
        Write("scenes/open.yaml",
              "[{name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [40, 1, 40]}]}]");
    }

    // Boots anew, gives the scene a step before the walkers are spawned, and returns the agent on
    // the object named A, which the walkers must therefore contain. The fresh boot lets a test
    // call it in a loop, with new settings each time.
    NavMeshAgent& Load(const std::string& scene, const std::string& walkers) {
        Boot();
        World::Get().LoadScene(scene);
        Step();
        Spawn(walkers);
        Step();
        return Find<NavMeshAgent>("A");
    }

    // The distance covers all three axes, so an agent left hanging above its destination does not
    // count as arrived. A refused destination fails the test, but the run goes on until the time
    // is up.
    bool WalksTo(NavMeshAgent& agent, const Vec3& destination, double maxSeconds = 20) {
        EXPECT_TRUE(agent.SetDestination(destination));
        return RunUntil([&] { return glm::distance(agent.GetTransform().Position(), destination) < 0.2f; }, maxSeconds);
    }

    /// Ground of 120 x 120 units, with a trunk and a rock every 10 units.
    void LoadIsland() {
        std::string scene =
            "- {name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [120, 1, 120]}]}\n";
        for (int x = -50; x <= 50; x += 10) {
            for (int z = -50; z <= 50; z += 10) {
                // Doubled braces come out of the formatting as single ones. For x = 0 and z = 0
                // the trunk stands at (0, 3) and the rock at (4, 0), so the two stay apart.
                scene += fmt::format(
                    "- {{position: [{}, 1.5, {}], behaviours: [CapsuleCollider: {{radius: 0.6, height: 3}}]}}\n", x,
                    z + 3);
                scene += fmt::format(
                    "- {{position: [{}, 0.5, {}], rotation: [0, 30, 0], behaviours: [BoxCollider: {{size: [3, 1, "
                    "2]}}]}}\n",
                    x + 4, z);
            }
        }
        Write("scenes/island.yaml", scene);
        Boot();
        World::Get().LoadScene("island");
        Step();
    }
};

TEST_F(Agents, AnAgentGoesRoundAWallToItsDestination) {
    NavMeshAgent& agent = Load("field", "[{template: walker, name: A, position: [-5, 0, 2]}]");
    const Transform& walker = agent.GetTransform();
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 2}));

    float widest = 0;
    const bool isThere = RunUntil([&] {
        const Vec3 position = walker.Position();
        // The wall reaches to z = 10 and the walk starts at z = 2, so a way round its nearer end
        // has to show a value above 10 at some step.
        widest = std::max(widest, std::abs(position.z));
        EXPECT_FALSE(std::abs(position.x) < 0.5f && std::abs(position.z) < 10) << "through the wall at " << position.z;
        return glm::distance(position, Vec3(5, 0, 2)) < 0.2f;
    });

    EXPECT_TRUE(isThere) << "stuck at " << walker.Position().x << ", " << walker.Position().z;
    EXPECT_GT(widest, 10);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(agent.RemainingDistance(), 0.2f);
    // It faces the way it last walked: from the wall's end toward the destination.
    EXPECT_GT(walker.Forward().x, 0.3f);
    // Arrival counts from 0.2 away, so the agent gets half a second to come to rest before its
    // position and velocity are held to tighter limits.
    RunFor(0.5);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(5, 0, 2), 0.15f));
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(0), 0.01f));
}

// The way round is about 22.4 units long against 10 straight through the wall. A limit of 21
// leaves 1.4 units for what is walked before the path is there.
TEST_F(Agents, TheRemainingDistanceFollowsThePathRoundTheWall) {
    NavMeshAgent& agent = Load("field", "[{template: walker, name: A, position: [-5, 0, 0]}]");
    agent.SetDestination({5, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return agent.HasPath(); }, 1));
    // Round the end of the wall: twice the hypotenuse of 5 by 10, less what it walked in the meantime.
    EXPECT_GT(agent.RemainingDistance(), 21);
}

TEST_F(Agents, AnAgentMovedByHandOrThrownOffTheMeshFindsItAgainAndGoesOn) {
    NavMeshAgent& agent = Load("field", "[{template: walker, name: A, position: [-5, 0, 0]}]");
    Transform& walker = agent.GetTransform();
    agent.SetDestination({-5, 0, 8});
    RunFor(0.5);

    // Knocked aside: it walks on from where it was put.
    walker.SetPosition({-12, 0, 0});
    // The old path at x = -5 is 7 units away. Moving more than nothing shows that the agent walks
    // on, and moving less than 0.2 that it is not pulled back to where it was.
    Step();
    EXPECT_GT(glm::distance(walker.Position(), Vec3(-12, 0, 0)), 0.0f);
    EXPECT_LT(glm::distance(walker.Position(), Vec3(-12, 0, 0)), 0.2f);

    // Thrown into the air: off the mesh it leaves its object alone.
    walker.SetPosition({-12, 3, 0});
    Step(10);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Compared exactly, so even a tiny write to the position by the agent would show.
    EXPECT_EQ(walker.Position(), Vec3(-12, 3, 0));
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(0), 1e-6f));

    // Landed on the far side of the wall: it goes round to its destination.
    walker.SetPosition({6, 0, -3});
    // WalksTo() sets the destination again, so this proves that the agent found the mesh anew, not
    // that it remembered its goal.
    EXPECT_TRUE(WalksTo(agent, {-5, 0, 8}));
}

TEST_F(Agents, AnAgentOnABodyThatRestsOnTheGroundUnderGravityWalksAtItsFullSpeed) {
    // The capsule's centre is at half of its height, which puts the object's origin at its feet,
    // level with the ground.
    Write("templates/heavy_walker.yaml", R"(
behaviours:
  - Rigidbody: {mass: 1, drag: 4, freezeRotation: [X, Z]}
  - CapsuleCollider: {radius: 0.4, height: 1.4, center: [0, 0.7, 0]}
  - NavMeshAgent: {speed: 4, acceleration: 30, radius: 0.4}
)");
    NavMeshAgent& agent = Load("open", "[{template: heavy_walker, name: A, position: [-10, 0, -10]}]");
    RunFor(0.5);  // settles on the ground
    const double start = Time::Now();
    // Sixteen units at speed 4 take 4 seconds, and the check below adds half a second for speeding
    // up. The longer limit of 8 seconds lets a slow walker arrive, so that the check on the time
    // reports it.
    ASSERT_TRUE(WalksTo(agent, {-10, 0, 6}, 8));
    EXPECT_LT(Time::Now() - start, 16 / 4.0 + 0.5) << "held back by its own settling";
}

TEST_F(Agents, AWarpPutsTheAgentOnTheMeshAndNowhereElse) {
    NavMeshAgent& agent = Load("field", "[{template: walker, name: A, position: [-5, 0, 0]}]");
    // The ground ends at x = 20, so this point is far off the mesh. A refused warp has to leave
    // the object exactly where it stood.
    EXPECT_FALSE(agent.Warp({60, 0, 0}));
    EXPECT_EQ(agent.GetTransform().Position(), Vec3(-5, 0, 0));
    EXPECT_FALSE(agent.SetDestination({60, 0, 0}));

    ASSERT_TRUE(agent.Warp({7, 1, 7}));
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(Vec3(7, 0, 7), 0.25f));
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(Agents, AStoppedOrDisabledAgentNeverMovesItsObject) {
    for (const bool isDisabled : {false, true}) {
        SCOPED_TRACE(isDisabled ? "disabled" : "stopped");
        NavMeshAgent& agent = Load("open", R"(
- {template: walker, name: A, position: [0, 0, 0]}
- {template: walker, name: B, position: [-4, 0, 0]})");
        NavMeshAgent& other = Find<NavMeshAgent>("B");
        agent.SetDestination({6, 0, 0});
        // Both arms of the conditional need the same type, hence the cast of the assignment to
        // void.
        isDisabled ? agent.SetEnabled(false) : void(agent.isStopped = true);
        // Another agent walks straight at it, and would push a walking one aside.
        other.SetDestination({4, 0, 0});
        // The other agent has 8 units to go at speed 4, about 2 seconds, so it has time to reach
        // the standing one at the origin and get past it.
        RunFor(3);
        EXPECT_EQ(agent.GetTransform().Position(), Vec3(0, 0, 0));
        EXPECT_EQ(agent.GetTransform().Rotation(), NO_ROTATION);

        // Released, it goes on to the destination that it kept.
        isDisabled ? agent.SetEnabled(true) : void(agent.isStopped = false);
        EXPECT_TRUE(RunUntil([&] { return glm::distance(agent.GetTransform().Position(), Vec3(6, 0, 0)) < 0.15f; }));
        // B waits at x = 4, right on A's way to 6. The extra second lets both settle, B included
        // if it had to give way.
        RunFor(1);
        EXPECT_THAT(agent.GetTransform().Position(), IsNear(Vec3(6, 0, 0), 0.15f));
        EXPECT_THAT(other.GetTransform().Position(), IsNear(Vec3(4, 0, 0), 0.15f));
    }
}

TEST_F(Agents, TwoAgentsCrossingDoNotPassThroughEachOtherHoweverFinelyTheyAvoid) {
    // The library's fine sampling, the game's, and the coarsest that still looks a little ahead.
    for (const char* avoidance : {"{divisions: 7, rings: 2, depth: 5}", "{divisions: 5, rings: 2, depth: 2}",
                                  "{divisions: 5, rings: 1, depth: 1}"}) {
        SCOPED_TRACE(avoidance);
        // Written before Load(), whose boot reads it.
        Write("settings.yaml", fmt::format("avoidance: {}", avoidance));
        // The offset of 0.1 in z keeps the two from meeting exactly head on, where both sides
        // would be equally good.
        NavMeshAgent& a = Load("open", R"(
- {template: walker, name: A, position: [-6, 0, 0]}
- {template: walker, name: B, position: [6, 0, 0.1]})");
        NavMeshAgent& b = Find<NavMeshAgent>("B");
        a.SetDestination({6, 0, 0});
        b.SetDestination({-6, 0, 0});

        float closest = 100;
        const bool areThere = RunUntil([&] {
            closest = std::min(closest, glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
            return glm::distance(a.GetTransform().Position(), Vec3(6, 0, 0)) < 0.3f &&
                   glm::distance(b.GetTransform().Position(), Vec3(-6, 0, 0)) < 0.3f;
        });
        EXPECT_TRUE(areThere);
        // Two agents of radius 0.5 touch at a distance of 1, so this allows them an overlap of
        // less than 0.2.
        EXPECT_GT(closest, 0.8f);
        // Once past each other, neither keeps the other off its destination.
        RunFor(1);
        EXPECT_THAT(a.GetTransform().Position(), IsNear(Vec3(6, 0, 0), 0.15f));
        EXPECT_THAT(b.GetTransform().Position(), IsNear(Vec3(-6, 0, 0), 0.15f));
    }
}

TEST_F(Agents, TheMeshOfAMapLoadedNextToAnotherJoinsIt) {
    Write("scenes/west.yaml",
          "[{name: West, position: [-10, -0.5, 0], behaviours: [BoxCollider: {size: [20, 1, 10]}]}]");
    Write("scenes/east.yaml",
          "[{name: East, position: [10, -0.5, 0], behaviours: [BoxCollider: {size: [20, 1, 10]}]}]");
    // The west ground ends at x = 0, where the east ground will begin, so x = 15 is off the mesh
    // for now and the destination is refused.
    NavMeshAgent& agent = Load("west", "[{template: walker, name: A, position: [-15, 0, 0]}]");
    EXPECT_FALSE(agent.SetDestination({15, 0, 0}));

    World::Get().LoadSceneAdditive("east");
    Step();
    // The way crosses the seam at x = 0. Its 30 units take about 7.5 seconds at speed 4, well
    // within the default limit of 20.
    EXPECT_TRUE(WalksTo(agent, {15, 0, 0}));

    // Without the east map, its ground is gone from the mesh.
    World::Get().UnloadScene(*World::Get().FindScene("east"));
    Step();
    // The agent still stands near x = 15, where the ground has just gone.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(NavMesh::Get().NearestPoint({15, 0, 0}, 1, 1));
}

TEST_F(Agents, BakingAnIslandOf120By120Units) {
    LoadIsland();

    // The time is printed and not checked, so a slow machine does not fail the test.
    const double seconds = NavMesh::Get().Bake();
    std::printf("Baking 120 x 120 units with %d obstacles took %.1f ms\n", 2 * 11 * 11, seconds * 1000);
    EXPECT_TRUE(NavMesh::Get().NearestPoint({55, 0, 55}, 0.5f, 0.5f));
    // Round a trunk the mesh keeps an agent's radius clear.
    const auto besideTrunk = NavMesh::Get().NearestPoint({0, 0, 3}, 1, 0.5f);
    ASSERT_TRUE(besideTrunk);
    // The trunk's radius is 0.6. Asking for only half of the agent's radius on top leaves room for
    // the coarseness of the mesh.
    EXPECT_GT(glm::distance(*besideTrunk, Vec3(0, 0, 3)), 0.6f + NavigationSizes{}.agentRadius / 2);
}

TEST_F(Agents, TheSameSceneAlwaysBakesTheSamePolygons) {
    LoadIsland();
    // Collected once and shared by the bakes, so a difference between them can come from the
    // baking alone.
    const StaticGeometry geometry = CollectStaticGeometry({World::Get().FindScene("island")});
    const auto bake = [&] {
        // Detour has its own allocator, so the mesh must be released with dtFreeNavMesh and not
        // with delete.
        std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(BakeNavMesh(geometry, NavigationSizes{}), dtFreeNavMesh);
        // An ASSERT returns without a value and does not compile in a lambda that returns one, so
        // a failed bake is noted here and gives an empty list below.
        EXPECT_TRUE(mesh);
        return mesh ? Polygons(*mesh) : std::vector<std::string>{};
    };
    const std::vector<std::string> first = bake();
    // Empty lists would be equal too, so the first bake has to yield a fair number of polygons
    // before comparing means anything.
    ASSERT_GT(first.size(), 16u);
    for (int again = 0; again < 3; ++again) {
        const std::vector<std::string> other = bake();
        // Has to hold before std::mismatch, which reads as many lines from the second list as the
        // first one has.
        ASSERT_EQ(other.size(), first.size());
        const auto [mine, theirs] = std::mismatch(first.begin(), first.end(), other.begin());
        // The message is put together on failure alone; on success both iterators are at the end
        // and must not be dereferenced.
        EXPECT_TRUE(mine == first.end()) << *mine << "\nbecame\n" << *theirs;
    }
}

TEST_F(Agents, TheMeshKeepsWallsAsFarOffAsTheSettingsSayAgentsAreWide) {
    for (const float radius : {0.4f, 1.0f}) {
        SCOPED_TRACE(radius);
        Write("settings.yaml", fmt::format("navigation: {{agentRadius: {}, agentHeight: 2, maxClimb: 0.3}}", radius));
        Boot();
        World::Get().LoadScene("field");
        Step();
        // The nearest walkable point to the middle of the wall, whose faces are 0.3 from it.
        const auto beside = NavMesh::Get().NearestPoint({0, 0, 0}, 4, 0.5f);
        ASSERT_TRUE(beside);
        // For radius 0.4 the point has to lie between 0.38 and 1 from the wall's face, for radius
        // 1 between 0.95 and 2.5. The absolute value is needed because both sides of the wall are
        // equally near.
        EXPECT_GE(std::abs(beside->x) - 0.3f, radius * 0.95f);
        EXPECT_LE(std::abs(beside->x) - 0.3f, radius * 2.5f);
    }
}

TEST_F(Agents, FaultyNavigationSettingsAreContentErrors) {
    // All three faults have to appear in one message. The key here is misspelt, so finding
    // "agentHeight" shows that the message names the right spelling.
    Write("settings.yaml", "navigation: {agentRadius: 0, maxSlopeDegrees: 90, agentHieght: 2}");
    EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<ContentError>(
                                     testing::AllOf(testing::HasSubstr("'agentRadius' must be above 0"),
                                                    testing::HasSubstr("'maxSlopeDegrees' must be from 0 to below 90"),
                                                    testing::HasSubstr("agentHeight"))));
    // Each value lies just outside its range: 0 below 1, 5 above 4 and 9 above 8.
    Write("settings.yaml", "avoidance: {divisions: 0, rings: 5, depth: 9}");
    EXPECT_THAT([&] { Boot(); }, testing::ThrowsMessage<ContentError>(
                                     testing::AllOf(testing::HasSubstr("'divisions' must be from 1 to 32"),
                                                    testing::HasSubstr("'rings' must be from 1 to 4"),
                                                    testing::HasSubstr("'depth' must be from 1 to 8"))));
}

TEST_F(Agents, FaultyAgentSizesAreContentErrors) {
    EXPECT_THAT(FaultsOf("[{behaviours: [NavMeshAgent: {radius: 0}]}]"),
                testing::HasSubstr("'radius' must be above 0"));
    EXPECT_THAT(FaultsOf("[{behaviours: [NavMeshAgent: {hieght: 2}]}]"), testing::HasSubstr("height"));
}

}  // namespace
}  // namespace Testing
