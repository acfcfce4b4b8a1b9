// Runs through both dungeons in the shipped game, by the pointer alone: four map pieces open the way in; the hero
// threads the spiked plates, lifts the portcullises with the plates and the boulder, wakes and beats the boss, breaks
// open its chest, and walks out to where it went in, and the island takes it back as a finished dungeon leaves it.
#include "shipped/dungeon_run.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/label.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/interface/scale_bounce_animation.h"
#include "game/world/interface/tutorial_arrow.h"

namespace Testing {
namespace {

using namespace Kelvane;

TEST_F(DungeonRun, TheCryptIsCrossedItsGolemBeatenAndItsChestTakenBeforeTheHeroWalksOut) {
    WriteSave(FOUR_MAPS);
    StartGame();
    // A fatal failure inside a helper only returns from that helper. The wrapper ends the test as
    // well, so that the checks below do not run on a half-finished dungeon.
    ASSERT_NO_FATAL_FAILURE(RunThrough(CRYPT));

    ASSERT_NE(Gates().lastSpawnPos, nullptr);
    // Held as a Ref because the gate may be destroyed while the test waits. The last wait accepts
    // either end, gone or merely inactive.
    const Ref<Zentho::Entity> shown = Gates().lastSpawnPos->Entity;
    ASSERT_TRUE(shown) << "the finished dungeon's gate is shown once more";
    // The animation scales its own target and not the gate's root, so the shrinking is read from
    // there.
    const Transform& model = *shown->sceneObject->GetBehaviour<ScaleBounceAnimation>()->target;
    EXPECT_TRUE(RunUntil([&] { return model.LocalScale().x < 0.9f; }, 2)) << "and shrinks away";
    EXPECT_TRUE(RunUntil([&] { return !shown || !shown->sceneObject->IsActiveInHierarchy(); }, 2));
}

TEST_F(DungeonRun, AfterTheCryptTheGatesLeadIntoTheFrostCaveAndItsGiant) {
    // The save decides which dungeon the gates lead to: the same four pieces open the crypt with
    // the other save and the frost cave with this one.
    WriteSave(FOUR_MAPS_AFTER_THE_CRYPT);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(RunThrough(FROST_CAVE));
}

TEST_F(DungeonRun, TheCryptKeepsCoinsComingBehindItsWellItsGolemThrowsOffItsCratesAndItsChestLandsOnTheFloor) {
    WriteSave(FOUR_MAPS);
    StartGame();
    // A fatal failure in this helper needs no wrapper, as nothing follows it that would have to be
    // held back.
    RestAtTheWellAndStirTheGolem();
}

TEST_F(DungeonRun, TheFrostCavesChestStaysIcedInAndItsWayOutFallenUntilTheGiantFalls) {
    WriteSave(FOUR_MAPS_AFTER_THE_CRYPT);
    StartGame();
    ThawTheFrostCave();
}

TEST_F(DungeonRun, LeavingTheGolemsHallLaysItToSleepAndComingBackWakesIt) {
    WriteSave(FOUR_MAPS);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(WalkToTheBossHall(CRYPT));
    const std::string golem = "Crypt/Golem";
    const auto& brain = *Find<Zentho::EntityComponent>(golem).owner->GetComponent<EnemyBrainComponent>();
    HealthComponent& health = HealthAt(golem);
    const Animator& rig = Find<Animator>(golem + "/Model/Rig");
    // The fight has to be on first. Otherwise the sleep checked further down could be one that the
    // golem never left.
    ASSERT_TRUE(RunUntil([&] { return brain.isActive; }, 3));
    EXPECT_TRUE(health.canBeDamaged);

    // Back at z = 25 the hero is outside the hall, and at z = 31 inside again. The golem's
    // activity, its being open to damage and its stone pose must all change together.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3, 0, 25), 0.4f));
    RunFor(0.5);
    EXPECT_FALSE(brain.isActive) << "asleep again";
    EXPECT_FALSE(health.canBeDamaged) << "and a statue that the rope cannot hurt";
    EXPECT_TRUE(rig.GetBool("boo_stoned"));

    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3, 0, 31), 0.4f));
    EXPECT_TRUE(RunUntil([&] { return brain.isActive && !rig.GetBool("boo_stoned"); }, 2)) << "awake once more";
}

// The animator's clip events reach the relayer on the rig as they reach any listener; the test raises the slam's.
TEST_F(DungeonRun, TheGolemsSlamRaisesDustFromBothItsFeet) {
    WriteSave(FOUR_MAPS);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(WalkToTheBossHall(CRYPT));
    const std::string rig = "Crypt/Golem/Model/Rig";
    const ParticleSystem& left = Find<ParticleSystem>(rig + "/LegL/Dust");
    const ParticleSystem& right = Find<ParticleSystem>(rig + "/LegR/Dust");
    RunFor(1);
    // At least one foot has to be still before the event. If both were raising dust already, the
    // checks after it would prove nothing.
    ASSERT_FALSE(left.IsEmitting() && right.IsEmitting());
    // One attack event has to start the dust at both feet.
    Find<AnimationEventBroadcaster>(rig).TriggerEvent("attack");
    EXPECT_TRUE(left.IsEmitting());
    EXPECT_TRUE(right.IsEmitting());
}

TEST_F(DungeonRun, ABrokenCampGivesUpTwoPiecesOfAMapThatWaitToBePickedUp) {
    StartGame();
    CrossBridge();
    // CrossBridge reports a fatal failure without ending this test, so it is asked for here by
    // hand.
    if (HasFatalFailure()) return;
    Bus().OnApplyDamageUntilDie(HealthAt("Quarry/Camp"));
    RunFor(45);
    int lying = 0;
    for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
        // An entity component may have no owner, and most entities are no pickup. Both give null
        // and add nothing to the count.
        const auto* pickup = entity->owner ? entity->owner->GetComponent<ResDropComponent>() : nullptr;
        lying += pickup && pickup->canBeCollected && pickup->item->id == "dungeon_map";
    }
    EXPECT_EQ(lying, 2) << "still there long after a log would have faded";
    // Each piece picked up leaves the lying ones, so the loop ends when none is found. A piece
    // that cannot be reached ends the test instead.
    while (const ResDropComponent* piece = NearestLying())
        ASSERT_TRUE(player.WalkTo(Hero(), piece->owner->transform->Position(), 0.6f)) << "reached a piece";
    RunFor(0.5);
    EXPECT_EQ(Held("dungeon_map"), 2);
    EXPECT_EQ(Find<Label>("DungeonMap/Open/Count").text, "2/4");
}

// The spiked plates strike once a press: four presses fell the hero.
TEST_F(DungeonRun, DyingAfterTheGolemFellStartsTheCryptAgainWithItsWayOutStillToBeWon) {
    WriteSave(FOUR_MAPS);
    StartGame();
    ASSERT_NO_FATAL_FAILURE(WalkToTheBossHall(CRYPT));
    ASSERT_TRUE(BeatTheBoss(CRYPT));
    ASSERT_TRUE(RunUntil([&] { return Find("Crypt/Exit").IsActiveSelf(); }, 1));

    // The Ref turns null when the old scene goes, which is what tells a crypt loaded again from
    // the one the hero is still in.
    const Ref<GameManager> manager = &Find<GameManager>("GameManager");
    const Vec3 spikes = Find("Crypt/Spikes").transform.Child(4).Position();
    // The points lead back the way the hero came, from the hall through to the first room, since
    // the spikes lie near the entrance.
    for (const Vec3& back : {Vec3(-3, 0, 31), Vec3(-3, 0, 26.5f), Vec3(0, 0, 13), Vec3(0, 0, 9.5f)})
        ASSERT_TRUE(player.WalkTo(Hero(), back, 0.5f)) << "back to the first room";
    // Four presses are enough, and up to eight are allowed in case one does not count.
    for (int press = 0; press < 8 && !HealthAt("Hero").isDead; ++press) {
        ASSERT_TRUE(player.WalkTo(Hero(), spikes, 0.3f));
        RunFor(0.3);
        if (!HealthAt("Hero").isDead) {
            // A plate strikes once a press, so the hero has to step off, two units further on,
            // before the next press can hurt.
            ASSERT_TRUE(player.WalkTo(Hero(), spikes + Vec3(0, 0, 2), 0.3f));
        }
    }
    EXPECT_TRUE(HealthAt("Hero").isDead);
    ASSERT_TRUE(RunUntil([&] { return !manager && In("crypt"); }, 6)) << "the crypt loads again";
    ASSERT_TRUE(LoadingScreenIsGone());
    EXPECT_FALSE(HealthAt("Crypt/Golem").isDead) << "the golem sleeps in its hall once more";
    EXPECT_FALSE(Find("Crypt/Exit").IsActiveSelf());

    // Nothing from the first victory may carry over: the whole way and the fight are done again,
    // and only then does the exit open.
    ASSERT_NO_FATAL_FAILURE(WalkTheWay(CRYPT));
    ASSERT_TRUE(BeatTheBoss(CRYPT));
    ASSERT_TRUE(RunUntil([&] { return Find("Crypt/Exit").IsActiveSelf(); }, 1)) << "the way out opens as before";
    ASSERT_TRUE(player.WalkInto(Hero(), Find("Crypt/Exit").transform.Position(), 15));
    EXPECT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 3));
}

TEST_F(DungeonRun, NowAndThenABeatenBruteDropsAPieceOfAMap) {
    StartGame();
    int pieces = 0;
    // Drops are counted as they are announced, so a piece counts even if it is later picked up or
    // returned to the pool. The listener writes to a local of this test.
    Bus().OnSpawnedEntity.Add([&](Zentho::Entity& entity) {
        const auto* pickup = entity.GetComponent<ResDropComponent>();
        pieces += pickup && pickup->item->id == "dungeon_map";
    });
    const Template<Zentho::EntityComponent> brute(&Content::Get().Load<TemplateAsset>("enemies/brute"));
    constexpr int FALLS = 40;
    for (int fall = 0; fall < FALLS; ++fall) {
        Zentho::Entity* spawned = Bus().OnSpawnEntityFromPool(brute);
        ASSERT_NE(spawned, nullptr);
        // Placed before it is announced, so that whoever hears of the brute already finds it where
        // it stands.
        spawned->transform->SetPosition(Vec3(-3, 0, 20));
        Bus().OnSpawnedEntity(*spawned);
        Step();
        Bus().OnApplyDamageUntilDie(*spawned->GetComponent<HealthComponent>());
        Step();
    }
    // The drop is a matter of chance, so the limits are wide: about 10 pieces are expected of 40
    // falls, and 5 to 19 pass.
    EXPECT_GT(pieces, FALLS / 10) << "about one in four";
    EXPECT_LT(pieces, FALLS / 2);
}

TEST_F(DungeonRun, QuittingInsideADungeonStartsAgainOnTheFirstIsland) {
    WriteSave(FOUR_MAPS);
    StartGame();
    ASSERT_TRUE(OpenTheWayIn());
    // The pieces must finish merging and the gate must open before the hero can walk into it.
    RunFor(4);
    ASSERT_TRUE(WalkIntoTheGate(CRYPT));
    Step(5);

    // Losing the focus is how a player leaves the game here. The second start then has to go by
    // what was saved up to that moment.
    runtime->SetFocus(false);
    StartGame();
    EXPECT_EQ(Save().currentMapGroupID, "green_island");
    EXPECT_FALSE(World::Get().FindScene("crypt"));
    EXPECT_EQ(Held("dungeon_map"), 4) << "an unfinished dungeon spends nothing";
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

using namespace Kelvane;

// Four map pieces, with the chain's quests up to the crypt's done or not.
std::string FourMapsWithQuestsDone(bool upToTheGolem) {
    // With the flag off, the list stays empty and the chain begins at its first quest. With it on,
    // each quest before the golem's is written as done and its reward as given, which makes the
    // golem's the current one.
    std::string quests;
    if (upToTheGolem) {
        for (const char* id : {"chop_trees", "gather_wood", "build_hut", "break_rocks", "build_sawmill", "make_planks",
                               "train_rope", "build_bridge", "break_quarry_rocks", "train_melee", "mine_iron",
                               "build_forge", "forge_ammunition", "break_camp", "find_maps"})
            quests += fmt::format(R"({}{{"id":"{}","currentCount":1,"isRewardApplied":true}})",
                                  quests.empty() ? "" : ",", id);
    }
    // Doubled braces stand for single ones in the format text, and only the pair inside the
    // brackets is filled in. With no quests done, that part reads "quests":[].
    return fmt::format(R"({{"gameSaveData":{{"res":[{{"id":"dungeon_map","count":4}}],"quests":[{}]}}}})", quests);
}

// Inside the crypt the card and the arrow show the golem's quest when it is the current one; a quest of the island
// has nothing to do there, and the card is put away with the arrow until it is shown again on the island.
TEST_F(DungeonRun, InsideTheCryptTheCardShowsOnlyAQuestThatCanBeDoneThere) {
    for (const bool upToTheGolem : {false, true}) {
        SCOPED_TRACE(upToTheGolem ? "the golem's quest is current" : "an island quest is current");
        WriteSave(FourMapsWithQuestsDone(upToTheGolem));
        StartGame();
        // Looks the card up again at each call, so no reference is kept across the change of
        // scene.
        const auto card = [this] { return Find<Animator>("QuestCard/Panel").CurrentStateName(); };
        // The card has to be seen on the island first, so that its being hidden in the crypt means
        // it was put away and not that it never came.
        ASSERT_TRUE(RunUntil([&] { return card() == "show"; }, 6)) << "on the island";
        ASSERT_TRUE(OpenTheWayIn());
        RunFor(4);
        ASSERT_TRUE(WalkIntoTheGate(CRYPT));
        RunFor(6);
        const Transform* arrowTarget = Find<TutorialArrow>("GuideArrow").Target();
        if (upToTheGolem) {
            EXPECT_EQ(card(), "show");
            EXPECT_EQ(Find<Label>("QuestCard/Panel/Card/Title").text, "Beat the golem of the crypt");
            EXPECT_EQ(arrowTarget, &Find("Crypt/Golem").transform) << "toward the golem";
        } else {
            EXPECT_EQ(card(), "hidden");
            EXPECT_EQ(arrowTarget, nullptr);
        }
        // Each pass begins from its own save, so the running game is ended before the next one is
        // written.
        Shutdown();
    }
}

}  // namespace
}  // namespace Testing
