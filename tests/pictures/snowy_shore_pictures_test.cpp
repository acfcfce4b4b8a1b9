// Pictures of the snowy shore as a player sees it, from a save in which the hero has just come ashore: the arrival
// by the jetty, a fir under the rope, the brutes' camp in the fight, the beacon burning on the headland with the fir
// that its lighting grew back beside it, and the Landing under its first snow. `KELVANE_PICTURES=DIR` keeps them.
#include "game/combat/health/health.h"
#include "game/economy/payment/buildings.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Kelvane;

class SnowyShorePictures : public ShippedGame {
protected:
    /// Whether the camera shows a world point inside the picture, clear of its edges.
    bool InSight(const Vec3& world) const {
        const Vec2 at = TestPlayer::OnScreen(world);
        return at.x > 20 && at.y > 20 && at.x < photographer->Width() - 20 && at.y < photographer->Height() - 20;
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
    std::unique_ptr<Photographer> photographer;
};

TEST_F(SnowyShorePictures, TheShoreItsCampTheBeaconAndTheSnowOnTheLandingAreInSight) {
    UseSave(TestSaves() / "snowy_shore.json");
    StartGame("shore");
    photographer = std::make_unique<Photographer>();
    RunFor(2);
    EXPECT_TRUE(InSight(Find("Shore/Boat/Boat").transform.Position())) << "the boat that brought the hero";
    photographer->Shoot(folder / "shore-01-arrival.png");

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(0, 0, 5), 0.5f, 5));
    HealthComponent* fir = NearestStanding("fir");
    ASSERT_NE(fir, nullptr);
    ASSERT_TRUE(player.WalkTo(Hero(), fir->owner->transform->Position(), 2.2f));
    player.Press(TestPlayer::Thumb());
    RunFor(1.2);
    photographer->Shoot(folder / "shore-02-fir.png");
    ASSERT_TRUE(RunUntil([&] { return fir->isDead; }, 12));
    player.Release();
    CollectPickups();

    const Vec3 camp = Find("Shore/BruteCamp").transform.Position();
    ASSERT_TRUE(player.WalkTo(Hero(), camp + Vec3(2.6f, 0, -1.2f), 0.5f, 10));
    player.Press(TestPlayer::Thumb());
    RunFor(3);
    player.Release();
    EXPECT_TRUE(InSight(camp));
    photographer->Shoot(folder / "shore-03-camp.png");
    KnockDownCamp("Shore/BruteCamp", "shore");
    ASSERT_FALSE(HasFailure());

    GatherUntil(30, 30);
    ASSERT_FALSE(HasFailure());
    // A fir felled by the headland, which the beacon's fire brings back as it is lit.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-6.5f, 0, 27.8f), 0.4f, 15));
    FellNearest("fir");
    ASSERT_TRUE(ComponentAt<HealthComponent>("Shore/Trees/Headland/West").isDead);
    CollectPickups();
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Shore/Beacon/PayIn").transform.Position(), 0.4f, 15));
    RunFor(2.5);
    photographer->Shoot(folder / "shore-04-paying.png");
    ASSERT_TRUE(RunUntil([this] { return ComponentAt<BuildingBuilderComponent>("Shore/Beacon").isBuilt; }, 20));
    RunFor(3);
    EXPECT_TRUE(InSight(Find("Shore/Beacon/Built/Fire").transform.Position())) << "the fire on top shows";
    EXPECT_TRUE(InSight(Find("Shore/Trees/Headland/West").transform.Position())) << "and the fir grown back";
    photographer->Shoot(folder / "shore-05-beacon.png");

    ASSERT_TRUE(player.WalkInto(Hero(), Find("Shore/Boat").transform.Position(), 20));
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
    BringInTheRidge();
    RunFor(2);
    EXPECT_TRUE(InSight(Find("FirstSnow/Snow/Snowman").transform.Position())) << "the snowman by the start";
    photographer->Shoot(folder / "shore-06-landing-in-snow.png");
}

}  // namespace
}  // namespace Testing
