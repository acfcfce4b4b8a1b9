// The staged dungeon room over the shipped base scene: the hero crosses each hazard on real contacts, the staged
// enemies set off, a beaten thief drops heavily, and a barrel's blast hurts enemies but not the hero.
#include "engine/core/clock.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/ragdoll_fader.h"
#include "game/combat/effects/split_animation.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/hazards/pressure_plates.h"
#include "game/combat/health/health.h"
#include "game/flow/game_manager.h"
#include "game/world/maps.h"
#include "shipped/shipped_game.h"
#include "support/test_player.h"

namespace Testing {
namespace {

using namespace Kelvane;

class Arena : public ShippedGame {
protected:
    void StartArena() {
        StartGame();
        GameManager& manager = Find<GameManager>("GameManager");
        manager.UnloadAllMapsExceptBase();
        Step();
        manager.LoadMapAdditive(&Content::Get().Load<Map>("maps/arena"));
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("arena") != nullptr; }, 2));
        Step(3);
    }

    Zentho::GameEvent& Bus() const { return *Find<GameManager>("GameManager").masterSystem->gameEvent; }
    HealthComponent& HealthAt(std::string_view path) const {
        return *Find<Zentho::EntityComponent>(path).owner->GetComponent<HealthComponent>();
    }

    TestPlayer player{*this};
};

TEST_F(Arena, TheHeroSetsOffEachHazardByWalkingOverIt) {
    StartArena();
    HealthComponent& hero = HealthAt("Hero");

    ASSERT_TRUE(player.WalkTo(Hero(), Find("Arena/Spikes").transform.Position(), 0.4f));
    RunFor(0.5);
    EXPECT_EQ(hero.currentHealth, 67) << "the spikes struck once";

    ASSERT_TRUE(player.WalkTo(Hero(), Find("Arena/GatePlate").transform.Position(), 0.4f));
    EXPECT_FALSE(Find("Arena/Gate").IsActiveSelf()) << "the plate opened the gate";

    EXPECT_TRUE(RunUntil([&] { return !Find("Arena/Door").IsActiveSelf(); }, 8)) << "the boulder fell in the pit";
}

TEST_F(Arena, TheStagedEnemiesSetOffAndTheBruteStandsHurt) {
    StartArena();
    RunFor(1.6);
    auto& goblin = *Find<Zentho::EntityComponent>("Arena/Goblin").owner->GetComponent<EnemyMoveComponent>();
    EXPECT_EQ(goblin.target.Get(), &Hero());
    const Vec3 from = goblin.owner->transform->Position();
    RunFor(1.5);
    EXPECT_GT(glm::distance(goblin.owner->transform->Position(), from), 2.0f) << "on its way";
    EXPECT_EQ(HealthAt("Arena/Brute").currentHealth, 30);
    EXPECT_TRUE(HealthAt("Arena/Brute").healthBar);

    // Beaten, the thief goes limp and sinks away, and the goblin falls apart; each is gone after a while.
    std::vector<Zentho::Entity*> remains;
    Bus().OnSpawnedEntity.Add([&](Zentho::Entity& entity) {
        if (entity.HasComponent<RagdollFaderComponent>() || entity.HasComponent<SplitAnimationComponent>())
            remains.push_back(&entity);
    });
    Bus().OnApplyDamageUntilDie(HealthAt("Arena/Thief"));
    Bus().OnApplyDamageUntilDie(HealthAt("Arena/Goblin"));
    ASSERT_EQ(remains.size(), 2u);
    // The thief's head is pulled down harder than its weight alone, so that the limp body is down in well under half
    // a second instead of teetering on its chest.
    const auto ragdoll = std::ranges::find_if(
        remains, [](const Zentho::Entity* remain) { return remain->HasComponent<RagdollFaderComponent>(); });
    ASSERT_NE(ragdoll, remains.end());
    const Transform& head = (*ragdoll)->sceneObject->Find("Head")->transform;
    EXPECT_TRUE(RunUntil([&] { return head.Position().y < 0.3f; }, 0.45)) << "the head still at " << head.Position().y;
    RunFor(0.6);
    for (Zentho::Entity* remain : remains) EXPECT_TRUE(remain->sceneObject->IsActiveSelf());
    RunFor(1.5);
    for (Zentho::Entity* remain : remains) EXPECT_FALSE(remain->sceneObject->IsActiveSelf());
}

TEST_F(Arena, ABarrelsBlastHurtsEnemiesAndNotTheHero) {
    StartArena();
    Entity* barrel = Bus().OnSpawnEntityFromPool(
        Template<Zentho::EntityComponent>(&Content::Get().Load<TemplateAsset>("combat/explosive_barrel")));
    ASSERT_TRUE(barrel);
    const Vec3 goblinAt = Find("Arena/Goblin").transform.Position();
    Hero().SetPosition(goblinAt + Vec3(1.5f, 0, 0));
    barrel->transform->SetPosition(goblinAt + Vec3(0.7f, 0, 0.8f));
    Bus().OnSpawnedEntity(*barrel);
    ExplosionComponent& blast = *barrel->GetComponent<ExplosionComponent>();
    Bus().OnEnableExplosionCollider(blast);
    Step(3);
    Bus().OnExplode(blast);
    EXPECT_LT(HealthAt("Arena/Goblin").currentHealth, 30);
    EXPECT_EQ(HealthAt("Hero").currentHealth, 100);
}

}  // namespace
}  // namespace Testing
