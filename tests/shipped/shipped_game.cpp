#include "shipped/shipped_game.h"

#include "engine/core/clock.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/inventory.h"
#include "game/game_types.h"
#include "game/player/swing/swing.h"

namespace Testing {

using namespace Kelvane;

void ShippedGame::RegisterTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
}

void ShippedGame::StartGame() {
    Boot();
    World::Get().LoadScene("base");
    ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
    Step(3);
    start = Time::Now();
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

HealthComponent* ShippedGame::NearestStandingTree() const {
    const auto trees = NearestWith<HealthComponent>([](HealthComponent& health) {
        const auto* resObj = health.owner->GetComponent<ResObjComponent>();
        return resObj && resObj->id->id == "tree" && !health.isDead;
    });
    return trees.empty() ? nullptr : trees.front();
}

void ShippedGame::FellNearestTree() {
    HealthComponent* tree = NearestStandingTree();
    ASSERT_NE(tree, nullptr);
    const Ref<Transform> trunk = tree->owner->transform;
    ASSERT_TRUE(player.WalkTo(Hero(), trunk->Position(), 2.2f)) << "reached the tree";
    // Lifting the finger on arrival stopped the swing that began on the way; a new one waits for its cooldown.
    RunFor(HeroComponent<SwingComponent>().startSwingingCooldownDuration);
    player.Press(TestPlayer::Thumb());
    Step(2);
    swung |= HeroComponent<SwingComponent>().currentSwingState == SwingComponent::SwingState::Swinging;
    EXPECT_TRUE(RunUntil([&] { return tree->isDead; }, 12)) << "felled while the finger is held";
    player.Release();
}

void ShippedGame::CollectWood() {
    for (int tries = 0; tries < 20; ++tries) {
        const auto logs = NearestWith<ResDropComponent>(
            [](ResDropComponent& pickup) { return pickup.canBeCollected && !pickup.isCollected; });
        if (logs.empty()) return;
        const Vec3 at = logs.front()->owner->transform->Position();
        player.WalkTo(Hero(), at, 0.8f, 4);
        RunFor(0.4);
        if (firstWood < 0 && Held("wood") > 0) firstWood = Clock();
    }
}

}  // namespace Testing
