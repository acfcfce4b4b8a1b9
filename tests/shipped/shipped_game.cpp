/*
 * Plays the game for tests through a simulated finger: it walks the hero, fells and mines, pays at
 * rings, trains, forges and breaks camps, and asserts on the way that each stage came about.
 * StartGame or Restart has to run first, because the helpers look up live scenes and components by
 * path. GatherUntil and MineIron repeat FellNearest and CollectPickups, and the building and
 * training steps stand on top of these. A fatal assertion ends only the helper it stands in, so
 * the longer loops ask the test for failures themselves. A few helpers prepare a situation instead
 * of playing to it: they write a save, raise game events or move the hero directly.
 */
#include "shipped/shipped_game.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/clock.h"
#include "engine/device/preferences.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "framework/game_event.h"
#include "framework/master_system.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/converters.h"
#include "game/economy/progression/quests.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/economy/progression/upgrades.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/swing/swing.h"
#include "game/world/maps.h"
#include "support/paths.h"

namespace Testing {

using namespace Kelvane;

void ShippedGame::RegisterTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
}

// With a name, only that scene counts as arrival; with an empty one, either the Landing or the
// Shore will do, since a save may open in either map group.
void ShippedGame::StartGame(std::string_view firstMap) {
    Boot();
    World::Get().LoadScene("base");
    const auto in = [firstMap] {
        if (!firstMap.empty()) return World::Get().FindScene(firstMap) != nullptr;
        return World::Get().FindScene("landing") || World::Get().FindScene("shore");
    };
    ASSERT_TRUE(RunUntil(in, 5)) << firstMap;
    // A finger waits for the loading screen, which takes no touch while it fades.
    ASSERT_TRUE(RunUntil([this] { return !Find("Loading").IsActiveSelf(); }, 2));
    Step(3);
    // Taken after loading and the fade, so that Clock() counts playing time only, and begins again
    // from zero at each restart.
    start = Time::Now();
}

void ShippedGame::Restart(std::string_view firstMap) {
    // Focus is taken away first, so that whatever the game writes on losing it is covered by the
    // wait. Booting before the write is done could bring back an older save.
    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    StartGame(firstMap);
}

void ShippedGame::UseSave(const std::filesystem::path& save) {
    // The game is shut down before its folder is emptied, so that it cannot write there
    // afterwards. The given save must lie outside the save folder, because it is read only after
    // that folder has been removed. No game is started here; that is left to the caller.
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    WriteFile(SaveFolder() / "GameSave", ReadFile(save));
}

double ShippedGame::Clock() const {
    return Time::Now() - start;
}

Zentho::GameEvent& ShippedGame::Bus() const {
    return *Find<GameManager>("GameManager").masterSystem->gameEvent;
}

bool ShippedGame::LoadingScreenIsGone() {
    // This runs frames, for up to two seconds, and does not merely look: the game has moved on by
    // the time it answers.
    return RunUntil([this] { return !Find("Loading").IsActiveSelf(); }, 2);
}

void ShippedGame::WriteSave(const std::string& text) {
    std::filesystem::create_directories(SaveFolder());
    WriteFile(SaveFolder() / "GameSave", text);
}

Vec2 ShippedGame::OnScreen(std::string_view path) const {
    const auto& rect = Find<RectTransform>(path);
    // The centre of the rectangle is taken, not its origin, which depends on the pivot and may lie
    // on an edge where a tap would miss.
    return Vec2(rect.WorldPoint(rect.LocalRect().Center()));
}

void ShippedGame::TapOn(std::string_view path) {
    player.Tap(OnScreen(path));
    Step(2);
}

int ShippedGame::Held(const std::string& kind) const {
    for (const auto& held : HeroComponent<ResCollectorComponent>().currentItems) {
        if (held.item->id == kind) return held.count;
    }
    return 0;
}

namespace {

/// Whether a wall stands on the ground between the walker and a point that it walks up to within reach of: the
/// pointer walks in straight lines, so a wall on the way stops it.
bool WallOnTheWay(const Vec3& walker, const Vec3& to, float reach) {
    // The layer's place in the list of names gives its bit in the mask: a wall layer at index 3
    // gives 1 << 3, or 8. Without such a layer nothing counts as a wall.
    const auto& names = ProcessWide<Layers>().names;
    const auto wall = std::ranges::find(names, "Wall");
    if (wall == names.end()) return false;
    const Vec3 from(walker.x, 0.5f, walker.z), target(to.x, 0.5f, to.z);
    // The ray stops short by the reach, so that a wall behind the stopping point does not count: a
    // target 5 away with a reach of 1 is tested over 4. Already within reach, no ray is cast,
    // which also avoids a direction of zero length.
    const float way = glm::distance(from, target) - reach;
    return way > 0 && Physics::Raycast(from, Normalized(target - from), way,
                                       LayerMask{1u << static_cast<unsigned>(wall - names.begin())});
}

}  // namespace

// The nearest one in a straight, open line is preferred: with a rock 3 away behind a wall and
// another 5 away in the open, the second is chosen. If all are behind walls the nearest is
// returned even so, and null means that none stands.
HealthComponent* ShippedGame::NearestStanding(const std::string& kind) const {
    const auto found = NearestWith<HealthComponent>([&kind](HealthComponent& health) {
        const auto* resObj = health.owner->GetComponent<ResObjComponent>();
        return resObj && resObj->id->id == kind && !health.isDead;
    });
    const Vec3 hero = Hero().Position();
    const auto open = std::ranges::find_if(
        found, [&](HealthComponent* health) { return !WallOnTheWay(hero, health->owner->transform->Position(), 1); });
    if (open != found.end()) return *open;
    return found.empty() ? nullptr : found.front();
}

void ShippedGame::FellNearest(const std::string& kind) {
    HealthComponent* target = NearestStanding(kind);
    ASSERT_NE(target, nullptr) << "a " << kind << " stands";
    // Kept as a Ref so that it can be asked whether the target still exists. The wait below must
    // test it before it reads the target, whose plain pointer would dangle after a reload.
    const Ref<Transform> at = target->owner->transform;
    GoRoundTheQuarrysRidgeTowards(at->Position());
    ASSERT_TRUE(player.WalkTo(Hero(), at->Position(), 2.2f)) << "reached the " << kind;
    // Lifting the finger on arrival stopped the swing that began on the way; a new one waits for its cooldown.
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    Step(2);
    // Only ever added to, so one swing seen at any felling is remembered for the rest of the test.
    swung |= HeroComponent<SwingComponent>().currentSwingState == SwingComponent::SwingState::Swinging;
    // A fall on the way reloads the game, and the target with it.
    EXPECT_TRUE(RunUntil([&] { return !at || target->isDead; }, 12)) << "brought down while the finger is held";
    player.Release();
}

// A kind of which none stands counts as farthest away. If none of the kinds stands, the first in
// the list is returned, and FellNearest then fails with that name.
std::string ShippedGame::NearestStandingKind(std::initializer_list<std::string> kinds) const {
    const auto distance = [this](const std::string& kind) {
        const HealthComponent* nearest = NearestStanding(kind);
        return nearest ? glm::distance(Hero().Position(), nearest->owner->transform->Position())
                       : std::numeric_limits<float>::max();
    };
    return std::ranges::min(kinds, {}, distance);
}

void ShippedGame::GatherUntil(int wood, int stone) {
    // Stone comes first: for 12 wood and 8 stone, rocks are broken until 8 are held, and then
    // trees are felled. Forty rounds without enough end the loop quietly, so callers find out at
    // the payment that follows.
    for (int round = 0; round < 40 && (Held("wood") < wood || Held("stone") < stone); ++round) {
        FellNearest(Held("stone") < stone ? NearestStandingKind({"rock", "frozen_boulder"})
                                          : NearestStandingKind({"tree", "fir"}));
        if (testing::Test::HasFailure()) return;
        CollectPickups();
    }
}

bool ShippedGame::WalkThrough(std::initializer_list<Vec3> points, float near) {
    // Stops at the first point that is not reached, so a blocked hero does not go on to the later
    // ones from the wrong place.
    return std::ranges::all_of(points, [&](const Vec3& point) { return player.WalkTo(Hero(), point, near, 12); });
}

void ShippedGame::CrossBridge() {
    const auto& bridge = ComponentAt<BuildingBuilderComponent>("Landing/Bridge");
    if (!bridge.isBuilt) {
        // The same 12 wood and 8 stone that BRIDGE_LAID records as paid; a change of the price has
        // to be made in both.
        GatherUntil(12, 8);
        ASSERT_TRUE(player.WalkTo(Hero(), Vec3(-3, 0, 28), 0.8f, 15)) << "up the island";
        ASSERT_TRUE(player.WalkTo(Hero(), Find("Landing/Bridge/PayIn").transform.Position(), 0.4f, 6));
        ASSERT_TRUE(RunUntil([&] { return bridge.isBuilt; }, 15)) << "paid at the ring";
    }
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("quarry") != nullptr; }, 2)) << "the Quarry is in";
    Step(2);
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 34), Vec3(-3, 0, 49)})) << "over the bridge";
}

bool ShippedGame::IsBuilt(std::string_view site) const {
    return ComponentAt<BuildingBuilderComponent>(site).isBuilt;
}

void ShippedGame::TrainMelee() {
    if (!IsBuilt("Quarry/MeleePost")) {
        // These 4 stones are for the post itself; the 15 asked for below are for the upgrade at
        // its station.
        GatherUntil(0, 4);
        ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/MeleePost/PayIn").transform.Position(), 0.4f, 12));
        ASSERT_TRUE(RunUntil([this] { return IsBuilt("Quarry/MeleePost"); }, 15)) << "the sparring post stands";
    }
    // A ring passed on the way may take a stone or two; the hero goes back for more until it arrives with enough.
    for (int tries = 0; tries < 3; ++tries) {
        GatherUntil(0, 15);
        ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/MeleePost/Station").transform.Position(), 0.4f, 12));
        // Counted on arrival, not after gathering: a hero who sets out with 16 and loses 2 at a
        // ring arrives with 14, and goes back for more.
        if (Held("stone") >= 15) break;
    }
    TapUpgradeButton("Quarry/MeleePost");
}

QuestComponent& ShippedGame::Quests() const {
    return ComponentAt<QuestComponent>("Quests");
}

std::string ShippedGame::Current() const {
    const QuestComponent& quests = Quests();
    // The index may lie outside the list, before the first quest or past the last, and the id is
    // then empty.
    const int index = quests.currentQuestIndex;
    return index >= 0 && index < static_cast<int>(quests.questRuntimes.size())
               ? quests.questRuntimes[static_cast<size_t>(index)]->quest->id
               : "";
}

std::string ShippedGame::Card() const {
    return Find<Label>("QuestCard/Panel/Card/Title").text;
}

bool ShippedGame::Approach(std::string_view ring) {
    const Vec3 at = Find(ring).transform.Position();
    // The straight way gets four seconds. If something blocks it, the hero goes round on the side
    // of smaller x: for a ring at x 5, z 40 and a hero at z 30, by way of (0.5, 30) and (0.5, 38).
    // Those two legs may fall short without harm, as only the last walk decides the answer.
    if (player.WalkTo(Hero(), at, 0.4f, 4)) return true;
    const float side = at.x - 4.5f;
    player.WalkTo(Hero(), Vec3(side, 0, Hero().Position().z), 0.6f, 6);
    player.WalkTo(Hero(), Vec3(side, 0, at.z - 2), 0.6f, 6);
    return player.WalkTo(Hero(), at, 0.4f);
}

bool ShippedGame::PayAt(std::string_view ring, const std::function<bool()>& done, double seconds) {
    return Approach(ring) && RunUntil(done, seconds);
}

void ShippedGame::TapUpgradeButton(std::string_view site) {
    // The panel rises into place before its button is tapped.
    RunFor(1.5);
    const auto& station = ComponentAt<UpgradeDotPoleShowerComponent>(site);
    // The hero must already stand at the station, because the panel is reached through the station
    // and exists only while it is shown.
    ASSERT_NE(station.currentDotPole.Get(), nullptr) << "the panel is open";
    Moment("station");
    // In the middle of the button, as a finger would.
    const auto& button = *station.currentDotPole->upgradeButton->Object().GetBehaviour<RectTransform>();
    player.Tap(Vec2(button.WorldPoint(button.LocalRect().Center())));
    RunFor(0.2);
}

void ShippedGame::TrainRope() {
    GatherUntil(8, 7);
    if (!IsBuilt("Landing/RopePost")) {
        ASSERT_TRUE(PayAt("Landing/RopePost/PayIn", [this] { return IsBuilt("Landing/RopePost"); }));
    }
    ASSERT_TRUE(Approach("Landing/RopePost/Station"));
    // Both values are copied before the tap; references would show the new ones and the comparison
    // would prove nothing.
    const int level = HeroComponent<UpgradeHolderComponent>().upgrades.at(0)->level;
    // The bought bonus, not the current power, which includes that of whatever the rope holds at the moment.
    const int attack = HeroComponent<SwingComponent>().upgradedAttackPower;
    TapUpgradeButton("Landing/RopePost");
    EXPECT_EQ(HeroComponent<UpgradeHolderComponent>().upgrades.at(0)->level, level + 1) << "bought by the tap";
    EXPECT_GT(HeroComponent<SwingComponent>().upgradedAttackPower, attack) << "hits harder at once";
}

// Only the gate leads through the ridge across the Quarry, so a target on its other side is reached by the gate.
void ShippedGame::GoRoundTheQuarrysRidgeTowards(const Vec3& target) {
    // The gate is part of the Quarry's scene, so it can be looked up only while that scene is in.
    if (!World::Get().FindScene("quarry")) return;
    const auto inQuarry = [](const Vec3& at) { return at.z > 46 && std::abs(at.x) < 17; };
    const float ridge = Find("Quarry/IronGate").transform.Position().z;
    const Vec3 hero = Hero().Position();
    // A detour is made only when both ends lie within the Quarry and on different sides. With the
    // ridge at z 65, a hero at z 55 with a target at z 70 goes through the gate, while one still
    // on the island at z 30 walks straight.
    if (inQuarry(hero) && inQuarry(target) && (hero.z > ridge) != (target.z > ridge))
        GoThroughIronGate(target.z > ridge);
}

// The gate stands on the path at the ridge; the pit lies north of it.
void ShippedGame::GoThroughIronGate(bool intoPit) {
    const bool inPit = Hero().Position().z > Find("Quarry/IronGate").transform.Position().z;
    // Callers may ask for a side without knowing where the hero is; nothing happens if it is there
    // already.
    if (inPit == intoPit) return;
    // Both points share one x, so that the walk between them runs straight through the opening.
    // The first lines the hero up with it, whichever way it goes.
    const Vec3 south(-3, 0, 62.5), north(-3, 0, 67.5);
    ASSERT_TRUE(intoPit ? WalkThrough({south, north}) : WalkThrough({north, south})) << "through the iron gate";
}

void ShippedGame::MineIron(int count) {
    GoThroughIronGate(true);
    for (int round = 0; round < 12 && Held("iron") < count && !testing::Test::HasFailure(); ++round) {
        FellNearest("iron");
        CollectPickups();
    }
}

void ShippedGame::BuildForge() {
    if (IsBuilt("Quarry/Forge")) return;
    // Wood is gathered before leaving the present side of the gate, and the stone after it. The
    // second call asks for the 5 wood again, which costs nothing if they are still held.
    GatherUntil(5, 0);
    GoThroughIronGate(false);
    GatherUntil(5, 10);
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 53), Vec3(-4.5, 0, 51)}));
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Forge/PayIn").transform.Position(), 0.4f, 12));
    ASSERT_TRUE(RunUntil([this] { return IsBuilt("Quarry/Forge"); }, 15)) << "the forge stands";
}

void ShippedGame::ForgeAmmunition(int count) {
    const auto& forge = ComponentAt<ResConverterComponent>("Quarry/Forge");
    // Rounded up to whole batches: for 10 rounds with 3 held and 5 to a batch, (7 + 4) / 5 gives 2
    // batches, and at 2 iron each that needs 4 iron.
    const int batches = (count - Held("ammunition") + forge.toCount - 1) / forge.toCount;
    const int iron = batches * forge.fromCount;
    // MineIron takes the total to be held, not what is missing, so the full need is passed.
    if (Held("iron") < iron) MineIron(iron);
    GoThroughIronGate(false);
    ASSERT_TRUE(WalkThrough({Vec3(-3, 0, 53), Vec3(-4.5, 0, 51)}));
    ASSERT_TRUE(player.WalkTo(Hero(), Find("Quarry/Forge/Fire").transform.Position(), 0.4f, 12));
    // The time allowed grows with the work: 4 iron give 22 seconds.
    ASSERT_TRUE(RunUntil([&] { return Held("ammunition") >= count; }, 10.0 + 3.0 * iron)) << "forged at the ring";
}

// Only pickups that the hero's reach can take: a sawmill's waiting planks are shown, not picked up. One left
// behind on another map is not worth the walk, and a finger that walks straight would not find the bridge to it.
void ShippedGame::SaveFromTheQuarry() {
    std::filesystem::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / "GameSave") << R"({"gameSaveData":{"currentMapGroupID":"green_island",)"
                                                R"("res":[{"id":"plank","count":6},{"id":"stone","count":10}]}})";
}

namespace {

/// The bridge's records in the green island's save: paid in full, and laid.
const std::string BRIDGE_LAID =
    R"("resTransactors":[{"id":"quarry_bridge","resCountDatas":[{"id":"wood","paidCount":12},)"
    R"({"id":"stone","paidCount":8}]}],"buildingBuilders":[{"id":"quarry_bridge","ratio":1.0}])";

}  // namespace

void ShippedGame::SaveWithTheQuarryOpen() {
    // BRIDGE_LAID is a run of members without braces of its own, so it has to stand inside the map
    // group's object, with a comma before the camp's record. The camp is saved at zero health,
    // that is, already broken.
    WriteSave(R"({"gameSaveData":{"currentMapGroupID":"green_island",)"
              R"("res":[{"id":"plank","count":6},{"id":"stone","count":10}],)"
              R"("mapGroups":[{"id":"green_island",)" +
              BRIDGE_LAID + R"(,"healths":[{"id":"quarry_camp","currentHealth":0}]}]}})");
}

void ShippedGame::SaveWithTheBridgeLaid() {
    WriteSave(R"({"gameSaveData":{"currentMapGroupID":"green_island","mapGroups":[{"id":"green_island",)" +
              BRIDGE_LAID + "}]}}");
}

void ShippedGame::BringInTheRidge() {
    Find<GameManager>("GameManager")
        .masterSystem->gameEvent->OnLoadMapAdditive(&Content::Get().Load<Map>("maps/ridge"));
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("ridge") != nullptr; }, 2));
    Step(3);
}

void ShippedGame::ArriveAtTheRidgesNearRim() {
    BringInTheRidge();
    // A fatal failure in BringInTheRidge returns only from there; without this check the hero
    // would be moved to a map that never came in.
    if (testing::Test::HasFatalFailure()) return;
    const Vec3 nearRim(18, 0, 62);
    // Body and transform are both moved, so that they agree from the first frame and neither
    // brings the hero back to the old place.
    Find<Rigidbody>("Hero").MovePosition(nearRim);
    Hero().SetPosition(nearRim);
    Step(5);
}

// Tells whether a jump took place, not whether the hero reached the far rim; a caller who needs
// that must check the position.
bool ShippedGame::SwingAcross(const ValleyJumper& jumper, const Vec3& farRim) {
    bool jumped = false;
    player.Press(TestPlayer::ScreenCentre());
    for (int tries = 0; tries < 8 && glm::distance(Flat(Hero().Position()), Flat(farRim)) > 0.8f; ++tries) {
        // The finger stays down throughout, and the walk is cut into slices of a second so that
        // the jump can be noticed between them. A jump that began and ended within a slice still
        // shows in the cooldown checked at the end.
        player.WalkHolding(Hero(), farRim, 0.8f, 1);
        jumped |= jumper.isSwinging;
        if (jumper.isSwinging) {
            EXPECT_TRUE(RunUntil([&] { return !jumper.isSwinging; }, 3)) << "landed";
        }
    }
    player.Release();
    return jumped || jumper.isCoolingdown;
}

// Only pickups that the hero's reach can take: a sawmill's waiting planks are shown, not picked up.
void ShippedGame::CollectPickups() {
    // The pickups are searched for anew on each pass, because those taken on the way are gone by
    // then. One that cannot be reached uses up tries, and after twenty the rest are left lying.
    for (int tries = 0; tries < 20; ++tries) {
        const Vec3 hero = Flat(Hero().Position());
        const auto pickups = NearestWith<ResDropComponent>([&hero](ResDropComponent& pickup) {
            return pickup.collider && pickup.canBeCollected && !pickup.isCollected &&
                   glm::distance(hero, Flat(pickup.owner->transform->Position())) < PICKUP_REACH;
        });
        if (pickups.empty()) return;
        const Vec3 at = pickups.front()->owner->transform->Position();
        player.WalkTo(Hero(), at, 0.8f, 4);
        RunFor(0.4);
        // A negative value means that no wood has been held yet, so only the first time is
        // recorded.
        if (firstWood < 0 && Held("wood") > 0) firstWood = Clock();
    }
}

void ShippedGame::StrikeAtCamp(std::string_view camp) {
    const Vec3 at = Find(camp).transform.Position();
    if (glm::distance(Flat(Hero().Position()), Flat(at)) > 3.4f) {
        // The offset is about 2.86 long, and the walk may stop 0.5 short of it. That leaves the
        // hero at most 3.36 from the tent, inside the 3.4 above, so after a completed walk the
        // next call strikes.
        player.WalkTo(Hero(), at + Vec3(2.6f, 0, -1.2f), 0.5f, 8);
        return;
    }
    player.Press(TestPlayer::Thumb());
    player.Hold(1);
    player.Release();
}

void ShippedGame::KnockDownCamp(std::string_view camp, std::string_view map) {
    // Looked up afresh each time, because a fall reloads the map and a reference kept from before
    // would point to the old tent.
    const auto tent = [&]() -> HealthComponent& { return ComponentAt<HealthComponent>(camp); };
    const auto alive = [this] { return !HeroComponent<HealthComponent>().isDead; };
    // Each round is one walk or one second of striking. The loop may run out with the tent still
    // up, so the caller has to check the outcome.
    for (int round = 0; round < 90 && !tent().isDead; ++round) {
        StrikeAtCamp(camp);
        if (!alive()) {
            ++falls;
            ASSERT_TRUE(RunUntil([&] { return World::Get().FindScene(map) && alive(); }, 10)) << "back after a fall";
            Step(3);
        }
    }
}

void ShippedGame::BreakCampBeside(std::string_view camp) {
    // Comes before the first strike, so that the hero does not fall among the band. A fall would
    // reload the map and with it the tent, to which a reference is held here to the end.
    Bus().OnSetHealthCannotBeDamaged(HeroComponent<HealthComponent>());
    HealthComponent& tent = ComponentAt<HealthComponent>(camp);
    // A tent that is sending out its first band cannot be broken: its health is lifted far above its own meanwhile.
    for (int round = 0; round < 40 && tent.CurrentMaxHealth() > tent.baseMaxHealth; ++round) StrikeAtCamp(camp);
    ASSERT_EQ(tent.CurrentMaxHealth(), tent.baseMaxHealth) << "the band is out";
    ASSERT_TRUE(player.WalkTo(Hero(), Find(camp).transform.Position() + Vec3(2.2f, 0, -0.8f), 0.3f, 4))
        << "right beside the tent";
    while (!tent.isDead) {
        Bus().OnPassImmunityThenApplyDamage(tent, 40);
        Step();
    }
}

}  // namespace Testing
