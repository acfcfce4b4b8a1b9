// The whole chain from the finger to the hero and the camera, driven through the pointer alone.
#include "game/player/movement/move.h"
#include "walk_world.h"

namespace Testing {
namespace {

using Walking = WalkWorld;

TEST_F(Walking, TheHeroWalksWhereTheFingerDragsWithTheCameraBehindAndStopsWhenItLifts) {
    StartGame();
    const Vec3 target{6, 0, 9};
    ASSERT_TRUE(player.WalkTo(Hero(), target));
    EXPECT_GT(glm::dot(Flat(Hero().Forward()), Normalized(target)), 0.9f) << "faces the way it walked";

    RunFor(0.5);
    EXPECT_LT(glm::length(HeroBody().Velocity()), 0.1f) << "at rest half a second after the finger lifts";
    EXPECT_LT(glm::distance(Flat(Hero().Position()), target), 2.0f) << "and has hardly run on";
    EXPECT_THAT(Rig().Position(), IsNear(Hero().Position() + CAMERA_OFFSET, 0.01f));
}

TEST_F(Walking, ATapWalksNowhere) {
    StartGame();
    player.Tap(TestPlayer::ScreenCentre() + Vec2(60, 40));
    RunFor(0.5);
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0), 0.01f));
    EXPECT_FALSE(HeroComponent<Kelvane::MoveComponent>().isBrakingMove);
}

}  // namespace
}  // namespace Testing
