// The whole game, played from an empty save to its end through the pointer alone: the Landing's and the Quarry's
// quests with both upgrades, the camps and the first dungeon, the Ridge and its boat, the snowy shore with the second
// dungeon and the beacon, and two endless quests back home; on the way the gunner's pistol is shot empty and the hero
// falls once. The test player decides each step from what it sees, so the second run, which closes the game at random
// moments and starts it again from its save, goes on from wherever the restart puts it.
#include <map>
#include <random>

#include "engine/device/preferences.h"
#include "engine/ui/button.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/progression/experience.h"
#include "game/economy/progression/quests.h"
#include "game/economy/progression/upgrades.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/player_data.h"
#include "game/player/skins/player_skin.h"
#include "game/player/skins/skin_panel.h"
#include "shipped/dungeon_run.h"

namespace Testing {
namespace {

using namespace Kelvane;

/// Thrown between two frames to close the game at a random moment; the play loop starts it again.
struct Closed {};

class Playthrough : public DungeonRun {
protected:
    /// Where the hero is, as far as the way between places goes.
    enum class Place { Landing, Quarry, Pit, Ridge, Shore, Dungeon };

    static Place PlaceOf(const Vec3& at) {
        if (World::Get().FindScene("crypt") || World::Get().FindScene("frost_cave")) return Place::Dungeon;
        if (World::Get().FindScene("shore")) return Place::Shore;
        if (at.x > 27) return Place::Ridge;
        if (at.z > 65 && at.x < 13) return Place::Pit;
        return at.z > 36.5f ? Place::Quarry : Place::Landing;
    }
    Place Here() const { return PlaceOf(Hero().Position()); }
    bool Loaded(const char* scene) const { return World::Get().FindScene(scene) != nullptr; }
    /// The hero is there to be steered: the game is in, and no loading screen or fall is in the way.
    bool Playable() const {
        const SceneObject* loading = TryFind("Loading");
        const SceneObject* fallen = TryFind("GameOverPanel");
        return TryFind("Hero") && TryFind("Quests") && loading && !loading->IsActiveSelf() && fallen &&
               !fallen->IsActiveSelf();
    }
    bool WaitUntilPlayable(double seconds = 12) {
        return RunUntil([this] { return Playable(); }, seconds);
    }

    // Ways between the places. The pointer walks straight, so each way is a few points round what stands between.
    bool Walk(std::initializer_list<Vec3> points, double secondsEach = 12) {
        return std::ranges::all_of(
            points, [&](const Vec3& point) { return Playable() && player.WalkTo(Hero(), point, 0.8f, secondsEach); });
    }
    bool Swing(const Vec3& farRim) {
        return Playable() && ShippedGame::SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), farRim);
    }
    /// One step of the way toward a place; false if the step could not be taken.
    bool StepToward(Place target) {
        const Place here = Here();
        if (here == Place::Dungeon) return false;
        if (here == Place::Shore) return Board("Shore/Boat", "landing");
        if (target == Place::Shore) {
            if (here != Place::Ridge) return StepToward(Place::Ridge);
            return IsBuilt("Ridge/Harbour") && Walk({{67, 0, 52}, {76, 0, 48}}) &&
                   Board("Ridge/Harbour/Board", "shore");
        }
        switch (here) {
            case Place::Landing: return IsBuilt("Landing/Bridge") && Walk({{-3, 0, 28}, {-3, 0, 34}, {-3, 0, 49}});
            case Place::Pit: GoThroughIronGate(false); return !HasFatalFailure();
            case Place::Quarry:
                if (target == Place::Landing) return Walk({{-3, 0, 49}, {-3, 0, 34}, {-3, 0, 28}});
                if (target == Place::Pit) return GoThroughIronGate(true), !HasFatalFailure();
                return Walk({{1, 0, 58}, {8, 0, 63}, {13, 0, 62.5f}}) &&
                       RunUntil([this] { return Loaded("ridge"); }, 2) && Walk({{18, 0, 62}}) && Swing({39, 0, 62});
            case Place::Ridge:
                if (Hero().Position().x > 60 && !Walk({{67, 0, 54}})) return false;
                return Walk({{51, 0, 60}, {43, 0, 62}}) && Swing({21, 0, 62}) && Walk({{13, 0, 62.5f}, {8, 0, 63}});
            default: return false;
        }
    }
    bool GoTo(Place target) {
        for (int hops = 0; hops < 6 && Playable() && Here() != target; ++hops) {
            if (!StepToward(target)) return false;
        }
        return Playable() && Here() == target;
    }
    /// Walks into the way aboard and waits for the other map group.
    bool Board(std::string_view way, const char* arriving) {
        return player.WalkInto(Hero(), Find(way).transform.Position(), 40) &&
               RunUntil([&] { return Loaded(arriving); }, 5) && WaitUntilPlayable();
    }

    // Harvest, on the place where the hero stands.
    HealthComponent* StandingHere(const std::string& kind) const {
        const Place here = Here();
        const auto found = NearestWith<HealthComponent>([&](HealthComponent& health) {
            const auto* resObj = health.owner->GetComponent<ResObjComponent>();
            return resObj && resObj->id->id == kind && !health.isDead &&
                   PlaceOf(health.owner->transform->Position()) == here;
        });
        return found.empty() ? nullptr : found.front();
    }
    /// Walks away to the farthest stump or rubble of a kind here, so that those near the hero can grow back.
    bool WalkAwayFromThe(const std::string& kind) {
        const Place here = Here();
        const auto felled = NearestWith<HealthComponent>([&](HealthComponent& health) {
            const auto* resObj = health.owner->GetComponent<ResObjComponent>();
            return resObj && resObj->id->id == kind && PlaceOf(health.owner->transform->Position()) == here;
        });
        return !felled.empty() && player.WalkTo(Hero(), felled.back()->owner->transform->Position(), 2.5f, 15);
    }
    /// Brings down the nearest of a kind here and walks over what it gave.
    bool Fell(const std::string& kind) {
        HealthComponent* target = StandingHere(kind);
        if (!target && WalkAwayFromThe(kind)) RunFor(1), target = StandingHere(kind);
        if (!target) return false;
        const Ref<Transform> at = target->owner->transform;
        if (!player.WalkTo(Hero(), at->Position(), 2.2f, 15) || !Playable()) return false;
        RunFor(0.5);
        player.Press(TestPlayer::Thumb());
        const bool felled = RunUntil([&] { return !at || target->isDead; }, 15) && at;
        player.Release();
        if (felled && Playable()) CollectPickups();
        return felled;
    }
    /// Fells trees and breaks rocks here until the hero holds enough of both.
    bool Gather(int wood, int stone, const std::string& tree = "tree", const std::string& rock = "rock") {
        for (int round = 0; round < 40 && Playable() && (Held("wood") < wood || Held("stone") < stone); ++round) {
            if (!Fell(Held("stone") < stone ? rock : tree)) return false;
        }
        return Held("wood") >= wood && Held("stone") >= stone;
    }
    bool PayInto(std::string_view site) {
        return Approach(std::string(site) + "/PayIn") && RunUntil([&] { return IsBuilt(site); }, 20);
    }

    // Fights.
    /// Stands by a camp's tent with the finger down until the tent is down, and picks up what it left.
    bool BreakCamp(std::string_view camp, Place place) {
        const auto tent = [&] { return ComponentAt<HealthComponent>(camp).isDead; };
        for (int round = 0; round < 120 && !tent(); ++round) {
            if (!Playable() && !WaitUntilPlayable()) return false;
            if (Here() != place && !GoTo(place)) return false;
            StrikeAtCamp(camp);
        }
        if (!WaitUntilPlayable() || !tent()) return false;
        RunFor(1);
        CollectPickups();
        return true;
    }
    HealthComponent& HeroHealth() const { return HeroComponent<HealthComponent>(); }
    int Deaths() const { return HeroComponent<PlayerDataComponent>().diedCount; }
    /// Stands among a camp's band without the finger on the screen, as a player who has put the phone down, until
    /// the hero falls and the game comes back.
    bool FallAt(std::string_view camp) {
        const int before = Deaths();
        const Vec3 at = Find(camp).transform.Position();
        if (!player.WalkTo(Hero(), at + Vec3(2.6f, 0, -1.2f), 0.5f, 8)) return false;
        return RunUntil([this] { return !Loaded("base") || HeroHealth().isDead; }, 120) && WaitUntilPlayable() &&
               Deaths() == before + 1;
    }

    // The skins' panel: the gunner's pistol, and back to the rope.
    bool Wear(const std::string& skin) {
        TapOn("Skins/Open");
        RunFor(0.5);
        const auto& panel = *Find<Zentho::EntityComponent>("Skins/Panel").owner->GetComponent<PlayerSkinUIComponent>();
        const auto button =
            std::ranges::find_if(panel.currentSkinButtons, [&](const auto& shown) { return shown.Skin->id == skin; });
        if (button == panel.currentSkinButtons.end() || !button->IsUnlocked) return false;
        player.Tap(Vec2(button->Button->GetTransform().Position()));
        TapOn("Skins/Panel/Card/Close");
        RunFor(0.5);
        return HeroComponent<PlayerSkinSwapperComponent>().currentSkinID == skin;
    }
    /// Walks up to a camp with the pistol until every round is shot, then takes the rope again.
    bool ShootEmpty(std::string_view camp) {
        if (!Wear("gunner")) return false;
        const Vec3 at = Find(camp).transform.Position();
        player.WalkTo(Hero(), at + Vec3(-5, 0, -3), 0.8f, 10);
        const bool shot = RunUntil([this] { return !Playable() || Held("ammunition") == 0; }, 30);
        WaitUntilPlayable();
        return Wear("ranger") && shot;
    }

    // The dungeons.
    /// From the island with the pieces of a map, through the dungeon to its boss and the chest, and out again.
    bool RunDungeon(const Dungeon& dungeon, Place gates) {
        if (Here() != Place::Dungeon) {
            if (!GoTo(gates)) return false;
            if (!OpenGate() && !OpenTheWayIn()) return false;
            if (!WalkIntoTheGate(dungeon)) return false;
        }
        WalkTheWay(dungeon);
        if (HasFatalFailure() || !BeatTheBoss(dungeon)) return false;
        OpenTheChest(dungeon);
        return player.WalkInto(Hero(), Find(dungeon.root + "/Exit").transform.Position(), 15) &&
               RunUntil([this] { return Here() != Place::Dungeon; }, 3) && WaitUntilPlayable();
    }

    /// One step toward the end of the chain: what the quest in play asks, from wherever the hero is.
    void Advance() {
        const std::string quest = Current();
        if (Here() == Place::Dungeon) {
            RunDungeon(Loaded("crypt") ? CRYPT : FROST_CAVE, Place::Landing);
        } else if (quest == "chop_trees" || quest == "gather_wood" || quest == "break_rocks") {
            GoTo(Place::Landing) && Fell(quest == "break_rocks" ? "rock" : "tree");
        } else if (quest == "build_hut") {
            GoTo(Place::Landing) && Gather(20, 0) && PayInto("Landing/Hut");
        } else if (quest == "build_sawmill") {
            GoTo(Place::Landing) && Gather(10, 5) && PayInto("Landing/Sawmill");
        } else if (quest == "make_planks" || quest == "boat_planks") {
            GoTo(Place::Landing) && Gather(quest == "make_planks" ? 10 : 30, 0) && Approach("Landing/Sawmill/Saw") &&
                RunUntil([this] { return Held("wood") < 5; }, 60);
        } else if (quest == "train_rope") {
            if (GoTo(Place::Landing)) TrainRope();
        } else if (quest == "build_bridge") {
            GoTo(Place::Landing) && Gather(12, 8) && PayInto("Landing/Bridge");
        } else if (quest == "break_quarry_rocks") {
            GoTo(Place::Quarry) && Fell("rock");
        } else if (quest == "train_melee") {
            if (GoTo(Place::Quarry)) TrainMelee();
        } else if (quest == "mine_iron") {
            GoTo(Place::Pit) && Fell("iron");
        } else if (quest == "build_forge") {
            if (GoTo(Place::Quarry)) BuildForge();
        } else if (quest == "forge_ammunition") {
            if (GoTo(Place::Quarry)) ForgeAmmunition(Held("ammunition") + 3);
        } else if (quest == "break_camp") {
            BreakTheQuarrysCamp();
        } else if (quest == "find_maps") {
            FindMaps();
        } else if (quest == "beat_golem") {
            if (Held("dungeon_map") >= 4 || OpenGateHere(Place::Landing)) {
                RunDungeon(CRYPT, Place::Landing);
            } else {
                FindMaps();
            }
        } else if (quest == "build_boat") {
            (Held("plank") >= 6 || (GoTo(Place::Landing) && Gather(30, 0) && Approach("Landing/Sawmill/Saw") &&
                                    RunUntil([this] { return Held("plank") >= 6; }, 60))) &&
                (Held("stone") >= 10 || (GoTo(Place::Landing) && Gather(0, 10))) && GoTo(Place::Ridge) &&
                Walk({{51, 0, 58}, {67, 0, 52}}) && PayInto("Ridge/Harbour");
        } else if (quest == "shore_firs") {
            GoTo(Place::Shore) && Fell("tree");
        } else if (quest == "shore_stone") {
            GoTo(Place::Shore) && Fell("rock");
        } else if (quest == "beat_giant") {
            if (!GoTo(Place::Shore)) return;
            if (Held("dungeon_map") < 4 && !OpenGateHere(Place::Shore)) {
                BreakCamp("Shore/BruteCamp", Place::Shore) && BreakCamp("Shore/GiantCamp", Place::Shore);
            } else {
                RunDungeon(FROST_CAVE, Place::Shore);
            }
        } else if (quest == "build_beacon") {
            GoTo(Place::Shore) && Gather(30, 30) && PayInto("Shore/Beacon");
        } else if (quest.empty() && Quests().currentQuestIndex == -1) {
            PlayEndless();
        } else {
            RunFor(0.5);  // between two quests
        }
    }
    bool OpenGateHere(Place place) const { return Here() == place && OpenGate() != nullptr; }

    void BreakTheQuarrysCamp() {
        if (!GoTo(Place::Quarry)) return;
        if (!shotEmpty && Held("ammunition") > 0) shotEmpty = ShootEmpty("Quarry/Camp");
        if (!fell) fell = FallAt("Quarry/Camp");
        BreakCamp("Quarry/Camp", Place::Quarry);
    }
    /// Pieces of the map from the camps not yet broken: the Quarry's, then the thieves' on the Ridge.
    void FindMaps() {
        if (!ComponentAt<HealthComponent>("Quarry/Camp").isDead) return BreakTheQuarrysCamp();
        if (GoTo(Place::Ridge)) BreakCamp("Ridge/Camp", Place::Ridge);
    }

    /// The endless quests, played at home: whatever each asks to fell or break, on the Landing.
    void PlayEndless() {
        if (!GoTo(Place::Landing)) return;
        const auto endless = Quests().currentQuestEndgameRuntime;
        if (!endless || endless->isRewardApplied) return RunFor(0.5);
        const Quest& quest = *endless->quest;
        if (const auto* items = dynamic_cast<const Quest_ResItemIncreased*>(&quest);
            items && items->resItem->id == "plank") {
            Gather(10, 0) && Approach("Landing/Sawmill/Saw") && RunUntil([this] { return Held("wood") < 5; }, 60);
        } else if (const auto* died = dynamic_cast<const Quest_ResObjDied*>(&quest)) {
            Fell(died->resObjID->id);
        } else {
            const bool stone = dynamic_cast<const Quest_ResItemIncreased*>(&quest) &&
                               dynamic_cast<const Quest_ResItemIncreased&>(quest).resItem->id == "stone";
            Fell(stone ? "rock" : "tree");
        }
    }

    // Bookkeeping, once a frame: the game time played across restarts, each quest's first clear, the endless quests
    // cleared, and the moment of the next close.
    void Watch() {
        played += FRAME;
        if (++frames % 30 != 0 || !Playable()) return;
        for (const auto& inPlay : Quests().questRuntimes) {
            if (inPlay->currentCount >= inPlay->quest->targetCount) clearedAt.try_emplace(inPlay->quest->id, played);
        }
        const auto& endless = Quests().currentQuestEndgameRuntime;
        if (endless && endless->isRewardApplied && endless.get() != lastEndless) {
            lastEndless = endless.get();
            ++endlessCleared;
        }
        if (closesAt > 0 && played >= closesAt) throw Closed{};
    }
    bool Finished() const { return Playable() && Quests().currentQuestIndex == -1 && endlessCleared >= 2; }

    /// Plays from a new game to the end; with a generator, closes the game at random moments on the way.
    void PlayToTheEnd(std::mt19937* closing) {
        const auto nextClose = [&] {
            closesAt = closing ? played + std::uniform_real_distribution<double>(20, 140)(*closing) : 0;
        };
        afterEachFrame = [this] { Watch(); };
        nextClose();
        StartGame();
        for (int steps = 0; steps < 3000 && played < 5400 && !Finished(); ++steps) {
            try {
                if (!Playable()) {
                    if (!WaitUntilPlayable()) break;
                    continue;
                }
                const double before = played;
                Advance();
                // A step with nothing to do waits a moment, for a reward in flight or the next quest.
                if (played - before < 0.2) RunFor(0.5);
            } catch (const Closed&) {
                ++closes;
                player.Release();
                const double at = closesAt;
                closesAt = 0;
                // Half the closes are a window shut, which saves; half a killed process, which keeps the last save.
                if (closes % 2 == 0) {
                    Restart("");
                } else {
                    Preferences::Get().WaitUntilWritten();
                    StartGame("");
                }
                lastEndless = Quests().currentQuestEndgameRuntime.get();
                closesAt = at;
                nextClose();
            }
            if (HasFatalFailure()) break;
        }
        afterEachFrame = nullptr;
    }

    void Report() const {
        std::vector<std::pair<double, std::string>> times;
        for (const auto& [quest, at] : clearedAt) times.emplace_back(at, quest);
        std::ranges::sort(times);
        for (const auto& [at, quest] : times) std::cout << fmt::format("{:>8.0f} s  {}\n", at, quest);
        std::cout << fmt::format("{} endless quests, {} falls, {} closes, {:.0f} s of play in all.\n", endlessCleared,
                                 Deaths(), closes, played);
    }

    void ExpectTheEnd() {
        ASSERT_TRUE(Playable());
        EXPECT_EQ(Quests().currentQuestIndex, -1) << "the chain is done";
        for (const auto& inPlay : Quests().questRuntimes) EXPECT_TRUE(inPlay->isRewardApplied) << inPlay->quest->id;
        EXPECT_GE(endlessCleared, 2) << "and two endless quests after it";
        const auto& upgrades = HeroComponent<UpgradeHolderComponent>().upgrades;
        for (const auto& upgrade : upgrades) EXPECT_GE(upgrade->level, 1) << "an upgrade of each kind";
        EXPECT_GE(Deaths(), 1) << "a fall on the way";
    }

    double played = 0;
    long frames = 0;
    double closesAt = 0;
    int closes = 0;
    std::map<std::string, double> clearedAt;
    int endlessCleared = 0;
    const void* lastEndless = nullptr;
    bool shotEmpty = false;
    bool fell = false;
};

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
    EXPECT_GE(closes, 10);
}

}  // namespace
}  // namespace Testing
