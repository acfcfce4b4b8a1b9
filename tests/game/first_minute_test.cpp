// A new game on the shipped island, played through the pointer alone: walk to the trees and hold the finger while the
// rope fells them, pick up the wood, pay for the hut, and find it all again after the process starts anew.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voices.h"
#include "engine/core/clock.h"
#include "engine/device/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/payment/price_panels.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/player/player_tutorial.h"
#include "game/player/swing/swing.h"
#include "shipped/shipped_game.h"

namespace Testing {
namespace {

using namespace Kelvane;

// The tests start the game with StartGame and play it through the helpers of ShippedGame. The
// three fields are filled by the listener below, so they stay empty in a test that doesn't ask for
// it.
class FirstMinute : public ShippedGame {
protected:
    /// Records, after each of these requests has been played, the newest sound as "clip on group".
    void ListenToHitsPickUpsAndPayments() {
        // The bus is reached through the running GameManager, so a game must have been started
        // before this is called.
        Zentho::GameEvent& bus = *Find<GameManager>("GameManager").masterSystem->gameEvent;
        const auto listen = [this] {
            const std::vector<Voice>& voices = AudioVoices::Get().All();
            // Ids are taken to grow with new voices. The newest voice is recorded once, so a
            // request that started no sound after it adds no second entry, and an empty list is
            // left before back() is read.
            if (voices.empty() || voices.back().id <= lastHeardVoice) return;
            const Voice& voice = voices.back();
            lastHeardVoice = voice.id;
            const AudioMixerGroup* group = voice.source->output;
            heard.push_back(voice.clip->assetName + " on " + (group ? group->name : "no group"));
            // A clip played more than once keeps the pitch of its latest play, while heard gains
            // an entry for each.
            heardPitch[voice.clip->assetName] = voice.source->pitch;
        };
        bus.OnPlaySFXHit.Add([listen](Vec3) { listen(); });
        bus.OnPlaySFXGet.Add(listen);
        bus.OnPlaySFXGive.Add(listen);
    }
    bool Heard(const std::string& sound) const { return std::ranges::find(heard, sound) != heard.end(); }

    std::vector<std::string> heard;
    // Reading a clip that was never heard through operator[] gives 0, which lies outside 0.9 to
    // 1.1 and differs from 1, so the pitch checks fail instead of passing by accident.
    std::map<std::string, float> heardPitch;
    std::uint64_t lastHeardVoice = 0;
};

// Two runs share the save on disk: the first earns and spends the wood, and the second must show
// the same hut and the same count.
TEST_F(FirstMinute, TheHeroFellsTreesCollectsTheWoodBuildsTheHutAndFindsItAllAfterARestart) {
    StartGame();
    Zentho::Entity& site = *Find<Zentho::EntityComponent>("Landing/Hut").owner;
    const BuildingBuilderComponent& hut = *site.GetComponent<BuildingBuilderComponent>();
    const int price = site.GetComponent<ResTransactorComponent>()->prices.at(0)->count;
    EXPECT_FALSE(Find("Pad/Ring").IsActiveSelf()) << "the pad waits for a touch";
    EXPECT_TRUE(Find("Landing/Hut/Stage1").IsActiveSelf()) << "only the footing stands";
    EXPECT_FALSE(Find("Landing/Hut/Built").IsActiveSelf());

    double firstTreeFell = -1;
    int felled = 0;
    // The clock is looked at between trees, so a tree begun at 79 s is still finished and
    // collected. The check of the wood after the loop tells a full load from a loop that ran out
    // of time.
    while (Held("wood") < price && Clock() < 80) {
        FellNearestTree();
        // A failed ASSERT inside a helper leaves that helper and not this test. Without this line
        // the loop would go on to further trees after a failure.
        if (HasFatalFailure() || testing::Test::HasFailure()) return;
        if (firstTreeFell < 0) firstTreeFell = Clock();
        ++felled;
        CollectWood();
    }
    EXPECT_TRUE(swung) << "the rope was out while the finger was held";
    ASSERT_GE(Held("wood"), price) << "after " << Clock() << " s";

    const Vec3 payIn = Find("Landing/Hut/PayIn").transform.Position();
    ASSERT_TRUE(player.WalkTo(Hero(), payIn, 0.4f)) << "reached the hut's ring";
    ASSERT_TRUE(RunUntil([&] { return hut.isBuilt; }, 10)) << "paid in full";
    const double hutStood = Clock();
    RunFor(1);
    const int woodLeft = Held("wood");
    EXPECT_TRUE(Find("Landing/Hut/Built").IsActiveSelf());
    std::cout << fmt::format(
        "First tree fell at {:.1f} s, first wood at {:.1f} s, the hut stood at {:.1f} s after {} trees.\n",
        firstTreeFell, firstWood, hutStood, felled);
    EXPECT_LE(firstTreeFell, 15);
    EXPECT_LE(hutStood, 90);

    // Losing focus makes the game save, and the write is waited for so that the next start reads
    // the finished file. From here on site and hut belong to the run that ended, which is why the
    // hut is looked up again.
    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    StartGame();
    BuildingBuilderComponent& again =
        *Find<Zentho::EntityComponent>("Landing/Hut").owner->GetComponent<BuildingBuilderComponent>();
    EXPECT_TRUE(again.isBuilt);
    EXPECT_TRUE(Find("Landing/Hut/Built").IsActiveSelf());
    EXPECT_FALSE(Find("Landing/Hut/Stage1").IsActiveSelf());
    EXPECT_EQ(Held("wood"), woodLeft);
}

TEST_F(FirstMinute, TheIslandsMusicPlaysAndAHitAPickUpAndAPaymentAreHeardThroughTheEffectsGroup) {
    StartGame();
    const AudioSource& music = Find<AudioSource>("Music");
    EXPECT_EQ(music.Clip()->assetName, "music/island");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.output->name, "BGM");
    EXPECT_TRUE(Find<AudioSource>("Music/Ambience").IsPlaying());

    ListenToHitsPickUpsAndPayments();
    FellNearestTree();
    EXPECT_TRUE(Heard("hit on SFX")) << testing::PrintToString(heard);
    EXPECT_THAT(heardPitch["hit"], testing::AllOf(testing::Ge(0.9f), testing::Le(1.1f)));
    CollectWood();
    // The payment needs wood in hand, so the test stops here instead of waiting for a sound that
    // can't come.
    ASSERT_GT(Held("wood"), 0);
    EXPECT_TRUE(Heard("pick_up on SFX")) << testing::PrintToString(heard);
    EXPECT_EQ(heardPitch["pick_up"], 1);

    ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/Hut/PayIn").transform.Position(), 0.4f));
    EXPECT_TRUE(RunUntil([&] { return Heard("give on SFX"); }, 3)) << testing::PrintToString(heard);
    EXPECT_EQ(heardPitch["give"], 1);
}

TEST_F(FirstMinute, TheHintToDragShowsAtTheFirstStartGoesAtTheFirstWalkAndStaysGoneAfterARestart) {
    StartGame();
    SceneObject& hint = Find("SwipeToMove");
    const CanvasGroup& fade = Find<CanvasGroup>("SwipeToMove");
    EXPECT_FALSE(hint.IsActiveSelf()) << "the hint waits a little";
    ASSERT_TRUE(RunUntil([&] { return hint.IsActiveSelf(); }, PlayerTutorialSystem::HINT_DELAY + 1));
    RunFor(1);
    EXPECT_FLOAT_EQ(fade.alpha, 1) << "faded in";
    const auto& tutorial = *Find<Zentho::EntityComponent>("Tutorial").owner->GetComponent<PlayerTutorialComponent>();
    EXPECT_FALSE(tutorial.hasSwipedToMove);

    const Vec3 from = Hero().Position();
    ASSERT_TRUE(player.WalkTo(Hero(), from + Vec3(0, 0, 3), 0.5f, 4));
    EXPECT_TRUE(tutorial.hasSwipedToMove);
    RunFor(0.3);
    EXPECT_LT(fade.alpha, 1) << "fading out";
    RunFor(2);
    // The object itself is gone by now, so hint and fade must not be used past this point.
    EXPECT_THROW(Find("SwipeToMove"), std::runtime_error) << "gone once faded";

    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    // The file is checked before the restart, so a flag that was never written can be told from
    // one that was written and not read back.
    EXPECT_THAT(ReadFile(SaveFolder() / "GameSave"), testing::HasSubstr(R"("tutorial":{"hasSwipedToMove":true})"));
    StartGame();
    // Waits as long as the first run allowed for the hint to appear. The second run has its own
    // hint object, which is found but stays inactive.
    RunFor(PlayerTutorialSystem::HINT_DELAY + 1);
    EXPECT_FALSE(Find("SwipeToMove").IsActiveSelf()) << "not shown again";
}

TEST_F(FirstMinute, ThePricePanelOverTheHutCountsTheWoodPaidAndGoesWhenTheHutStands) {
    StartGame();
    // The hero is handed 25 wood, more than the 20 the hut costs, so the test needs no felling.
    HeroComponent<ResCollectorComponent>().currentItems.emplace_back(&Content::Get().Load<ResItem>("res_items/wood"),
                                                                     25);
    Transform& panels = Find("PricePanels").transform;
    const Transform& ring = Find("Landing/Hut/PayIn").transform;
    ASSERT_TRUE(player.WalkTo(Hero(), ring.Position() + Vec3(0, 0, -3), 0.5f, 4));
    ASSERT_EQ(panels.ChildCount(), 1) << "shown on the way to the ring";
    SceneObject& panel = panels.Child(0).Object();
    const auto& pole = *panel.GetBehaviour<Zentho::EntityComponent>()->owner->GetComponent<ResDotPoleComponent>();
    RunFor(0.5);
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(pole.mainCanvasGroup->alpha, 1);
    ASSERT_EQ(pole.counters.size(), 1u);
    EXPECT_EQ(pole.counters.begin()->second->countText->text, "0/20");
    EXPECT_FALSE(pole.titleText->Object().IsActiveSelf()) << "the hut has no title";
    // The panel is placed in screen space, so the mark over the ring is projected through the
    // camera before the two are compared.
    const Vec3 over = Camera::Main()->WorldToScreenPoint(Find("Landing/Hut/PayIn/PricePanel").transform.Position());
    EXPECT_NEAR(panel.transform.Position().x, over.x, 0.5f);
    EXPECT_NEAR(panel.transform.Position().y, over.y, 0.5f);

    // The rope swings on the way as the finger is held, and a log that it shakes loose may be picked up.
    ASSERT_TRUE(player.WalkTo(Hero(), ring.Position(), 0.4f));
    // Read on arrival instead of assumed to be 25. With one log picked up on the way it is 26, and
    // 6 must be left after paying 20.
    const int carried = Held("wood");
    // The text must read 6/20 at a moment when it is looked at, so a counter that jumped from 0 to
    // 20 would run into the time limit.
    ASSERT_TRUE(RunUntil([&] { return pole.counters.begin()->second->countText->text == "6/20"; }, 5)) << "counting";
    ASSERT_TRUE(RunUntil([&] { return !panel.IsActiveSelf(); }, 10)) << "gone once paid in full";
    EXPECT_EQ(Held("wood"), carried - 20);
}

TEST_F(FirstMinute, AFelledTreeLeavesItsStumpAndGrowsBackOnceTheHeroHasWalkedAway) {
    StartGame();
    HealthComponent* tree = NearestStandingTree();
    ASSERT_NE(tree, nullptr);
    // The tree is remembered before the felling, since it is no longer a standing one afterwards.
    // The check of isDead proves that the helper felled this same tree.
    SceneObject& felled = tree->owner->transform->Object();
    FellNearestTree();
    ASSERT_TRUE(tree->isDead);
    EXPECT_TRUE(felled.IsActiveInHierarchy());
    EXPECT_FALSE(felled.Find("Model")->IsActiveSelf());
    EXPECT_TRUE(felled.Find("Stump")->IsActiveSelf());

    // Thirty seconds beside the stump must bring nothing back. The same limit applies again once
    // the hero has walked six units away, so the distance is tested and not time alone.
    RunFor(30);
    EXPECT_TRUE(tree->isDead) << "not while the hero stands beside it";
    ASSERT_TRUE(player.WalkTo(Hero(), felled.transform.Position() + Vec3(0, 0, -6), 0.5f, 4));
    ASSERT_TRUE(RunUntil([&] { return !tree->isDead; }, 30)) << "grown back";
    RunFor(3);
    EXPECT_TRUE(felled.Find("Model")->IsActiveSelf());
    EXPECT_FALSE(felled.Find("Stump")->IsActiveSelf());
}

TEST_F(FirstMinute, TheStrawDummyByTheTrainingPostFallsToTheRopeAndIsStoodUpAgainAFewSecondsLater) {
    StartGame();
    HealthComponent& dummy = ComponentAt<HealthComponent>("Landing/Dummy");
    SceneObject& object = Find("Landing/Dummy");
    FellNearest("dummy");
    ASSERT_TRUE(dummy.isDead);
    // Taken once the helper returns, a little after the fall itself, which the tolerance of 0.2 s
    // has to cover. The walk below must also end within the 8 s, or the dummy would be up before
    // it is watched for.
    const double fell = Clock();
    EXPECT_TRUE(object.Find("Down")->IsActiveSelf()) << "off its stake";
    EXPECT_FALSE(object.Find("Model")->IsActiveSelf());

    // Out of reach of the close weapon, which would knock it down again as it stands.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-4.8f, 0, 9.6f), 0.4f));
    EXPECT_TRUE(RunUntil([&] { return !dummy.isDead; }, 10)) << "stood up again";
    EXPECT_NEAR(Clock() - fell, 8, 0.2);
    EXPECT_EQ(dummy.currentHealth, dummy.CurrentMaxHealth());
    RunFor(3);
    EXPECT_FALSE(dummy.isDead);
    EXPECT_TRUE(object.Find("Model")->IsActiveSelf());
    EXPECT_FALSE(object.Find("Down")->IsActiveSelf());
}

TEST_F(FirstMinute, TheWallsKeepTheHeroOnTheFlatTopOfTheIsland) {
    StartGame();
    // Straight down the screen from the start runs onto the south shore.
    EXPECT_FALSE(player.WalkTo(Hero(), Vec3(0, 0, -30), 0.5f, 4));
    // The goal at z -30 lies beyond the shore, so the walk has to fail with the hero held short of
    // z -13.5.
    EXPECT_GT(Hero().Position().z, -13.5f);
    EXPECT_NEAR(Hero().Position().y, 0, 0.35f) << "on the ground, not pushed over the wall";
}

}  // namespace
}  // namespace Testing
