/*
 * Spawns particle systems, trails and ropes from YAML and checks their state, not what is drawn.
 * Step and RunFor move the simulated time on, so the expected counts and lengths follow from the
 * rates, the lifetimes and the moment of the check.
 */
#include "engine/core/random.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

class Effects : public EngineTest {};

TEST_F(Effects, ABurstEmitsItsCountUpToTheMaximumAndEachParticleDiesAtItsLifetime) {
    Spawn(R"([{name: Chips, behaviours: [ParticleSystem: {
                rate: 0, loop: false, duration: 0.6, bursts: [[0, 50], [0.5, 30]], maxParticles: 40, lifetime: [0.3, 0.45],
                speed: 4, gravity: 1}]}])");
    ParticleSystem& chips = Find<ParticleSystem>("Chips");
    Step();
    EXPECT_EQ(chips.Particles().size(), 40u);
    for (const auto& particle : chips.Particles()) {
        EXPECT_GE(particle.lifetime, 0.3f);
        EXPECT_LE(particle.lifetime, 0.45f);
    }
    RunFor(0.3);
    EXPECT_LT(chips.Particles().size(), 40u);
    EXPECT_GT(chips.Particles().size(), 0u);
    // The clock is now just past 0.5 s: the first burst was gone by 0.45 s, and the second is
    // still younger than the shortest lifetime of 0.3 s.
    RunFor(0.2);
    EXPECT_EQ(chips.Particles().size(), 30u);  // the second burst, after the first died out
    RunFor(0.45);
    EXPECT_FALSE(chips.IsAlive());
}

TEST_F(Effects, EachParticleTakesItsColourFromTheGradientAndARopeFromItsOwnColour) {
    Spawn(
        R"([{name: Chips, behaviours: [ParticleSystem: {rate: 0, bursts: [[0, 20]], color: [[0, '#FF0000'], [1, '#0000FF']]}]},
              {name: Rope, behaviours: [RopeRenderer: {color: '#00FF00'}]}])");
    Step();
    const ParticleSystem& chips = Find<ParticleSystem>("Chips");
    ASSERT_FALSE(chips.Particles().empty());
    for (const auto& particle : chips.Particles()) {
        EXPECT_EQ(particle.color.g, 0);
        // Anywhere between red and blue the two add up to 1, as 0.75 + 0.25 a quarter of the way
        // along.
        EXPECT_NEAR(particle.color.r + particle.color.b, 1, 1e-4f);
    }
    EXPECT_EQ(Find<RopeRenderer>("Rope").color, Color(0, 1, 0, 1));
}

TEST_F(Effects, EmissionFollowsTheRateAcrossCyclesAndStopAndClear) {
    Spawn("[{name: Dust, behaviours: [ParticleSystem: {rate: 30, duration: 0.25, lifetime: 5}]}]");
    ParticleSystem& dust = Find<ParticleSystem>("Dust");
    RunFor(1);
    // 30 a second for one second, over four cycles of 0.25 s. A lifetime of 5 s outlasts the test,
    // so no death lowers the count.
    EXPECT_NEAR(static_cast<int>(dust.Particles().size()), 30, 1);
    dust.Stop();
    RunFor(1);
    EXPECT_NEAR(static_cast<int>(dust.Particles().size()), 30, 1);
    dust.Clear();
    EXPECT_TRUE(dust.Particles().empty());
}

TEST_F(Effects, ParticlesLeaveTheRulesRandomStreamAsItWas) {
    Boot();
    Random::Seed(7);
    const float expected = Random::Value();
    // Seeding again rewinds the stream; a draw from it by the particles would shift the value read
    // at the end.
    Random::Seed(7);
    Spawn("[{behaviours: [ParticleSystem: {rate: 100, speed: [1, 3], size: [0.1, 0.3]}]}]");
    RunFor(0.5);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Effects, ATrailShrinksAwayOverItsTimeOnceItsObjectStops) {
    Spawn("[{name: Tip, behaviours: [TrailRenderer: {time: 0.5}]}]");
    Transform& tip = Find("Tip").transform;
    const TrailRenderer& trail = Find<TrailRenderer>("Tip");
    for (int frame = 1; frame <= 30; ++frame) {
        tip.SetPosition({frame * 0.1f, 0, 0});
        Step();
    }
    // Half a second of points, each 0.1 apart.
    EXPECT_NEAR(trail.Length(), 3, 0.15f);
    RunFor(0.25);
    EXPECT_NEAR(trail.Length(), 1.5f, 0.15f);
    // Now 0.55 s after the stop, the points laid on the way are older than 0.5 s, so the length is
    // exactly 0.
    RunFor(0.3);
    EXPECT_EQ(trail.Length(), 0);
}

TEST_F(Effects, ARopeSagsMoreAsItsEndsComeCloser) {
    Spawn(R"([{name: Hand, behaviours: [RopeRenderer: {start: ., end: ../Tip, length: 5, segments: 4}]},
              {name: Tip, position: [4, 0, 0]}])");
    const RopeRenderer& rope = Find<RopeRenderer>("Hand");
    const std::vector<Vec3> points = rope.Points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), Vec3(0));
    EXPECT_EQ(points.back(), Vec3(4, 0, 0));
    // Point 2 of 5 is the middle. The sag is the root of 3 * span * slack / 8, here with span 4
    // and slack 5 - 4 = 1, about 1.22.
    EXPECT_NEAR(points[2].y, -std::sqrt(3 * 4 * 1 / 8.0f), 1e-5f);

    Find("Tip").transform.SetPosition({6, 0, 0});
    // No Step follows the move, so Sag must be worked out from where the ends are at the call.
    EXPECT_EQ(rope.Sag(), 0);  // stretched taut
    Find("Tip").transform.SetPosition({1, 0, 0});
    EXPECT_GT(rope.Sag(), 1.2f);
}

}  // namespace
}  // namespace Testing
