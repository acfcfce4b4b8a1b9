/*
 * Plays the game from its first frame through the whole quest chain and on into the endless
 * quests. PlayToTheEnd calls Advance again and again, and Advance looks up the quest in play and
 * takes a step toward it, so the run picks up by itself after a fall or a restart. Travel,
 * harvest, building and fights lie beneath it and mostly report failure by returning false, upon
 * which a later step tries again. Watch runs after each frame under all of this, keeps the clock
 * and the tallies, and throws Closed when a planned close is due. PlayToTheEnd catches that and
 * starts the game again, and ExpectTheEnd judges the result.
 */
#include "shipped/playthrough.h"

#include <cstdlib>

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

namespace Testing {

using namespace Kelvane;

// Loaded scenes are asked first, since the same coordinates mean other places there. On the island
// the order of the tests matters: at z 70, x 5 is the pit, x 20 is the quarry and x 30 is already
// the ridge.
Playthrough::Place Playthrough::PlaceOf(const Vec3& at) {
    if (World::Get().FindScene("crypt") || World::Get().FindScene("frost_cave")) return Place::Dungeon;
    if (World::Get().FindScene("shore")) return Place::Shore;
    if (at.x > 27) return Place::Ridge;
    if (at.z > 65 && at.x < 13) return Place::Pit;
    return at.z > 36.5f ? Place::Quarry : Place::Landing;
}

std::string Playthrough::PlaceName(Place place) {
    // In the order of the Place values, which serve as indices. A value beyond the list makes at()
    // throw.
    static constexpr std::array NAMES{"landing", "quarry", "pit", "ridge", "shore", "dungeon"};
    return NAMES.at(static_cast<size_t>(place));
}

// Uses TryFind because these objects can be absent while scenes change. If one is missing the
// answer is false, so callers may reach for the hero and the quests once this is true.
bool Playthrough::Playable() const {
    const SceneObject* loading = TryFind("Loading");
    const SceneObject* fallen = TryFind("GameOverPanel");
    return TryFind("Hero") && TryFind("Quests") && loading && !loading->IsActiveSelf() && fallen &&
           !fallen->IsActiveSelf();
}

bool Playthrough::WaitUntilPlayable(double seconds) {
    return RunUntil([this] { return Playable(); }, seconds);
}

// Ways between the places. The pointer walks straight, so each way is a few points round what stands between.
bool Playthrough::Walk(std::initializer_list<Vec3> points, double secondsEach) {
    // Checked again before each point, because a fall on one leg can leave no hero to steer on the
    // next. The first failure ends the walk.
    return std::ranges::all_of(
        points, [&](const Vec3& point) { return Playable() && player.WalkTo(Hero(), point, 0.8f, secondsEach); });
}

bool Playthrough::Swing(const Vec3& farRim) {
    return Playable() && ShippedGame::SwingAcross(Find<ValleyJumper>("Ridge/Gap/Jumper"), farRim);
}

// Takes one hop and not the whole route. GoTo calls it again from wherever the hero then stands.
bool Playthrough::StepToward(Place target) {
    const Place here = Here();
    if (here == Place::Dungeon) return false;
    // Whatever the target, the only way off the shore is the boat to the landing.
    if (here == Place::Shore) return Board("Shore/Boat", "landing");
    if (target == Place::Shore) {
        // The boat to the shore leaves from the ridge. The inner call has another target, so it
        // does not come back to this branch.
        if (here != Place::Ridge) return StepToward(Place::Ridge);
        return IsBuilt("Ridge/Harbour") && Walk({{67, 0, 52}, {76, 0, 48}}) && Board("Ridge/Harbour/Board", "shore");
    }
    switch (here) {
        // Every way out of the landing crosses the bridge, so the target does not matter. The last
        // point, at z 49, is past the 36.5 where the quarry begins.
        case Place::Landing: return IsBuilt("Landing/Bridge") && Walk({{-3, 0, 28}, {-3, 0, 34}, {-3, 0, 49}});
        // Going through the iron gate returns nothing and reports trouble as a fatal failure, so
        // that is what gets turned into the result.
        case Place::Pit: GoThroughIronGate(false); return !HasFatalFailure();
        case Place::Quarry:
            if (target == Place::Landing) return Walk({{-3, 0, 49}, {-3, 0, 34}, {-3, 0, 28}});
            if (target == Place::Pit) return GoThroughIronGate(true), !HasFatalFailure();
            // The ridge is loaded as the hero comes near, so its scene is awaited before the
            // swing. The jumper is looked up in it.
            return Walk({{1, 0, 58}, {8, 0, 63}, {13, 0, 62.5f}}) && RunUntil([this] { return Loaded("ridge"); }, 2) &&
                   Walk({{18, 0, 62}}) && Swing({39, 0, 62});
        case Place::Ridge:
            // From the harbour's side the hero first goes to this point, and only then west to the
            // gap.
            if (Hero().Position().x > 60 && !Walk({{67, 0, 54}})) return false;
            return Walk({{51, 0, 60}, {43, 0, 62}}) && Swing({21, 0, 62}) && Walk({{13, 0, 62.5f}, {8, 0, 63}});
        default: return false;
    }
}

bool Playthrough::GoTo(Place target) {
    // The longest route takes three hops, such as pit, quarry, ridge, shore. The rest of the six
    // allow for being set back on the way.
    for (int hops = 0; hops < 6 && Playable() && Here() != target; ++hops) {
        if (!StepToward(target)) return false;
        Moment(PlaceName(Here()));
        KeepSave(PlaceName(Here()));
    }
    return Playable() && Here() == target;
}

bool Playthrough::Board(std::string_view way, const char* arriving) {
    // Waits for the new scene before asking whether the game is playable, since the old one may
    // still be so just after the hero steps in.
    return player.WalkInto(Hero(), Find(way).transform.Position(), 40) &&
           RunUntil([&] { return Loaded(arriving); }, 5) && WaitUntilPlayable();
}

// Harvest, on the place where the hero stands.
HealthComponent* Playthrough::StandingHere(const std::string& kind) const {
    const Place here = Here();
    // Limited to the hero's own place: the pointer walks straight, and something near in another
    // place may lie beyond a gap or a gate.
    const auto found = NearestWith<HealthComponent>([&](HealthComponent& health) {
        const auto* resObj = health.owner->GetComponent<ResObjComponent>();
        return resObj && resObj->id->id == kind && !health.isDead &&
               PlaceOf(health.owner->transform->Position()) == here;
    });
    return found.empty() ? nullptr : found.front();
}

// Unlike StandingHere it counts felled ones too, and it picks the farthest. The hero so leaves a
// spot where nothing is left standing, and Fell then looks a second time.
bool Playthrough::WalkAwayFromThe(const std::string& kind) {
    const Place here = Here();
    const auto felled = NearestWith<HealthComponent>([&](HealthComponent& health) {
        const auto* resObj = health.owner->GetComponent<ResObjComponent>();
        return resObj && resObj->id->id == kind && PlaceOf(health.owner->transform->Position()) == here;
    });
    return !felled.empty() && player.WalkTo(Hero(), felled.back()->owner->transform->Position(), 2.5f, 15);
}

bool Playthrough::Fell(const std::string& kind) {
    HealthComponent* target = StandingHere(kind);
    if (!target && WalkAwayFromThe(kind)) RunFor(1), target = StandingHere(kind);
    if (!target) return false;
    // Held as a Ref because the object may be gone before the felling is over, as after a fall.
    const Ref<Transform> at = target->owner->transform;
    if (!player.WalkTo(Hero(), at->Position(), 2.2f, 15) || !Playable()) return false;
    RunFor(0.5);
    player.Press(TestPlayer::Thumb());
    // The Ref is asked first, so the health is not read once the object has gone.
    const auto down = [&] { return !at || target->isDead; };
    // The short first wait serves the picture: the moment is reported only if the work is still
    // going on after 0.8 s.
    if (!RunUntil(down, 0.8)) Moment("harvesting");
    // An object that vanished ends the wait but does not count as felled.
    const bool felled = RunUntil(down, 15) && at;
    // Every early return stands before the press, so the finger is not left down here. If Closed
    // is thrown in between, PlayToTheEnd releases it.
    player.Release();
    if (felled && Playable()) CollectPickups();
    return felled;
}

bool Playthrough::Gather(int wood, int stone, const std::string& tree, const std::string& rock) {
    for (int round = 0; round < 40 && Playable() && (Held("wood") < wood || Held("stone") < stone); ++round) {
        // Stone comes first. For 10 wood and 5 stone, with 3 stone held, rocks are broken until 5
        // are held and trees are felled after that.
        if (!Fell(Held("stone") < stone ? rock : tree)) return false;
    }
    return Held("wood") >= wood && Held("stone") >= stone;
}

bool Playthrough::PayInto(std::string_view site) {
    if (!Approach(std::string(site) + "/PayIn")) return false;
    // The part after the last slash: "Landing/Hut" gives "Hut", and so the moments "paying-Hut"
    // and "built-Hut".
    const std::string_view name = site.substr(site.rfind('/') + 1);
    Moment(fmt::format("paying-{}", name));
    if (!RunUntil([&] { return IsBuilt(site); }, 20)) return false;
    RunFor(1.5);
    Moment(fmt::format("built-{}", name));
    return true;
}

// Fights.
// A fall reloads the island without the camp's map; the hero walks back to it.
bool Playthrough::BreakCamp(std::string_view camp, Place place) {
    // The camp is looked up before its health is read, because its map may not be loaded. A
    // missing camp counts as not yet broken.
    const auto tent = [&] { return TryFind(camp) && ComponentAt<HealthComponent>(camp).isDead; };
    for (int round = 0; round < 120 && !tent(); ++round) {
        // A fall during the last round shows up here. The game is awaited first, and then the hero
        // goes back to the camp's place.
        if (!Playable() && !WaitUntilPlayable()) return false;
        if (Here() != place && !GoTo(place)) return false;
        StrikeAtCamp(camp);
        if (round == 6) Moment("camp-fight");
    }
    // Asked once more, since the loop also ends when its rounds run out.
    if (!WaitUntilPlayable() || !tent()) return false;
    RunFor(1);
    CollectPickups();
    return true;
}

bool Playthrough::FallAt(std::string_view camp) {
    // Read before the walk, because the tally is kept on the hero, who may be missing during the
    // reload.
    const int before = Deaths();
    const Vec3 at = Find(camp).transform.Position();
    // Stands beside the camp and does nothing, so the camp brings the hero down.
    if (!player.WalkTo(Hero(), at + Vec3(2.6f, 0, -1.2f), 0.5f, 8)) return false;
    if (!RunUntil([this] { return Find("GameOverPanel").IsActiveSelf(); }, 120)) return false;
    RunFor(0.8);
    Moment("game-over");
    // Exactly one more fall, counted only after the reload, when there is a hero to ask again.
    return WaitUntilPlayable() && Deaths() == before + 1;
}

// The skins' panel: the gunner's pistol, and back to the rope.
bool Playthrough::Wear(const std::string& skin) {
    TapOn("Skins/Open");
    RunFor(0.5);
    const auto& panel = *Find<Zentho::EntityComponent>("Skins/Panel").owner->GetComponent<PlayerSkinUIComponent>();
    const auto button =
        std::ranges::find_if(panel.currentSkinButtons, [&](const auto& shown) { return shown.Skin->id == skin; });
    if (button == panel.currentSkinButtons.end() || !button->IsUnlocked) return false;
    Moment("skins-panel");
    player.Tap(Vec2(button->Button->GetTransform().Position()));
    TapOn("Skins/Panel/Card/Close");
    RunFor(0.5);
    // Asks the hero what is worn and does not take the tap for granted.
    return HeroComponent<PlayerSkinSwapperComponent>().currentSkinID == skin;
}

bool Playthrough::ShootEmpty(std::string_view camp) {
    if (!Wear("gunner")) return false;
    const Vec3 at = Find(camp).transform.Position();
    player.WalkTo(Hero(), at + Vec3(-5, 0, -3), 0.8f, 10);
    // A fall ends the wait as well as an empty pistol, and both count as done.
    const bool shot = RunUntil([this] { return !Playable() || Held("ammunition") == 0; }, 30);
    WaitUntilPlayable();
    // Wear comes first in the condition so that the rope is put back even when the shooting did
    // not succeed.
    return Wear("ranger") && shot;
}

// The dungeons.
bool Playthrough::RunDungeon(const Dungeon& dungeon, Place gates) {
    // After a restart the hero may already be inside, and then the steps at the gate are left out
    // and the way is walked from its first point.
    if (Here() != Place::Dungeon) {
        if (!GoTo(gates)) return false;
        // A gate left open by an earlier try is used again.
        if (!OpenGate()) {
            if (!OpenTheWayIn()) return false;
            Moment("dungeon-gate");
        }
        if (!WalkIntoTheGate(dungeon)) return false;
        Moment(dungeon.id);
    }
    WalkTheWay(dungeon);
    RunFor(1);
    Moment(dungeon.id + "-boss");
    // WalkTheWay returns nothing, so a way that failed is noticed here, before the fight.
    if (HasFatalFailure() || !BeatTheBoss(dungeon)) return false;
    OpenTheChest(dungeon);
    return player.WalkInto(Hero(), Find(dungeon.root + "/Exit").transform.Position(), 15) &&
           RunUntil([this] { return Here() != Place::Dungeon; }, 3) && WaitUntilPlayable();
}

void Playthrough::Advance() {
    // A close between shooting the pistol empty and putting the rope back on leaves the empty pistol in hand.
    if (Playable() && HeroComponent<PlayerSkinSwapperComponent>().currentSkinID == "gunner" && Held("ammunition") == 0)
        Wear("ranger");
    const std::string quest = Current();
    // Comes before the quests, because their steps start from the island or the shore, and
    // StepToward knows no way out of a dungeon.
    if (Here() == Place::Dungeon) {
        RunDungeon(Loaded("crypt") ? CRYPT : FROST_CAVE, Place::Landing);
    } else if (quest == "chop_trees" || quest == "gather_wood" || quest == "break_rocks") {
        // Here and below, a chain of && runs each part only if the one before succeeded. The
        // result is dropped, because the next call looks at the quest again.
        GoTo(Place::Landing) && Fell(quest == "break_rocks" ? "rock" : "tree");
    } else if (quest == "build_hut") {
        GoTo(Place::Landing) && Gather(20, 0) && PayInto("Landing/Hut");
    } else if (quest == "build_sawmill") {
        GoTo(Place::Landing) && Gather(10, 5) && PayInto("Landing/Sawmill");
    } else if (quest == "make_planks" || quest == "boat_planks") {
        // Stays at the saw until fewer than five wood are left.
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
        // Asks for three more than are held now, so ammunition already in hand does not count.
        if (GoTo(Place::Quarry)) ForgeAmmunition(Held("ammunition") + 3);
    } else if (quest == "break_camp") {
        BreakTheQuarrysCamp();
    } else if (quest == "find_maps") {
        FindMaps();
    } else if (quest == "beat_golem") {
        // An open gate is enough even when fewer than four pieces are held.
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
        GoTo(Place::Shore) && Fell("fir");
    } else if (quest == "shore_stone") {
        GoTo(Place::Shore) && Fell("frozen_boulder");
    } else if (quest == "beat_giant") {
        if (!GoTo(Place::Shore)) return;
        if (Held("dungeon_map") < 4 && !OpenGateHere(Place::Shore)) {
            // The second camp is tried only once the first is broken. The maps they yield are
            // counted on the next call.
            BreakCamp("Shore/BruteCamp", Place::Shore) && BreakCamp("Shore/GiantCamp", Place::Shore);
        } else {
            RunDungeon(FROST_CAVE, Place::Shore);
        }
    } else if (quest == "build_beacon") {
        GoTo(Place::Shore) && Gather(30, 30, "fir", "frozen_boulder") && PayInto("Shore/Beacon");
    } else if (quest.empty() && Quests().currentQuestIndex == -1) {
        PlayEndless();
    } else {
        RunFor(0.5);  // between two quests
    }
}

void Playthrough::BreakTheQuarrysCamp() {
    if (!GoTo(Place::Quarry)) return;
    // Remembered once it has succeeded, so later visits to the camp do not repeat it. It needs
    // ammunition to begin with.
    if (!shotEmpty && Held("ammunition") > 0) shotEmpty = ShootEmpty("Quarry/Camp");
    // Makes sure of one fall in the playthrough, which ExpectTheEnd asks for, and is skipped if
    // the hero has fallen already.
    if (Deaths() == 0) FallAt("Quarry/Camp");
    BreakCamp("Quarry/Camp", Place::Quarry);
}

void Playthrough::FindMaps() {
    // The quarry's camp comes before the ridge's, and one call deals with one of them.
    if (!ComponentAt<HealthComponent>("Quarry/Camp").isDead) return BreakTheQuarrysCamp();
    if (GoTo(Place::Ridge)) BreakCamp("Ridge/Camp", Place::Ridge);
}

void Playthrough::PlayEndless() {
    if (!GoTo(Place::Landing)) return;
    Moment("home");
    const auto endless = Quests().currentQuestEndgameRuntime;
    // Cleared already and waiting to be replaced, so there is nothing to do but let time pass.
    if (!endless || endless->isRewardApplied) return RunFor(0.5);
    const Quest& quest = *endless->quest;
    // The kind of quest decides the work: planks are sawn, a named object is felled, for a list
    // the first entry will do, and whatever is left falls back to rocks for stone or trees.
    if (const auto* items = dynamic_cast<const Quest_ResItemIncreased*>(&quest);
        items && items->resItem->id == "plank") {
        Gather(10, 0) && Approach("Landing/Sawmill/Saw") && RunUntil([this] { return Held("wood") < 5; }, 60);
    } else if (const auto* died = dynamic_cast<const Quest_ResObjDied*>(&quest)) {
        Fell(died->resObjID->id);
    } else if (const auto* anyDied = dynamic_cast<const Quest_AnyResObjDied*>(&quest)) {
        Fell(anyDied->resObjIDs.front()->id);
    } else {
        const bool stone = dynamic_cast<const Quest_ResItemIncreased*>(&quest) &&
                           dynamic_cast<const Quest_ResItemIncreased&>(quest).resItem->id == "stone";
        Fell(stone ? "rock" : "tree");
    }
}

// Bookkeeping, once a frame: the game time played across restarts, each quest's first clear, the endless quests
// cleared, and the moment of the next close.
void Playthrough::Watch() {
    // Counted on each frame, loading included, and before the early return, so the clock does not
    // stop while the game is not playable.
    played += FRAME;
    // The rest runs on each 30th frame, about twice a second, so a close is up to half a second
    // late and falls only where the game is playable.
    if (++frames % 30 != 0 || !Playable()) return;
    // Just after a fall the game comes back with its first quest in place until the quest in play is chosen again.
    const QuestComponent& quests = Quests();
    const int index = quests.currentQuestIndex;
    // The fall belongs to the quest noted before it. The index is not read on this pass, as it may
    // still be the wrong one.
    if (Deaths() > fallsSeen) {
        fallsSeen = Deaths();
        fellDuring[questInPlay] += 1;
    } else if (index == -1) {
        questInPlay = "the endless quests";
    } else if (index < static_cast<int>(quests.questRuntimes.size()) &&
               !quests.questRuntimes[static_cast<size_t>(index)]->isRewardApplied) {
        questInPlay = Current();
    }
    for (const auto& inPlay : Quests().questRuntimes) {
        // try_emplace leaves an earlier entry alone, so the time of the first clear stands even
        // though the quest passes this test again on later checks.
        if (inPlay->currentCount >= inPlay->quest->targetCount) clearedAt.try_emplace(inPlay->quest->id, played);
    }
    const auto& endless = Quests().currentQuestEndgameRuntime;
    // The reward stays applied over many checks, so the address of the last quest counted keeps it
    // from being counted twice.
    if (endless && endless->isRewardApplied && endless.get() != lastEndless) {
        lastEndless = endless.get();
        ++endlessCleared;
    }
    // Thrown from the hook that runs after a frame, so it can cut into a walk, a fight or a
    // payment at any depth.
    if (closesAt > 0 && played >= closesAt) throw Closed{};
}

void Playthrough::PlayToTheEnd(std::mt19937* closing) {
    const auto nextClose = [&] {
        // The next close comes 20 to 140 s of play from now. Without a generator it is 0, which
        // Watch takes as no close at all.
        closesAt = closing ? played + std::uniform_real_distribution<double>(20, 140)(*closing) : 0;
    };
    afterEachFrame = [this] { Watch(); };
    nextClose();
    StartGame();
    Moment("first-frame");
    // Three bounds besides the goal: a cap on steps, 5400 s or 90 minutes of play, and the fatal
    // failure checked below.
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
            // The exception may have come while the finger was held down.
            player.Release();
            const double at = closesAt;
            // The hook goes on running while the game starts again. With a close still due, Watch
            // would throw from inside this handler, where nothing in the loop catches it.
            closesAt = 0;
            // Half the closes are a window shut, which saves; half a killed process, which keeps the last save.
            if (closes % 2 == 0) {
                Restart("");
            } else {
                // Lets a write already under way reach the disk, so the new start reads a complete
                // last save.
                Preferences::Get().WaitUntilWritten();
                StartGame("");
            }
            // The restart makes new objects. Without this, an endless quest whose reward was
            // already counted would have a new address and be counted again.
            lastEndless = Quests().currentQuestEndgameRuntime.get();
            closesAt = at;
            nextClose();
        }
        if (HasFatalFailure()) break;
    }
    // Taken out so that frames run after this add nothing to the tallies and cannot throw.
    afterEachFrame = nullptr;
    if (Finished()) KeepSave("late_game");
}

void Playthrough::Report() const {
    // The map is ordered by quest, so the pairs are turned round to sort by time.
    std::vector<std::pair<double, std::string>> times;
    for (const auto& [quest, at] : clearedAt) times.emplace_back(at, quest);
    std::ranges::sort(times);
    for (const auto& [at, quest] : times) std::cout << fmt::format("{:>8.0f} s  {}\n", at, quest);
    std::cout << fmt::format("{} endless quests, {} falls, {} closes, {:.0f} s of play in all.\n", endlessCleared,
                             Deaths(), closes, played);
    for (const auto& [quest, count] : fellDuring) std::cout << fmt::format("{} falls during {}\n", count, quest);
}

void Playthrough::ExpectTheEnd() {
    ASSERT_TRUE(Playable());
    const Vec3 at = Hero().Position();
    // Quest index -1 stands for the finished chain. Any other value fails with where the run
    // stopped and when.
    ASSERT_EQ(Quests().currentQuestIndex, -1) << fmt::format(
        "the chain is done, but stopped at {} on the {} at ({:.1f}, "
        "{:.1f}) after {:.0f} s",
        Current(), PlaceName(Here()), at.x, at.z, played);
    for (const auto& inPlay : Quests().questRuntimes) EXPECT_TRUE(inPlay->isRewardApplied) << inPlay->quest->id;
    EXPECT_GE(endlessCleared, 2) << "and two endless quests after it";
    const auto& upgrades = HeroComponent<UpgradeHolderComponent>().upgrades;
    for (const auto& upgrade : upgrades) EXPECT_GE(upgrade->level, 1) << "an upgrade of each kind";
    EXPECT_GE(Deaths(), 1) << "a fall on the way";
}

// Saves at points of progress, for the tests that start from them: `KELVANE_KEEP_SAVES=DIR` keeps the first save of
// each place the hero comes to, and the last one.
void Playthrough::KeepSave(const std::string& name) {
    const char* keepIn = std::getenv("KELVANE_KEEP_SAVES");
    // insert reports whether the name is new, so later visits to a place do not overwrite its
    // first save. With the variable unset nothing is noted or written.
    if (!keepIn || !kept.insert(name).second) return;
    // Focus is taken away and the writing awaited before the copy, so that the file holds the
    // present state. Giving focus back lets the run go on.
    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    std::filesystem::copy_file(SaveFolder() / "GameSave", std::filesystem::path(keepIn) / (name + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
    runtime->SetFocus(true);
}

bool Playthrough::Finished() const {
    // Playable comes first because the quests cannot be looked up while scenes are changing.
    return Playable() && Quests().currentQuestIndex == -1 && endlessCleared >= 2;
}

HealthComponent& Playthrough::HeroHealth() const {
    return HeroComponent<HealthComponent>();
}

int Playthrough::Deaths() const {
    return HeroComponent<PlayerDataComponent>().diedCount;
}

}  // namespace Testing
