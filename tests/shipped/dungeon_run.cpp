/*
 * Walks the test player through the game's dungeons and checks what each stage leaves behind. The
 * methods build scene paths from a Dungeon record's root, so the same steps serve both dungeons. A
 * run has a fixed order, opening the gate, walking in, following the way, beating the boss and
 * opening the chest, and each step relies on the state left by the one before. RunThrough checks
 * that whole chain, while the crypt's and the frost cave's own methods take part of it and look at
 * details. A fatal assertion leaves only the function it stands in, so callers here wrap the void
 * steps in ASSERT_NO_FATAL_FAILURE.
 */
#include "shipped/dungeon_run.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "framework/save/game_data.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/progression/quests.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/maps.h"
#include "support/log_recorder.h"

namespace Testing {

using namespace Kelvane;

const char* const FOUR_MAPS = R"({"gameSaveData":{"res":[{"id":"dungeon_map","count":4}]}})";
// The gates' lastDungeonID is the field that RunThrough finds set after a finished run, so this
// save begins where such a run ends.
const char* const FOUR_MAPS_AFTER_THE_CRYPT =
    R"({"gameSaveData":{"res":[{"id":"dungeon_map","count":4}],"currentMapGroupID":"green_island","mapGroups":[)"
    R"({"id":"green_island","dungeonEntranceSpawners":[{"id":"landing_gates","currentDungeonID":"",)"
    R"("currentPosIndex":0,"isDeleteUponLoad":false,"lastDungeonID":"crypt"}]}]}})";

// RestAtTheWellAndStirTheGolem uses these points by index: the first five lead past the first
// portcullis, and the last one enters the golem's hall. A point added or dropped near the start
// shifts that split.
const Dungeon CRYPT{"crypt",
                    "Crypt",
                    "Golem",
                    "beat_golem",
                    {{5.6f, 0, 0.5f},
                     {5.6f, 0, 5},
                     {-5.6f, 0, 5},
                     {-5.6f, 0, 9.2f},
                     {0, 0, 13},
                     {2, 0, 24},
                     {5, 0, 24},
                     {1.5f, 0, 24},
                     {-3, 0, 26.5f},
                     {-3, 0, 31}}};
// The point at x 1, z 20 stands here twice because the way steps aside to x 5.6 and comes back
// before going on.
const Dungeon FROST_CAVE{"frost_cave",
                         "FrostCave",
                         "Giant",
                         "beat_giant",
                         {{0.9f, 0, 0.5f},
                          {0.9f, 0, 3.9f},
                          {4.5f, 0, 3.9f},
                          {4.5f, 0, 8.3f},
                          {5.6f, 0, 9.2f},
                          {3, 0, 9.2f},
                          {0, 0, 13},
                          {1, 0, 17},
                          {1, 0, 20},
                          {5.6f, 0, 20},
                          {1, 0, 20},
                          {1, 0, 23},
                          {-4, 0, 26.5f},
                          {-4, 0, 31}}};

// The gates of whichever map group is in: the Landing's, or the snowy shore's.
DungeonEntranceSpawnerComponent& DungeonRun::Gates() const {
    const char* const gates = World::Get().FindScene("shore") ? "Shore/DungeonGates" : "Landing/DungeonGates";
    return *Find<Zentho::EntityComponent>(gates).owner->GetComponent<DungeonEntranceSpawnerComponent>();
}

// Null while the gates have no current position. OpenTheWayIn waits for that to change, and
// RunThrough expects null again once the hero is back.
Zentho::Entity* DungeonRun::OpenGate() const {
    const auto& open = Gates().currentDungeonPos;
    return open ? open->Entity.Get() : nullptr;
}

bool DungeonRun::HasRecordOf(const std::string& group) const {
    return std::ranges::any_of(Save().mapGroups, [&](const auto& record) { return record->id == group; });
}

// Both conditions are needed: a dungeon's scene being in does not count as arrival while the
// landing is still there too.
bool DungeonRun::In(const std::string& scene) {
    return World::Get().FindScene(scene) && !World::Get().FindScene("landing");
}

// Nothing is checked on the way, so the path must name an entity that has health.
HealthComponent& DungeonRun::HealthAt(std::string_view path) const {
    return *Find<Zentho::EntityComponent>(path).owner->GetComponent<HealthComponent>();
}

bool DungeonRun::OpenTheWayIn() {
    TapOn("DungeonMap/Open");
    return RunUntil([&] { return OpenGate() != nullptr; }, 3);
}

// The stages run in order and stop at the first failure. The gate's position is read at once, so a
// gate must already be open.
bool DungeonRun::WalkIntoTheGate(const Dungeon& dungeon) {
    return player.WalkInto(Hero(), OpenGate()->transform->Position(), 12) &&
           RunUntil([&] { return In(dungeon.id); }, 3) && LoadingScreenIsGone();
}

void DungeonRun::WalkTheWay(const Dungeon& dungeon) {
    // Inactive until some point of the way sets it going, so its becoming active is the sign that
    // it rolls.
    const SceneObject& boulder = Find(dungeon.root + "/Boulder");
    bool rolling = false;
    for (const Vec3& point : dungeon.way) {
        ASSERT_TRUE(player.WalkTo(Hero(), point, 0.4f, 8)) << point.x << ", " << point.z;
        // Tested before the flag is updated, so the moment is reported once. The flag then stays
        // true even if the boulder is switched off again.
        if (!rolling && boulder.IsActiveSelf()) Moment(dungeon, "boulder");
        rolling |= boulder.IsActiveSelf();
    }
}

bool DungeonRun::BeatTheBoss(const Dungeon& dungeon) {
    Zentho::Entity& boss = *Find<Zentho::EntityComponent>(dungeon.root + "/" + dungeon.boss).owner;
    HealthComponent& health = *boss.GetComponent<HealthComponent>();
    // Circling at three units ends when the boss is dead, or fails after 120 seconds.
    return player.Circle(
        Hero(), *boss.transform, 3.0f, [&] { return health.isDead; }, 120);
}

void DungeonRun::OpenTheChest(const Dungeon& dungeon) {
    // The chest has health like an enemy and opens by losing it, hence the held finger and the
    // wait for isDead.
    HealthComponent& chest = HealthAt(dungeon.root + "/Reward");
    ASSERT_TRUE(player.WalkTo(Hero(), chest.owner->transform->Position(), 2.2f));
    RunFor(0.6);
    player.Press(TestPlayer::Thumb());
    EXPECT_TRUE(RunUntil([&] { return chest.isDead; }, 10)) << "the chest bursts under the rope";
    player.Release();
    RunFor(1);  // for what it threw out to land
    // The bound ends the loop even if a pickup cannot be reached. A walk's result is not looked
    // at, as the next search shows whether anything still lies there.
    for (int tries = 0; tries < 30; ++tries) {
        const ResDropComponent* lying = NearestLying();
        if (!lying) return;
        player.WalkTo(Hero(), lying->owner->transform->Position(), 0.6f, 4);
        RunFor(0.4);
    }
}

const ResDropComponent* DungeonRun::NearestLying() const {
    const ResDropComponent* nearest = nullptr;
    float best = 1e9f;
    for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
        const auto* pickup = entity->owner ? entity->owner->GetComponent<ResDropComponent>() : nullptr;
        // Pickups that cannot be collected yet, or have been already, are passed over.
        // OpenTheChest would otherwise keep walking to something it cannot pick up and not see
        // that the floor is empty.
        if (!pickup || !pickup->collider || !pickup->canBeCollected || pickup->isCollected) continue;
        const float distance = glm::distance(Flat(Hero().Position()), Flat(pickup->owner->transform->Position()));
        if (distance < best) best = distance, nearest = pickup;
    }
    return nearest;
}

void DungeonRun::RunThrough(const Dungeon& dungeon) {
    // Made first, so that the check for faults at the very end covers the whole run.
    LogRecorder logged;
    ASSERT_EQ(Find<Label>("DungeonMap/Open/Count").text, "4/4");
    ASSERT_TRUE(OpenTheWayIn());
    const Ref<Zentho::Entity> gate = OpenGate();
    EXPECT_EQ(gate->sceneObject->GetBehaviour<GEInvoker_SetCurrentMapGroupID>()->Map()->id, dungeon.id);
    // The camera leaves the hero when the gate opens, and the run goes on only once it is back.
    EXPECT_TRUE(RunUntil([&] { return CameraTarget() == &Hero(); }, 4)) << "the camera comes back to the hero";
    // Read and copied now, because the gate belongs to the island, which is gone while the hero is
    // in the dungeon. It is compared with the hero's place after the return.
    const Vec3 returnPoint = Find<GEInvoker_SetIntersceneMidLoad>(std::string(gate->sceneObject->name) + "/ReturnPoint")
                                 .playerSpawnPos->Position();

    ASSERT_TRUE(WalkIntoTheGate(dungeon));
    EXPECT_EQ(Save().currentMapGroupID, dungeon.id);
    EXPECT_FALSE(Find("DungeonMap/Open").IsActiveSelf()) << "no map panel inside a dungeon";
    Moment(dungeon, "entered");

    HealthComponent& hero = HealthAt("Hero");
    ASSERT_NO_FATAL_FAILURE(WalkTheWay(dungeon));
    EXPECT_FALSE(Find(dungeon.root + "/FirstGate").IsActiveSelf()) << "the plate lifted the first portcullis";
    EXPECT_TRUE(RunUntil([&] { return !Find(dungeon.root + "/SecondGate").IsActiveSelf(); }, 6))
        << "the boulder rolled over the pit";
    EXPECT_EQ(hero.currentHealth, hero.CurrentMaxHealth()) << "the way round the spikes and the boulder is clear";

    const std::string boss = dungeon.root + "/" + dungeon.boss;
    EnemyBrainComponent& brain = *Find<Zentho::EntityComponent>(boss).owner->GetComponent<EnemyBrainComponent>();
    ASSERT_TRUE(RunUntil([&] { return brain.isActive; }, 3)) << "the boss wakes";
    RunFor(1);
    Moment(dungeon, "woken");
    EXPECT_FALSE(Find<Engine::Animator>(boss + "/Model/Rig").GetBool("boo_stoned"));
    // Checked before the fight and again after it, which ties the exit's appearance to the boss's
    // fall.
    EXPECT_FALSE(Find(dungeon.root + "/Exit").IsActiveSelf()) << "no way out while it stands";
    ASSERT_TRUE(BeatTheBoss(dungeon));
    Moment(dungeon, "beaten");
    ASSERT_TRUE(RunUntil([&] { return Find(dungeon.root + "/Exit").IsActiveSelf(); }, 1));

    // Counted after the fight, so that coins gained earlier do not pass for the chest's.
    const int coins = Held("coin");
    ASSERT_NO_FATAL_FAILURE(OpenTheChest(dungeon));
    Moment(dungeon, "chest");
    EXPECT_GT(Held("coin"), coins) << "the chest pays";
    // The four pieces that opened the gate are still held in here, and the chest adds one: 4 + 1 =
    // 5. Back on the island the four are taken off, and 5 - 4 = 1 is left.
    EXPECT_EQ(Held("dungeon_map"), 5) << "and holds a piece of the next map";
    const auto& quests = *Find<Zentho::EntityComponent>("Quests").owner->GetComponent<QuestComponent>();
    // Searches all the chain's quests and not just the current one, since a quest further along
    // counts up as well.
    const auto cleared = std::ranges::find_if(quests.questRuntimes, [&](const auto& inPlay) {
        return inPlay->quest->id == dungeon.quest && inPlay->currentCount >= inPlay->quest->targetCount;
    });
    EXPECT_NE(cleared, quests.questRuntimes.end()) << dungeon.quest << " counts though the chain is elsewhere";

    ASSERT_TRUE(player.WalkInto(Hero(), Find(dungeon.root + "/Exit").transform.Position(), 15));
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 3));
    ASSERT_TRUE(LoadingScreenIsGone());
    EXPECT_EQ(Save().currentMapGroupID, "green_island");
    EXPECT_LT(glm::distance(Flat(Hero().Position()), Flat(returnPoint)), 0.5f) << "back where the hero went in";
    EXPECT_EQ(Held("dungeon_map"), 1) << "the four that opened it are spent";
    EXPECT_FALSE(HasRecordOf(dungeon.id)) << "the dungeon starts afresh next time";
    EXPECT_EQ(Gates().lastDungeonID, dungeon.id);
    EXPECT_EQ(OpenGate(), nullptr);
    Moment(dungeon, "back");
    EXPECT_THAT(logged.Faults(), testing::IsEmpty()) << "no warning on the way";
}

void DungeonRun::WalkToTheBossHall(const Dungeon& dungeon) {
    ASSERT_TRUE(OpenTheWayIn());
    // Time for the camera to come back from the gate, which RunThrough also allows up to four
    // seconds.
    RunFor(4);
    ASSERT_TRUE(WalkIntoTheGate(dungeon));
    ASSERT_NO_FATAL_FAILURE(WalkTheWay(dungeon));
}

void DungeonRun::RestAtTheWellAndStirTheGolem() {
    ASSERT_TRUE(OpenTheWayIn());
    RunFor(4);
    ASSERT_TRUE(WalkIntoTheGate(CRYPT));
    // The assertion inside returns from the lambda alone, so the call is wrapped to stop the whole
    // method too.
    const auto wayTo = [&](std::size_t end) {
        for (std::size_t i = 0; i < end; ++i) ASSERT_TRUE(player.WalkTo(Hero(), CRYPT.way[i], 0.4f, 8));
    };
    ASSERT_NO_FATAL_FAILURE(wayTo(5));  // past the first portcullis

    const Transform& points = Find("Crypt/Offerings/Points").transform;
    // Lists the coins that can be collected within 0.2 units of an offering point and so leaves
    // out other coins in the dungeon. It searches anew on each call, because a pickup found
    // earlier may have been collected since.
    const auto standing = [&] {
        std::vector<const ResDropComponent*> coins;
        for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
            const auto* pickup = entity->owner ? entity->owner->GetComponent<ResDropComponent>() : nullptr;
            if (!pickup || !pickup->canBeCollected || pickup->isCollected || pickup->item->id != "coin") continue;
            for (int i = 0; i < points.ChildCount(); ++i)
                if (glm::distance(Flat(points.Child(i).Position()), Flat(pickup->owner->transform->Position())) < 0.2f)
                    coins.push_back(pickup);
        }
        return coins;
    };
    ASSERT_TRUE(RunUntil([&] { return standing().size() == 3; }, 20)) << "a coin on each point behind the well";
    const int before = Held("coin");
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3.5f, 0, 20), 0.4f));
    Moment(CRYPT, "offerings");
    // Six tries for three coins leave room for a walk that misses.
    for (int tries = 0; tries < 6 && !standing().empty(); ++tries)
        player.WalkTo(Hero(), standing().front()->owner->transform->Position(), 0.3f, 4);
    // The last coin may still be on its way into the count.
    RunFor(0.5);
    EXPECT_EQ(Held("coin"), before + 3);
    EXPECT_TRUE(RunUntil([&] { return !standing().empty(); }, 10)) << "and before long another turns up";

    // On through the boulder's room to the door of the golem's hall.
    ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3.5f, 0, 20), 0.4f));
    // Goes on from the sixth point and stops short of the last: of ten points it walks indices 5
    // to 8. The last one stirs the golem, and the crates have to be measured before that.
    for (std::size_t i = 5; i + 1 < CRYPT.way.size(); ++i)
        ASSERT_TRUE(player.WalkTo(Hero(), CRYPT.way[i], 0.4f, 8)) << i;
    ASSERT_TRUE(RunUntil([&] { return !Find("Crypt/SecondGate").IsActiveSelf(); }, 6));

    const Vec3 golem = Find("Crypt/Golem").transform.Position();
    const Transform& crates = Find("Crypt/Crates").transform;
    // Kept in the order of the children and compared by the same index after the jolt.
    std::vector<float> offBefore;
    for (int i = 0; i < crates.ChildCount(); ++i)
        offBefore.push_back(glm::distance(Flat(crates.Child(i).Position()), Flat(golem)));
    ASSERT_TRUE(player.WalkTo(Hero(), CRYPT.way.back(), 0.4f, 8));
    float highest = 0;
    // Stepped a frame at a time for 18 frames, 0.3 s, to catch the top of the crates' jump. A
    // plain wait would show only where they came down.
    for (int frame = 0; frame < 18; ++frame) {
        Step();
        for (int i = 0; i < crates.ChildCount(); ++i) highest = std::max(highest, crates.Child(i).Position().y);
    }
    Moment(CRYPT, "stirred");
    RunFor(1.5);
    EXPECT_GT(highest, 0.2f) << "the jolt lifts the crates off the floor";
    // A crate has to end more than one unit further from the golem's first place than it began, so
    // a mere wobble does not pass.
    for (int i = 0; i < crates.ChildCount(); ++i)
        EXPECT_GT(glm::distance(Flat(crates.Child(i).Position()), Flat(golem)), offBefore[i] + 1) << "crate " << i;

    ASSERT_TRUE(BeatTheBoss(CRYPT));
    const SceneObject& chest = Find("Crypt/Reward");
    ASSERT_TRUE(RunUntil([&] { return chest.IsActiveSelf(); }, 1));
    EXPECT_NEAR(chest.transform.Position().y, 0, 0.01f) << "the chest stands on the floor, not where it hung";
    EXPECT_NEAR(chest.transform.Position().x, -3.5f, 0.01f);
    RunFor(1);
    Moment(CRYPT, "chest-down");
}

void DungeonRun::ThawTheFrostCave() {
    ASSERT_TRUE(OpenTheWayIn());
    RunFor(4);
    ASSERT_TRUE(WalkIntoTheGate(FROST_CAVE));
    // These references are held across the fight, so the same objects are seen before and after it
    // and only their state may differ.
    HealthComponent& chest = HealthAt("FrostCave/Reward");
    const SceneObject& ice = Find("FrostCave/Reward/Ice");
    const SceneObject& fallen = Find("FrostCave/WayOut/Fallen");
    const SceneObject& exit = Find("FrostCave/Exit");
    EXPECT_FALSE(chest.canBeDamaged) << "iced in";
    EXPECT_TRUE(ice.IsActiveSelf());
    EXPECT_TRUE(fallen.IsActiveSelf()) << "the way out lies fallen in";
    EXPECT_FALSE(exit.IsActiveSelf());

    ASSERT_NO_FATAL_FAILURE(WalkTheWay(FROST_CAVE));
    RunFor(1);
    Moment(FROST_CAVE, "iced");
    // The checks below follow with no wait between, because the exit is caught while still
    // growing: under half its height now, and exactly full height within two seconds.
    ASSERT_TRUE(BeatTheBoss(FROST_CAVE));
    EXPECT_TRUE(chest.canBeDamaged) << "thawed";
    EXPECT_FALSE(ice.IsActiveSelf());
    EXPECT_FALSE(fallen.IsActiveSelf());
    ASSERT_TRUE(exit.IsActiveSelf()) << "the way out is built up";
    EXPECT_LT(exit.transform.LocalScale().y, 0.5f) << "and rises from the ground";
    EXPECT_TRUE(RunUntil([&] { return exit.transform.LocalScale().y == 1; }, 2));
    Moment(FROST_CAVE, "thawed");
}

// A plain pointer, compared by address with the hero's transform.
Transform* DungeonRun::CameraTarget() const {
    return Find<Zentho::EntityComponent>("CameraRig").owner->GetComponent<CameraComponent>()->target.Get();
}

}  // namespace Testing
