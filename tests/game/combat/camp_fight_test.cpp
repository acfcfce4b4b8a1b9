// The first camp, in the Quarry, played through the pointer from a save with the bridge laid: the hero walks over and
// up the track, the camp sends out its enemies, they come looking the hero in the face, round what stands in their way
// and hurt the hero; the hero knocks the camp down, and it is still down after the process starts anew. A barrel from
// the pile in the meadow, swung into the band, blows up among them. A fall shows the panel, reloads and is counted.
#include "engine/animation/aim_constraint.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/health/health.h"
#include "game/flow/game_manager.h"
#include "game/player/player_data.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/throwables/grabbable.h"
#include "game/world/camera/camera_vfx_overlay_sender.h"
#include "shipped/shipped_game.h"
#include "support/test_player.h"

namespace Testing {
namespace {

using namespace Kelvane;

class CampFight : public ShippedGame {
protected:
    Zentho::GameEvent& Bus() const { return *Find<GameManager>("GameManager").masterSystem->gameEvent; }
    HealthComponent& HeroHealth() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<HealthComponent>();
    }
    template <class T>
    T& CampComponent() const {
        return *Find<Zentho::EntityComponent>("Quarry/Camp").owner->GetComponent<T>();
    }

    /// Every live enemy.
    std::vector<EnemyComponent*> Enemies() const {
        std::vector<EnemyComponent*> found;
        for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
            if (auto* enemy = entity->owner ? entity->owner->GetComponent<EnemyComponent>() : nullptr)
                found.push_back(enemy);
        }
        return found;
    }

    /// Where the track to the camp leaves the Quarry's path.
    static Vec3 CampTrack() { return {-3, 0, 53.5}; }

    /// From a save with the bridge laid, over it and up the track to within the camp's sight.
    void WalkUpToTheCamp() {
        SaveWithTheBridgeLaid();
        StartGame();
        CrossBridge();
        ASSERT_FALSE(HasFailure());
        const Vec3 camp = Find("Quarry/Camp").transform.Position();
        ASSERT_TRUE(WalkThrough({CampTrack(), camp + Vec3(-5, 0, -4)}, 1.0f)) << "along the track to the camp";
    }
};

TEST_F(CampFight, TheCampsEnemiesComeForTheHeroAndTheCampOnceDestroyedStaysDown) {
    WalkUpToTheCamp();
    if (HasFatalFailure()) return;
    const Vec3 camp = Find("Quarry/Camp").transform.Position();
    EXPECT_TRUE(CampComponent<EnemySpawnerComponent>().isSpawning) << "the hero woke it";

    // The enemies come out, find their way to the hero and strike.
    HealthComponent& tent = CampComponent<HealthComponent>();
    ASSERT_TRUE(RunUntil([&] { return !Enemies().empty(); }, 5)) << "the band comes out";
    EXPECT_GT(tent.CurrentMaxHealth(), 1000) << "it cannot be broken while it sends out its first band";
    // A band that crowds round a hero who stands still can jostle itself just out of reach; he then steps up.
    const auto hurt = [&] { return HeroHealth().currentHealth < 100; };
    for (int tries = 0; tries < 3 && !RunUntil(hurt, 8) && !Enemies().empty(); ++tries)
        player.WalkTo(Hero(), Enemies().front()->owner->transform->Position(), 1.0f, 2);
    ASSERT_TRUE(hurt()) << "hurt by an enemy";
    // Each one that comes for the hero looks him in the face.
    const Transform& face = Find("Hero/Face").transform;
    int looking = 0;
    for (EnemyComponent* enemy : Enemies()) {
        if (!enemy->owner->GetComponent<EnemyMoveComponent>()->target) continue;
        const Engine::AimConstraint* head = enemy->owner->GetComponent<EnemyAnimationComponent>()->headAim.Get();
        ASSERT_NE(head, nullptr);
        ASSERT_EQ(head->sources.size(), 1u);
        EXPECT_EQ(head->sources.front().object.Get(), &face);
        ++looking;
    }
    EXPECT_GT(looking, 0);

    // The hero holds the finger down and the rope beats the band back; once the band is all out the camp can be
    // knocked down, which the rope does as any blow does. The hero is spared the fight meanwhile.
    Bus().OnSetHealthCannotBeDamaged(HeroHealth());
    int beaten = 0;
    Bus().OnRemovedEntity.Add([&](Zentho::Entity& entity) { beaten += entity.HasComponent<EnemyComponent>(); });
    for (int round = 0; round < 40 && (tent.CurrentMaxHealth() > 1000 || beaten == 0); ++round) {
        player.Press(TestPlayer::ScreenCentre());
        player.Hold(1);
        player.Release();
    }
    EXPECT_GT(beaten, 0) << "the rope beat enemies";
    ASSERT_LT(tent.CurrentMaxHealth(), 1000);
    int flashes = 0;
    Bus().OnPlayCameraVFXCustomOverlay.Add([&](Sprite*, Color) { ++flashes; });
    while (!tent.isDead) {
        Bus().OnPassImmunityThenApplyDamage(tent, 40);
        Step();
    }
    EXPECT_EQ(flashes, 0) << "a camp that falls away from the hero flashes nothing";
    EXPECT_FALSE(CampComponent<EnemySpawnerComponent>().isActive);
    EXPECT_TRUE(Find("Quarry/Camp/Wreck").IsActiveSelf());

    runtime->SetFocus(false);
    StartGame();
    EXPECT_TRUE(CampComponent<HealthComponent>().isDead) << "still a wreck after a restart";
    EXPECT_TRUE(Find("Quarry/Camp/Wreck").IsActiveSelf());
    CrossBridge();
    ASSERT_TRUE(WalkThrough({CampTrack(), camp + Vec3(-4, 0, -3)}, 1.0f));
    RunFor(5);
    EXPECT_TRUE(Enemies().empty()) << "a destroyed camp sends out nobody";
}

// Broken with the hero right beside it, the camp flashes one warm overlay round the screen's edge,
// which fades again.
TEST_F(CampFight, ACampBrokenBesideTheHeroFlashesRoundTheScreen) {
    WalkUpToTheCamp();
    if (HasFatalFailure()) return;
    std::vector<Color> flashes;
    Bus().OnPlayCameraVFXCustomOverlay.Add([&](Sprite*, Color color) { flashes.push_back(color); });
    BreakCampBeside("Quarry/Camp");
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(flashes.size(), 1U) << "one flash, as it fell";
    const std::vector<Color>& warm = CampComponent<CameraVFXOverlaySenderComponent>().overlayColors;
    EXPECT_NE(std::ranges::find(warm, flashes.front()), warm.end()) << "in one of the camp's colours";
    const auto& slot = Find<Engine::Image>("ScreenEffects/SlotA");
    EXPECT_EQ(slot.color, flashes.front()) << "shown in the first slot";
    EXPECT_TRUE(RunUntil([&] { return Find<Engine::CanvasGroup>("ScreenEffects/SlotA").alpha < 0.01f; }, 1))
        << "and faded";
}

TEST_F(CampFight, ABarrelTakenFromThePileGoesOffAtItsFirstBlowAndHurtsTheBand) {
    SaveWithTheBridgeLaid();
    StartGame();
    CrossBridge();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(WalkThrough({CampTrack(), Find("Quarry/Barrels").transform.Position()}, 1.5f)) << "at the barrels";
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::ScreenCentre());
    const auto holding = [this] { return HeroComponent<SwingGrabComponent>().currentGrabbedComponent.Get(); };
    ASSERT_TRUE(RunUntil([&] { return holding() != nullptr; }, 4)) << "the rope took a barrel";
    ASSERT_NE(holding()->owner->GetComponent<ExplosionComponent>(), nullptr);

    // Carried over the open meadow toward the camp, which sends out its band. The hero waits there with the finger
    // down, out of the rope's reach of the tent, and the rope swings the barrel into the first of the band that comes
    // near: it goes off at the first blow.
    int explosions = 0, enemiesHurt = 0;
    Bus().OnExplode.Add([&](ExplosionComponent&) { ++explosions; });
    Bus().OnPassImmunityThenApplyDamage.Add(
        [&](HealthComponent& health, int) { enemiesHurt += health.owner->HasComponent<EnemyComponent>(); });
    const Vec3 camp = Find("Quarry/Camp").transform.Position();
    EXPECT_TRUE(player.WalkHolding(Hero(), camp + Vec3(-6.5f, 0, -1), 0.8f, 6)) << "out in the meadow";
    RunFor(0.6);
    const Vec3 stopped = Hero().Position();
    RunFor(0.5);
    EXPECT_LT(glm::distance(Flat(Hero().Position()), Flat(stopped)), 0.2f) << "waits there, the finger still down";
    EXPECT_EQ(explosions, 0) << "nothing on the way set it off";
    ASSERT_TRUE(RunUntil([&] { return explosions > 0; }, 15)) << "the band came, and the barrel went off";
    player.Release();
    EXPECT_FALSE(holding()) << "used up";
    EXPECT_GT(enemiesHurt, 0) << "and its blast reached back over the rope to the band";
}

TEST_F(CampFight, FallingShowsThePanelThenReloadsAndCountsOneDeath) {
    StartGame();
    auto& data = *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<PlayerDataComponent>();
    const int before = data.diedCount;
    Bus().OnApplyDamageUntilDie(HeroHealth());
    EXPECT_TRUE(Find("GameOverPanel").IsActiveSelf());
    const Image& bar = Find<Image>("GameOverPanel/Card/Bar/Fill");
    SceneObject& line = Find("GameOverPanel/Card/Text");
    EXPECT_FALSE(line.IsActiveSelf()) << "the title comes first";
    const Transform& card = Find("GameOverPanel/Card").transform;
    RunFor(0.08);
    EXPECT_LT(card.LocalScale().x, 0.95f) << "the card is knocked in";
    RunFor(0.52);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1) << "and settles";
    EXPECT_TRUE(line.IsActiveSelf()) << "then the line under it";
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.1f) << "the bar fills over the wait";
    RunFor(0.5);
    EXPECT_GT(bar.fillAmount, 0.85f) << "nearly full as the game starts again";
    const Ref<GameManager> manager = &Find<GameManager>("GameManager");
    ASSERT_TRUE(RunUntil([&] { return !manager && World::Get().FindScene("landing"); }, 5)) << "reloaded";
    Step(3);
    EXPECT_FALSE(Find("GameOverPanel").IsActiveSelf());
    EXPECT_EQ(HeroHealth().currentHealth, 100);
    auto& again = *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<PlayerDataComponent>();
    EXPECT_EQ(again.diedCount, before + 1);
}

}  // namespace
}  // namespace Testing
