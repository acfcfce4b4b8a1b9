// Pictures of the Ridge as a player sees it, walked to from the Landing over the bridge and through the Quarry: the
// rope gap from the Quarry's side, the swing, the storehouse with the camp behind it, the thieves at the storehouse,
// and the harbour before and after the boat is paid for. `KELVANE_PICTURES=DIR` keeps them.
#include "game/combat/health/health.h"
#include "game/player/gadgets/valley_jumper.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class RidgePictures : public ShippedGame {
protected:
    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
};

TEST_F(RidgePictures, TheGapTheStorehouseTheCampAndTheHarbour) {
    SaveWithTheQuarryOpen();
    StartGame();
    Photographer photographer;
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(WalkThrough({Vec3(3, 0, 55), Vec3(13, 0, 61)})) << "to the Quarry's east opening";
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("ridge") != nullptr; }, 2)) << "the Ridge is in";
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(18, 0, 62), 0.6f, 4)) << "onto the near rim";
    RunFor(3);  // the camera catches up, and draws back over the gap
    photographer.Shoot(folder / "ridge-1-gap.png");

    const ValleyJumper& jumper = Find<ValleyJumper>("Ridge/Gap/Jumper");
    player.Press(TestPlayer::ScreenCentre());
    ASSERT_TRUE(player.WalkHolding(Hero(), Vec3(23, 0, 62), 0.6f, 3));
    player.WalkHolding(Hero(), Vec3(39, 0, 62), 0.8f, 0.4);
    if (jumper.isSwinging) RunFor(0.5);
    photographer.Shoot(folder / "ridge-2-swing.png");
    ASSERT_TRUE(RunUntil([&] { return !jumper.isSwinging; }, 3));
    player.Release();
    ASSERT_TRUE(SwingAcross(jumper, Vec3(39, 0, 62)));

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(53, 0, 61), 1, 8));
    photographer.Shoot(folder / "ridge-3-storehouse.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(63, 0, 64), 1, 8));
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(65, 0, 70), 1, 8));
    RunFor(6);
    photographer.Shoot(folder / "ridge-4-camp.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(59, 0, 60), 1, 8));
    HealthComponent& storehouse = ComponentAt<HealthComponent>("Ridge/Storehouse");
    EXPECT_TRUE(RunUntil([&] { return storehouse.currentHealth < storehouse.baseMaxHealth; }, 20)) << "thieves at it";
    photographer.Shoot(folder / "ridge-5-thieves.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(67, 0, 54), 1, 8));
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(79, 0, 48), 1, 8));
    photographer.Shoot(folder / "ridge-6-harbour.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Ridge/Harbour/PayIn").transform.Position(), 0.5f, 5));
    ASSERT_TRUE(RunUntil([&] { return Held("plank") == 0 && Held("stone") == 0; }, 8));
    RunFor(1.5);
    photographer.Shoot(folder / "ridge-7-boat.png");
}

}  // namespace
}  // namespace Testing
