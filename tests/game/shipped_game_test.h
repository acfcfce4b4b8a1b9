// The fixture of tests that play the shipped game: the game's types and content, a start that runs until the first
// map is in, and the hero's components and holdings to look at.
#pragma once

#include "engine/scene/world.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {

class ShippedGameTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override { usesShippedContent = true; }

    /// Boots, loads the base scene and runs until the Landing is in.
    void StartGame() {
        Boot();
        World::Get().LoadScene("base");
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
        Step(3);
    }

    Transform& Hero() const { return Find("Hero").transform; }
    template <class T>
    T& HeroComponent() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<T>();
    }
    /// How much of a kind the hero owns.
    int Held(const std::string& kind) const {
        for (const auto& held : HeroComponent<Kelvane::ResCollectorComponent>().currentItems) {
            if (held.item->id == kind) return held.count;
        }
        return 0;
    }
};

}  // namespace Testing
