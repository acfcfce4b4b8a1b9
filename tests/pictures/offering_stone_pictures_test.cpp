// Pictures of the Landing's offering stone late in the game: the stone waiting with its ring, an offering on its way,
// the chest that a full offering sets out, and the coins that the chest throws out as it falls, with the ring back for
// the next offering. `KELVANE_PICTURES=DIR` keeps them.
#include "game/economy/payment/pay_in_points.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Kelvane;

class OfferingStonePictures : public ShippedGame {
protected:
    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
};

TEST_F(OfferingStonePictures, TheStoneTheChestAndItsCoins) {
    UseSave(TestSaves() / "late_game.json");
    StartGame();
    Photographer photographer;
    ASSERT_TRUE(WalkThrough({Vec3(-4.5f, 0, 2), Vec3(-4.5f, 0, 18), Vec3(-7.5f, 0, 27)}, 0.8f));
    RunFor(1);
    photographer.Shoot(folder / "offering-01-stone.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/OfferingStone/PayIn").transform.Position(), 0.4f, 6));
    RunFor(0.6);
    photographer.Shoot(folder / "offering-02-offering.png");
    const auto& point = ComponentAt<ResTransactorComponent>("Landing/OfferingStone");
    ASSERT_TRUE(RunUntil([&] { return point.IsAllPaid(); }, 12));
    RunFor(1);
    photographer.Shoot(folder / "offering-03-chest.png");
    FellNearest("offering_chest");
    RunFor(0.3);
    photographer.Shoot(folder / "offering-04-coins.png");
}

}  // namespace
}  // namespace Testing
