// The whole game, played from an empty save to its end through the pointer alone: the Landing's and the Quarry's
// quests with both upgrades, the camps and the first dungeon, the Ridge and its boat, the snowy shore with the second
// dungeon and the beacon, and two endless quests back home; on the way the gunner's pistol is shot empty and the hero
// falls once. The test player decides each step from what it sees, so the second run, which closes the game at random
// moments and starts it again from its save, goes on from wherever the restart puts it.
#include "shipped/playthrough.h"

namespace Testing {
namespace {

TEST_F(Playthrough, playthrough) {
    PlayToTheEnd(nullptr);
    Report();
    ExpectTheEnd();
    EXPECT_TRUE(shotEmpty) << "the gunner's pistol was shot empty";
    EXPECT_EQ(closes, 0);
}

TEST_F(Playthrough, ClosedAtRandomMomentsTheGameStillReachesTheEnd) {
    seed = 7;
    std::mt19937 closing(2026);
    PlayToTheEnd(&closing);
    Report();
    ExpectTheEnd();
    // The closes come 20 to 140 s of play apart, 80 on average: many in a run of a quarter of an hour.
    EXPECT_GE(closes, played / 100) << "closed often on the way";
}

}  // namespace
}  // namespace Testing
