// Pictures of the first minute on the island, as a player sees it: the start, the rope at a tree, the wood on its
// way, the payment and the finished hut. `KELVANE_PICTURES=DIR` keeps them; `KELVANE_FILM_EVERY=N` keeps every
// Nth frame as well, to watch the motion.
#include <cstdlib>

#include "game/combat/health/health.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/player/swing/swing.h"
#include "pictures/photographer.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

class FirstMinutePictures : public ShippedGame {
protected:
    void StartFilming() {
        photographer = std::make_unique<Photographer>();
        const char* every = std::getenv("KELVANE_FILM_EVERY");
        const int filmEvery = every ? std::atoi(every) : 0;
        if (filmEvery <= 0) return;
        afterEachFrame = [this, filmEvery] {
            if (frame++ % filmEvery == 0) photographer->Shoot(folder / fmt::format("film-{:05}.png", frame));
        };
    }

    /// The share of pixels within `reach` pixels of a point on the screen that differ clearly between two pictures.
    double Changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, Vec2 around,
                   int reach) const {
        const int width = photographer->Width(), height = photographer->Height();
        const int centreX = static_cast<int>(around.x), centreY = height - 1 - static_cast<int>(around.y);
        int changed = 0, all = 0;
        for (int y = std::max(centreY - reach, 0); y < std::min(centreY + reach, height); ++y) {
            for (int x = std::max(centreX - reach, 0); x < std::min(centreX + reach, width); ++x) {
                const size_t i = (static_cast<size_t>(y) * width + x) * 4;
                changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60;
                ++all;
            }
        }
        return all ? static_cast<double>(changed) / all : 0;
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
    std::unique_ptr<Photographer> photographer;
    int frame = 0;
};

TEST_F(FirstMinutePictures, TheStrawDummyTakesTheRopeFallsAndStandsAgain) {
    StartGame();
    photographer = std::make_unique<Photographer>();
    HealthComponent& dummy = ComponentAt<HealthComponent>("Landing/Dummy");
    ASSERT_TRUE(player.WalkTo(Hero(), dummy.owner->transform->Position() + Vec3(1.6f, 0, -1.8f), 0.4f, 15));
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    RunFor(1.2);
    photographer->Shoot(folder / "dummy-01-struck.png");
    ASSERT_TRUE(RunUntil([&] { return dummy.isDead; }, 12));
    player.Release();
    RunFor(0.5);
    photographer->Shoot(folder / "dummy-02-down.png");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-4.6f, 0, 9.4f), 0.4f)) << "out of the close weapon's reach";
    ASSERT_TRUE(RunUntil([&] { return !dummy.isDead; }, 10));
    RunFor(3);
    photographer->Shoot(folder / "dummy-03-up-again.png");
}

TEST_F(FirstMinutePictures, TheRopeShowsAtATreeAndTheHutStandsOncePaid) {
    StartGame();
    StartFilming();
    photographer->Shoot(folder / "01-first-frame.png");

    HealthComponent* tree = NearestStandingTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(player.WalkTo(Hero(), tree->owner->transform->Position(), 2.2f));
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    ASSERT_TRUE(RunUntil(
        [&] {
            return HeroComponent<SwingComponent>().currentSwingAccelerationCurveTime >=
                   HeroComponent<SwingComponent>().swingAccelerationCurveDuration;
        },
        2));
    RunFor(0.2);
    photographer->Shoot(folder / "02-swinging.png");
    // Each moment of a turn against the same moment without the rope and the tip with its trail: what they add
    // round the hero, above the pad, at the best of those moments.
    SceneObject& tip = HeroComponent<SwingComponent>().swingModelParent->Object();
    double shown = 0;
    for (int moment = 0; moment < 6; ++moment) {
        Step(3);
        const std::vector<std::uint8_t> swinging = photographer->Look();
        tip.SetActive(false);
        Find("Hero/Rope/End").SetActive(false);
        shown = std::max(shown, Changed(swinging, photographer->Look(), TestPlayer::OnScreen(Hero().Position()), 120));
        tip.SetActive(true);
        Find("Hero/Rope/End").SetActive(true);
    }
    EXPECT_GT(shown, 0.01) << "the rope and its trail show";

    ASSERT_TRUE(RunUntil([&] { return tree->isDead; }, 12));
    player.Release();
    RunFor(0.3);
    photographer->Shoot(folder / "03-wood-falls.png");

    const int price =
        Find<Zentho::EntityComponent>("Landing/Hut").owner->GetComponent<ResTransactorComponent>()->prices.at(0)->count;
    while (Held("wood") < price && Clock() < 80) {
        CollectWood();
        if (Held("wood") < price) FellNearestTree();
    }
    ASSERT_GE(Held("wood"), price);
    photographer->Shoot(folder / "04-carrying.png");
    const auto& hut = *Find<Zentho::EntityComponent>("Landing/Hut").owner->GetComponent<BuildingBuilderComponent>();
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/Hut/PayIn").transform.Position(), 0.4f));
    RunFor(0.6);
    photographer->Shoot(folder / "05-paying.png");
    ASSERT_TRUE(RunUntil([&] { return hut.isBuilt; }, 10));
    RunFor(1.5);
    photographer->Shoot(folder / "06-hut-built.png");
}

}  // namespace
}  // namespace Testing
