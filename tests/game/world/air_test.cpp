// The Ridge has an air of its own, which comes in as the hero walks onto it from the rope gap and goes as the hero
// swings back to the Quarry's side.
#include "engine/graphics/environment.h"
#include "game/player/gadgets/valley_jumper.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class Air : public ShippedGame {
protected:
    /// The air that a frame is drawn in now.
    static const Engine::Environment* Current() { return Engine::Environment::Current(); }
};

TEST_F(Air, TheRidgesAirComesInOnTheRidgeAndGoesAgainOnTheWayBack) {
    SaveWithTheQuarryOpen();
    StartGame();
    const Engine::Environment* island = Current();
    ASSERT_EQ(island, &Find<Engine::Environment>("Air")) << "the island's air at the start";

    CrossBridge();
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(WalkThrough({Vec3(3, 0, 55), Vec3(13, 0, 61), Vec3(18, 0, 62)})) << "onto the near rim";
    EXPECT_EQ(Current(), island) << "the near rim is the Quarry's";
    // Each rim has its side's air from where the rope sets the hero down, so that it changes with the jump and
    // nowhere else: walking about either rim, right up to the gap, keeps it.
    const Engine::Environment* ridge = &Find<Engine::Environment>("Ridge/Air");
    ASSERT_TRUE(SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), Vec3(35, 0, 62)));
    EXPECT_EQ(Current(), ridge) << "landed on the far rim";
    ASSERT_TRUE(WalkThrough({Vec3(46, 0, 62), Vec3(38, 0, 59), Vec3(45, 0, 65)}));
    EXPECT_EQ(Current(), ridge) << "on the Ridge";

    ASSERT_TRUE(SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), Vec3(25, 0, 62)));
    EXPECT_EQ(Current(), island) << "landed on the near rim";
    ASSERT_TRUE(WalkThrough({Vec3(18, 0, 62), Vec3(23, 0, 59)}));
    EXPECT_EQ(Current(), island) << "back on the near rim";
}

}  // namespace
}  // namespace Testing
