#include "shipped/shipped_game.h"

#include "engine/core/clock.h"
#include "engine/device/preferences.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/game_types.h"
#include "game/player/swing/swing.h"
#include "support/paths.h"

namespace Testing {

using namespace Kelvane;

void ShippedGame::RegisterTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
}

void ShippedGame::StartGame(std::string_view firstMap) {
    Boot();
    World::Get().LoadScene("base");
    ASSERT_TRUE(RunUntil([firstMap] { return World::Get().FindScene(firstMap) != nullptr; }, 5)) << firstMap;
    // A finger waits for the loading screen, which takes no touch while it fades.
    ASSERT_TRUE(RunUntil([this] { return !Find("Loading").IsActiveSelf(); }, 2));
    Step(3);
    start = Time::Now();
}

void ShippedGame::Restart(std::string_view firstMap) {
    runtime->SetFocus(false);
    Preferences::Get().WaitUntilWritten();
    StartGame(firstMap);
}

void ShippedGame::UseSave(const std::filesystem::path& save) {
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    WriteFile(SaveFolder() / "GameSave", ReadFile(save));
}

double ShippedGame::Clock() const {
    return Time::Now() - start;
}

int ShippedGame::Held(const std::string& kind) const {
    for (const auto& held : HeroComponent<ResCollectorComponent>().currentItems) {
        if (held.item->id == kind) return held.count;
    }
    return 0;
}

HealthComponent* ShippedGame::NearestStanding(const std::string& kind) const {
    const auto found = NearestWith<HealthComponent>([&kind](HealthComponent& health) {
        const auto* resObj = health.owner->GetComponent<ResObjComponent>();
        return resObj && resObj->id->id == kind && !health.isDead;
    });
    return found.empty() ? nullptr : found.front();
}

void ShippedGame::FellNearest(const std::string& kind) {
    HealthComponent* target = NearestStanding(kind);
    ASSERT_NE(target, nullptr) << "a " << kind << " stands";
    const Ref<Transform> at = target->owner->transform;
    ASSERT_TRUE(player.WalkTo(Hero(), at->Position(), 2.2f)) << "reached the " << kind;
    // Lifting the finger on arrival stopped the swing that began on the way; a new one waits for its cooldown.
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    Step(2);
    swung |= HeroComponent<SwingComponent>().currentSwingState == SwingComponent::SwingState::Swinging;
    EXPECT_TRUE(RunUntil([&] { return target->isDead; }, 12)) << "brought down while the finger is held";
    player.Release();
}

// Only pickups that the hero's reach can take: a sawmill's waiting planks are shown, not picked up.
void ShippedGame::CollectPickups() {
    for (int tries = 0; tries < 20; ++tries) {
        const auto pickups = NearestWith<ResDropComponent>(
            [](ResDropComponent& pickup) { return pickup.collider && pickup.canBeCollected && !pickup.isCollected; });
        if (pickups.empty()) return;
        const Vec3 at = pickups.front()->owner->transform->Position();
        player.WalkTo(Hero(), at, 0.8f, 4);
        RunFor(0.4);
        if (firstWood < 0 && Held("wood") > 0) firstWood = Clock();
    }
}

void ShippedGame::GatherUntil(int wood, int stone) {
    for (int round = 0; round < 40 && (Held("wood") < wood || Held("stone") < stone); ++round) {
        FellNearest(Held("stone") < stone ? "rock" : "tree");
        if (testing::Test::HasFailure()) return;
        CollectPickups();
    }
}

void ShippedGame::KnockDownCamp(std::string_view camp, std::string_view map) {
    const auto tent = [&]() -> HealthComponent& { return ComponentAt<HealthComponent>(camp); };
    const auto alive = [this] { return !HeroComponent<HealthComponent>().isDead; };
    for (int round = 0; round < 90 && !tent().isDead; ++round) {
        const Vec3 at = Find(camp).transform.Position();
        if (glm::distance(Flat(Hero().Position()), Flat(at)) > 3.4f) {
            player.WalkTo(Hero(), at + Vec3(2.6f, 0, -1.2f), 0.5f, 8);
            continue;
        }
        player.Press(TestPlayer::Thumb());
        player.Hold(1);
        player.Release();
        if (!alive()) {
            ++falls;
            ASSERT_TRUE(RunUntil([&] { return World::Get().FindScene(map) && alive(); }, 10)) << "back after a fall";
            Step(3);
        }
    }
}

}  // namespace Testing
