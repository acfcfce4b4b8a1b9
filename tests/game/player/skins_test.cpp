// Skins and the weapon they carry, over the real bus: what a swap rewires, which weapon it makes primary, and what
// the start of a game puts on.
#include "engine/scene/transform.h"
#include "framework/systems/pool.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/player/player_animation.h"
#include "game/player/skins/player_skin.h"
#include "game/player/swing/swing.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/shoot.h"
#include "game/player/weapons/weapon_swapper.h"
#include "player_system_test.h"

namespace Testing {
namespace {

/// A model with a hand that holds the weapon.
std::string Skin(const std::string& weapon, const std::string& extra = "") {
    // The weapon text becomes one element of Hand's child list, while extra lands inside the
    // braces of PlayerSkinComponent. Extra therefore has to open with its own comma, as in ",
    // benderPos: Back"; the empty default leaves the braces valid.
    return R"(
behaviours:
  - Animator: {controller: hero}
  - AnimationEventBroadcaster
  - EntityComponent: [PlayerSkinComponent: {animator: ., animationEvent: ., ropeStartTarget: Hand, weaponPos: Hand)" +
           extra + R"(}]
children:
  - {name: Hand, children: [)" +
           weapon + R"(]}
  - {name: Back}
)";
}

// The whip carries a CloseWeaponComponent and no shooting part, so wearing it is expected to log
// "+swing" and then "-gun".
constexpr const char* WHIP = "{name: Whip, behaviours: [EntityComponent: [CloseWeaponComponent: {hitVFXPos: .}]]}";
// The cooldown of 0.25, the bullet count of 2 and the Muzzle child are read back from the player's
// ShootComponent in the saved gun test, so a change here has to be matched there.
constexpr const char* GUN =
    R"({name: Gun, behaviours: [EntityComponent: [ShootWeaponComponent: {hitVFXPos: ., bulletSpawnPos: Muzzle,
  shootCooldownDuration: 0.25, resBullets: [{item: res_items/ammunition, count: 2}]}]], children: [{name: Muzzle}]})";

// currentWeaponEC points through the Placed template to the Whip it brings in, so the player
// starts with a weapon in hand, and skins_test/whip must be written before this text is spawned.
constexpr const char* PLAYER = R"(
- name: Player
  behaviours:
    - EntityComponent:
        - SwingComponent
        - ShootComponent
        - CloseAttackComponent
        - PlayerAnimationComponent
        - ResDropDisplayerComponent
        - WeaponSwapperComponent: {weaponPos: Models/Placed/Hand, currentWeaponEC: Models/Placed/Hand/Whip}
        - PlayerSkinSwapperComponent: {modelParent: Models, currentSkinEC: Models/Placed, skinList: skins_test/list}
  children:
    - name: Models
      children:
        - {name: Placed, template: skins_test/whip}
)";

class Skins : public PlayerSystemTest {
protected:
    // The templates and data are written before a test spawns the player. The bare template has an
    // entity without a PlayerSkinComponent, which is what makes it a model that cannot be worn.
    void SetUp() override {
        PlayerSystemTest::SetUp();
        Write("templates/skins_test/whip.yaml", Skin(WHIP));
        Write("templates/skins_test/gun.yaml", Skin(GUN, ", benderPos: Back"));
        Write("templates/skins_test/bare.yaml", "behaviours: [EntityComponent: []]");
        Write("data/skins_test/whip.yaml", "{type: PlayerSkin, id: whip, skinTemplate: skins_test/whip}");
        Write("data/skins_test/gun.yaml", "{type: PlayerSkin, id: gun, skinTemplate: skins_test/gun, minimumLevel: 2}");
        Write("data/skins_test/bare.yaml", "{type: PlayerSkin, id: bare, skinTemplate: skins_test/bare}");
        Write("data/skins_test/list.yaml",
              "{type: PlayerSkinList, skinList: [skins_test/whip, skins_test/gun, skins_test/bare]}");
    }

    /// A game whose save names this skin, started up to its first frame.
    void StartWith(const std::string& savedSkin) {
        // The recorders join the bus after the systems are built and before Load and StartGame, so
        // the weapon events of the start itself land in the log.
        Build<PoolSystem, PlayerAnimationSystem, CloseAttackSystem, WeaponSwapperSystem, ShootSystem, PlayerSkinSystem,
              PlayerSkinSwapperSystem>();
        Bus().OnActivateSwing.Add([this](SwingComponent&) { weapons.push_back("+swing"); });
        Bus().OnDeactivateSwing.Add([this](SwingComponent&) { weapons.push_back("-swing"); });
        // Besides logging, this handler sets isActive on the component, so an activation leaves a
        // state behind and not just a log entry.
        Bus().OnActivateShoot.Add([this](ShootComponent& gun) {
            gun.isActive = true;
            weapons.push_back("+gun");
        });
        Bus().OnDeactivateShoot.Add([this](ShootComponent&) { weapons.push_back("-gun"); });
        Bus().OnSetResDropDisplayerBenderPos.Add([this](ResDropDisplayerComponent&, Transform*) { ++benders; });
        // The id goes into the save before Load and StartGame; set later, it could not decide what
        // the start puts on.
        gameData.saveData.playerSkin.currentSkinID = savedSkin;
        master->Load(gameData);
        Spawn(PLAYER);
        Announce("Player");
        master->StartGame();
        Frames(1);
    }

    PlayerSkinSwapperComponent& Swapper() const { return Component<PlayerSkinSwapperComponent>("Player"); }
    // The argument is a file name under skins_test and is not matched against the id field; in
    // this data the two agree.
    void Wear(const std::string& id) {
        Bus().OnSwapPlayerSkin(Swapper(), &Content::Get().Load<PlayerSkin>("skins_test/" + id));
    }
    Transform& Models() const { return Find("Player/Models").transform; }

    GameData gameData;
    std::vector<std::string> weapons;
    int benders = 0;
};

TEST_F(Skins, WithNoSavedSkinOrAnUnknownOneThePlacedModelsWeaponDecidesAtStart) {
    for (const char* saved : {"", "retired_skin"}) {
        // The log belongs to the fixture and outlives a round, so it is emptied before each start.
        weapons.clear();
        StartWith(saved);
        EXPECT_THAT(weapons, testing::ElementsAre("+swing", "-gun")) << "saved: '" << saved << "'";
        EXPECT_EQ(Models().Child(0).Object().name, "Placed");
        // The old systems go first and then the whole world, so the second round builds its own
        // and finds a single Player.
        master.reset();
        World::Get().UnloadAllNow();
    }
}

TEST_F(Skins, ASavedGunSkinGoesOnAtStartAndCarriesItsGunIntoThePlayers) {
    StartWith("gun");
    EXPECT_THAT(weapons, testing::ElementsAre("-swing", "+gun"));
    ASSERT_EQ(Models().ChildCount(), 1) << "the placed model went";
    ShootComponent& gun = Component<ShootComponent>("Player");
    EXPECT_EQ(gun.shootCooldownDuration, 0.25f);
    ASSERT_EQ(gun.resBullets.size(), 1u);
    EXPECT_EQ(gun.resBullets[0].count, 2);
    EXPECT_EQ(gun.bulletSpawnPos.Get(), &Models().Child(0).Object().Find("Hand/Gun/Muzzle")->transform);
    EXPECT_EQ(Component<SwingComponent>("Player").ropeStartFollowTarget.Get(),
              &Models().Child(0).Object().Find("Hand")->transform);
    EXPECT_EQ(Swapper().currentSkinID, "gun");
    EXPECT_EQ(benders, 1) << "the gun skin has an anchor for the carried stack";
}

TEST_F(Skins, RepeatedSwapsLeaveOneModelAndOneHandlerEachOnTheWornClipEvents) {
    StartWith("");
    // The second whip in a row covers a swap to the skin already worn. The two gun entries account
    // for the two bender calls expected below, since the start with the placed whip makes none.
    for (const char* id : {"gun", "whip", "whip", "gun", "whip"}) Wear(id);
    Frames(1);
    ASSERT_EQ(Models().ChildCount(), 1);
    auto& events = Models().Child(0).Object().GetBehaviour<AnimationEventBroadcaster>()->OnEvent;
    // A handler added again on a reused model without the old one being dropped would raise this
    // count above two.
    EXPECT_EQ(events.Count(), 2u) << "the animation's and the melee's";
    EXPECT_EQ(Component<CloseAttackComponent>("Player").animationEvent.Get(),
              Models().Child(0).Object().GetBehaviour<AnimationEventBroadcaster>());
    EXPECT_EQ(weapons.back(), "-gun");
    EXPECT_EQ(benders, 2) << "the whip skin leaves the stack where it was";
}

TEST_F(Skins, ASkinWhoseModelIsNoSkinIsNotPutOn) {
    StartWith("whip");
    SceneObject& worn = Models().Child(0).Object();
    Wear("bare");
    Frames(1);
    ASSERT_EQ(Models().ChildCount(), 1);
    // Comparing addresses rather than names shows that the worn model was kept and not replaced by
    // a fresh copy.
    EXPECT_EQ(&Models().Child(0).Object(), &worn);
    EXPECT_EQ(Swapper().currentSkinID, "whip");
}

}  // namespace
}  // namespace Testing
