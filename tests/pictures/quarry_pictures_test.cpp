// Pictures of the way into the Quarry, as a player sees it: the bridge paid and laid, the shore on arrival, the
// forge on the left, the iron gate, the pit behind it with the treasury, the forge at work, the camp on the right and
// a barrel from the stack there on its way at the camp; and the camp falling beside the hero in a warm flash.
// `KELVANE_PICTURES=DIR` keeps them.
#include "game/economy/payment/buildings.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class QuarryPictures : public ShippedGame {
protected:
    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
};

TEST_F(QuarryPictures, TheBridgeTheShoreTheGateThePitTheForgeAndTheCamp) {
    StartGame();
    Photographer photographer;
    GatherUntil(12, 8);
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3, 0, 28), 0.8f, 15));
    photographer.Shoot(folder / "quarry-01-bridge-unpaid.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/Bridge/PayIn").transform.Position(), 0.4f, 6));
    ASSERT_TRUE(RunUntil([this] { return ComponentAt<BuildingBuilderComponent>("Landing/Bridge").isBuilt; }, 15));
    RunFor(1.5);
    photographer.Shoot(folder / "quarry-02-bridge-laid.png");
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    RunFor(0.5);
    photographer.Shoot(folder / "quarry-03-shore.png");
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 54), Vec3(-5, 0, 55.5)}));
    photographer.Shoot(folder / "quarry-04-forge-and-treasury.png");
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 60), Vec3(-3, 0, 62.5)}));
    RunFor(0.5);
    photographer.Shoot(folder / "quarry-05-gate.png");
    TrainMelee();
    MineIron(2);
    ASSERT_FALSE(HasFailure());
    RunFor(0.5);
    photographer.Shoot(folder / "quarry-06-pit.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Treasury/PayIn").transform.Position(), 0.4f, 12));
    RunFor(1);
    photographer.Shoot(folder / "quarry-07-treasury.png");
    BuildForge();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Forge/Fire").transform.Position(), 0.4f, 12));
    RunFor(2.5);
    photographer.Shoot(folder / "quarry-08-forging.png");
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 54), Vec3(3, 0, 55)}));
    RunFor(2);
    photographer.Shoot(folder / "quarry-09-camp.png");

    const auto& grab = HeroComponent<SwingGrabComponent>();
    ASSERT_TRUE(WalkThrough({Find("Quarry/Barrels").transform.Position()}, 1.5f)) << "at the barrels";
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::ScreenCentre());
    ASSERT_TRUE(RunUntil([&] { return grab.currentGrabbedComponent.Get() != nullptr; }, 4)) << "the rope takes one";
    player.WalkHolding(Hero(), Find("Quarry/Camp").transform.Position(), 4, 0.6);
    player.Release();
    RunFor(0.15);
    photographer.Shoot(folder / "quarry-10-throw.png");
}

TEST_F(QuarryPictures, TheCampFallsBesideTheHeroInAWarmFlash) {
    SaveWithTheBridgeLaid();
    StartGame();
    Photographer photographer;
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 53.5), Find("Quarry/Camp").transform.Position() + Vec3(-5, 0, -4)}, 1.0f));
    BreakCampBeside("Quarry/Camp");
    ASSERT_FALSE(HasFatalFailure());
    RunFor(0.1);
    photographer.Shoot(folder / "quarry-11-camp-falls.png");
}

}  // namespace
}  // namespace Testing
