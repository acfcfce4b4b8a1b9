// The hero's weapons in the shipped game, played through the pointer alone: crates taken on the rope, worn on a tree
// and thrown into a target, a boulder too heavy for the bare rope, the rope jump across a gap, and a gun skin chosen in
// the skin panel that shoots until its ammunition runs out and is still worn after a restart.
#include <filesystem>
#include <fstream>

#include "engine/device/preferences.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/game_types.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/skins/player_skin.h"
#include "game/player/skins/skin_panel.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/throwables/grabbable.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/shoot.h"
#include "game/world/pop_up_parameters.h"
#include "shipped/shipped_game.h"
#include "support/test_player.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Fixture for tests that drive the hero's weapons by pointer. SaveOf has to run before StartGame,
// which reads the save; everything that looks into the game, such as Bus, Holding and NearestWith,
// needs a started game. Pointers and references it hands out belong to that run and must be
// fetched again after a second StartGame.
class Weapons : public ShippedGame {
protected:
    // Listens for pop-ups on top of the base start. The handler can only be added once the game is
    // up, because the bus is reached through its GameManager, and it is added again on each start.
    // The list is not cleared, so texts of an earlier run stay in it.
    void StartGame() {
        ShippedGame::StartGame();
        Bus().OnSpawnPopUpPanel_Calm.Add([this](const PopUpParameter& popUp) { popUps.push_back(popUp.Text); });
    }

    /// A returning player whose save holds these skins as unlocked and this much ammunition; the rest of the save
    /// takes its defaults.
    void SaveOf(const std::vector<std::string>& unlockedSkins, int ammunition) {
        // An output stream creates the file but not its folder, so the folder comes first.
        std::filesystem::create_directories(SaveFolder());
        // Doubled braces are fmt's escape for single ones. SaveOf({"ranger", "gunner"}, 3) writes
        // a count of 3 and "unlockedSkinIDs":["ranger","gunner"]. The stream is a temporary, so
        // the file is flushed and closed when this statement ends, before any start can read it.
        std::ofstream(SaveFolder() / "GameSave")
            << fmt::format(R"({{"gameSaveData":{{"res":[{{"id":"ammunition","count":{}}}],)"
                           R"("playerSkin":{{"currentSkinID":"","unlockedSkinIDs":[{}]}}}}}})",
                           ammunition, Quoted(unlockedSkins));
    }
    // Joins the ids into the inside of a JSON array: ranger and gunner become "ranger","gunner",
    // and no ids give an empty text, hence an empty array. Nothing is escaped, so an id must not
    // contain quotes or backslashes.
    static std::string Quoted(const std::vector<std::string>& ids) {
        std::string list;
        for (const std::string& id : ids) list += (list.empty() ? "\"" : ",\"") + id + "\"";
        return list;
    }

    Zentho::GameEvent& Bus() const { return *Find<GameManager>("GameManager").masterSystem->gameEvent; }
    /// Every live entity that has a T and passes the test, nearest to the point first.
    template <class T>
    std::vector<T*> NearestWith(const Vec3& to, const std::function<bool(T&)>& wanted) const {
        std::vector<T*> found;
        for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
            // An entity component may have no owner yet or any more; such ones are skipped, as are
            // owners without a T.
            T* component = entity->owner ? entity->owner->GetComponent<T>() : nullptr;
            if (component && wanted(*component)) found.push_back(component);
        }
        // Sorts by the distance computed for each component, with the default ascending order.
        // Components equally far away come in no fixed order.
        std::ranges::sort(found, {},
                          [&](T* c) { return glm::distance(Flat(to), Flat(c->owner->transform->Position())); });
        return found;
    }
    // Checks for the resource component before reading its id, since not everything with health is
    // a resource. Null when no tree stands, which callers must check.
    HealthComponent* NearestStandingTree(const Vec3& to) const {
        const auto trees = NearestWith<HealthComponent>(to, [](HealthComponent& health) {
            const auto* resObj = health.owner->GetComponent<ResObjComponent>();
            return resObj && resObj->id->id == "tree" && !health.isDead;
        });
        return trees.empty() ? nullptr : trees.front();
    }
    // Null while the rope holds nothing.
    GrabbableComponent* Holding() const { return HeroComponent<SwingGrabComponent>().currentGrabbedComponent; }

    /// Where the player touches an interface element: its middle, in screen pixels.
    Vec2 OnScreen(std::string_view path) const {
        RectTransform& rect = Find<RectTransform>(path);
        return Vec2(rect.GetTransform().Position());
    }

    /// Stands still, holds the finger down, and waits until the rope has taken something.
    bool GrabNearby(double seconds) {
        RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
        // The finger stays down on return, whether or not something was taken: lifting it would
        // throw a held crate. The caller has to release it.
        player.Press(TestPlayer::ScreenCentre());
        return RunUntil([&] { return Holding() != nullptr; }, seconds);
    }

    TestPlayer player{*this};
    std::vector<std::string> popUps;
};

TEST_F(Weapons, TheRopeTakesACrateWearsItOnATreeThrowsItIntoATargetAndCannotLiftABoulder) {
    StartGame();
    const Vec3 pile = Find("Landing/Throwables/Crates").transform.Position();
    ASSERT_TRUE(player.WalkTo(Hero(), pile, 1.5f)) << "reached the crates";
    ASSERT_TRUE(GrabNearby(4)) << "the rope took a crate";
    // Kept as a reference because Holding turns null at the throw, while the crate's wear is still
    // read afterwards.
    GrabbableComponent& crate = *Holding();
    EXPECT_NE(HeroComponent<SwingGrabComponent>().currentRopeCoil.Get(), nullptr) << "wound with a coil";

    HealthComponent* tree = NearestStandingTree(Hero().Position());
    ASSERT_NE(tree, nullptr);
    const Ref<Transform> trunk = tree->owner->transform;
    ASSERT_TRUE(player.WalkHolding(Hero(), trunk->Position(), 2.4f)) << "carried the crate to a tree";
    ASSERT_TRUE(RunUntil([&] { return crate.currentApplyDamageCount > 0; }, 4)) << "worn on the tree";
    // Still the same crate, or the wear and the throw checked below would belong to different
    // ones.
    ASSERT_EQ(Holding(), &crate);

    // A target post stands a throw's length ahead of the hero; letting go flies the crate from the rope's tip into it.
    Spawn(fmt::format(R"([{{name: Target, position: [{}, 0, {}], layer: Resource, behaviours: [
        BoxCollider: {{size: [1.6, 3, 1.6], center: [0, 1.5, 0]}},
        EntityComponent: [HealthComponent: {{baseMaxHealth: 100, colliders: [.]}}]]}}])",
                      Hero().Position().x + Hero().Forward().x * 6, Hero().Position().z + Hero().Forward().z * 6));
    Zentho::Entity& target = Find<Zentho::EntityComponent>("Target").ToEntity();
    Bus().OnSpawnedEntity(target);
    // The tree has already worn the crate, so the throw is proved by a rise above this count, not
    // by a count above zero.
    const int wearBefore = crate.currentApplyDamageCount;
    std::vector<std::pair<HealthComponent*, int>> struck;
    // Subscribed before the finger lifts, so that no hit of the throw is missed.
    Bus().OnCheckImmunityThenApplyDamage.Add(
        [&](HealthComponent& health, int damage) { struck.emplace_back(&health, damage); });
    player.Release();
    RunFor(0.2);
    EXPECT_FALSE(Holding()) << "thrown";
    EXPECT_TRUE(RunUntil([&] { return crate.currentApplyDamageCount > wearBefore; }, 2)) << "the throw hit";
    // Target and damage must match in one and the same hit; hits on other things may be in the
    // list too.
    EXPECT_THAT(struck, testing::Contains(std::pair(target.GetComponent<HealthComponent>(), crate.attackPower)))
        << "the crate struck the target";

    const Vec3 boulders = Find("Landing/Throwables/Boulders").transform.Position();
    ASSERT_TRUE(player.WalkTo(Hero(), boulders, 1.5f)) << "reached the boulders";
    EXPECT_FALSE(GrabNearby(3)) << "too heavy for the bare rope";
    // Tells a boulder that was too heavy from a rope that never swung. The finger is still down
    // from GrabNearby.
    EXPECT_EQ(HeroComponent<SwingComponent>().currentSwingState, SwingComponent::SwingState::Swinging)
        << "the rope swung at them all the same";
    player.Release();
}

TEST_F(Weapons, TheHeroCrossesTheGapOnTheRope) {
    StartGame();
    World::Get().LoadSceneAdditive("rope_gap");
    Step(2);
    const ValleyJumper& jumper = Find<ValleyJumper>("Gap/Jumper");
    // Stood on the west rim of the staged gap, away from the Landing.
    Find<Rigidbody>("Hero").MovePosition(Vec3(48, 0, 0));
    // Body and transform are put at the same place, so that physics and scene agree on where the
    // hero starts.
    Hero().SetPosition(Vec3(48, 0, 0));
    Step(10);
    EXPECT_TRUE(SwingAcross(jumper, Vec3(68, 0, 0))) << "the rope carried the hero";
    EXPECT_GT(Hero().Position().x, 64) << "on the far rim";
    // Being far enough along x is not enough: a hero who fell into the gap would fail here.
    EXPECT_NEAR(Hero().Position().y, 0, 0.35f) << "standing on it";
}

TEST_F(Weapons, AGunSkinChosenInThePanelShootsUntilNoAmmoAndIsStillWornAfterARestart) {
    SaveOf({"ranger", "gunner"}, 3);
    StartGame();
    ASSERT_EQ(Held("ammunition"), 3);
    EXPECT_TRUE(HeroComponent<SwingComponent>().isActive);
    EXPECT_FALSE(HeroComponent<ShootComponent>().isActive) << "the placed whip decides: the gun is off";

    player.Tap(OnScreen("Skins/Open"));
    const PlayerSkinUIComponent& panel =
        *Find<Zentho::EntityComponent>("Skins/Panel").owner->GetComponent<PlayerSkinUIComponent>();
    // Four buttons although the save unlocks two skins, so locked ones are listed as well. The
    // assertion also guards the index 2 below.
    ASSERT_EQ(panel.currentSkinButtons.size(), 4u) << "the panel opened";
    RunFor(0.5);
    const PlayerSkinButton& gunner = *panel.currentSkinButtons[2].Button;
    player.Tap(Vec2(gunner.GetTransform().Position()));
    EXPECT_TRUE(panel.currentSkinButtons[2].IsSelected) << "the gunner is chosen";
    player.Tap(OnScreen("Skins/Panel/Card/Close"));
    RunFor(0.5);
    EXPECT_EQ(HeroComponent<PlayerSkinSwapperComponent>().currentSkinID, "gunner") << "worn on closing";
    EXPECT_FALSE(HeroComponent<SwingComponent>().isActive);
    EXPECT_TRUE(HeroComponent<ShootComponent>().isActive);

    HealthComponent* tree = NearestStandingTree(Hero().Position());
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(player.WalkTo(Hero(), tree->owner->transform->Position(), 5));
    // The save gave three rounds and no finger is pressed here: the gun fires by itself with a
    // tree in range.
    EXPECT_TRUE(RunUntil([&] { return Held("ammunition") == 0; }, 4)) << "three shots paid";
    EXPECT_TRUE(RunUntil([&] { return !popUps.empty(); }, 2));
    EXPECT_THAT(popUps, testing::Contains("NO AMMO"));

    runtime->SetFocus(false);
    // The save must be on disk before the next start reads it.
    Preferences::Get().WaitUntilWritten();
    StartGame();
    EXPECT_EQ(HeroComponent<PlayerSkinSwapperComponent>().currentSkinID, "gunner") << "worn after the restart";
    EXPECT_TRUE(HeroComponent<ShootComponent>().isActive);
    EXPECT_FALSE(HeroComponent<SwingComponent>().isActive);
}

TEST_F(Weapons, RepeatedSkinChangesInThePanelLeaveOneModelAndOneHandlerEach) {
    SaveOf({"ranger", "brawler", "gunner", "bomber"}, 0);
    StartGame();
    const PlayerSkinUIComponent& panel =
        *Find<Zentho::EntityComponent>("Skins/Panel").owner->GetComponent<PlayerSkinUIComponent>();
    // Picks 3 twice running, to cover choosing the skin already worn, and comes back to 2 at the
    // end, to cover returning to an earlier one.
    for (int skin : {2, 1, 3, 3, 0, 2}) {
        player.Tap(OnScreen("Skins/Open"));
        RunFor(0.4);
        // The button is looked up afresh in each round, after the panel has opened, rather than
        // kept from an earlier opening.
        player.Tap(Vec2(panel.currentSkinButtons[skin].Button->GetTransform().Position()));
        player.Tap(OnScreen("Skins/Panel/Card/Close"));
        RunFor(0.4);
    }
    Transform& models = Find("Hero/Models").transform;
    ASSERT_EQ(models.ChildCount(), 1) << "the old models went";
    // Counted over the whole world, so a broadcaster left behind outside the hero's models would
    // show as well.
    EXPECT_EQ(World::Get().FindBehaviours<AnimationEventBroadcaster>().size(), 1u);
    const auto* events = models.Child(0).Object().GetBehaviour<AnimationEventBroadcaster>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->OnEvent.Count(), 2u) << "the animation's and the melee's";
    const CloseAttackComponent& melee = HeroComponent<CloseAttackComponent>();
    // The melee must listen to the model worn now; a link to a former model would leave its blows
    // without events.
    EXPECT_EQ(melee.animationEvent.Get(), events);
    // A handler added at each change and never removed would pile up over the six rounds; one
    // means that the old ones went.
    EXPECT_EQ(melee.colliderProxy->OnTriggerEnterEvent.Count(), 1u);
    EXPECT_EQ(HeroComponent<ShootComponent>().colliderTrigger->OnTriggerEnterEvent.Count(), 1u);
    EXPECT_EQ(panel.currentSkinButtons.size(), 4u);
    // The list and the scene are checked separately, since buttons dropped from the list could
    // still hang in the card.
    EXPECT_EQ(Find("Skins/Panel/Card/Skins").transform.ChildCount(), 4) << "one button a skin";
}

}  // namespace
}  // namespace Testing
