// The shipped game from an empty save, and the few moves a player makes on the first island, through the pointer
// alone: walk up to the nearest tree and hold the finger until the rope fells it, walk over the wood that lies about.
#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/pickups.h"
#include "support/test_player.h"

namespace Testing {

using Kelvane::HealthComponent;

class ShippedGame : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override;
    void SetUp() override { usesShippedContent = true; }

    /// Loads the base scene and runs until the first map is in.
    void StartGame();
    /// Seconds since the last `StartGame`.
    double Clock() const;

    Transform& Hero() const { return Find("Hero").transform; }
    template <class T>
    T& HeroComponent() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<T>();
    }
    /// How many of that resource kind the hero carries.
    int Held(const std::string& kind) const;

    /// Every live entity that has a T and passes `wanted`, nearest to the hero first.
    template <class T>
    std::vector<T*> NearestWith(const std::function<bool(T&)>& wanted) const {
        std::vector<T*> found;
        for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
            T* component = entity->owner ? entity->owner->GetComponent<T>() : nullptr;
            if (component && wanted(*component)) found.push_back(component);
        }
        const Vec3 at = Flat(Hero().Position());
        std::ranges::sort(found, {}, [&](T* c) { return glm::distance(at, Flat(c->owner->transform->Position())); });
        return found;
    }
    HealthComponent* NearestStandingTree() const;

    /// Walks up to the nearest tree and keeps the finger down, still, until the rope has felled it.
    void FellNearestTree();
    /// Walks over every log that lies about, nearest first.
    void CollectWood();

    TestPlayer player{*this};
    double start = 0;
    /// When the first wood reached the hero, or below 0.
    double firstWood = -1;
    /// Whether the rope was out while the finger was held still at a tree.
    bool swung = false;
};

}  // namespace Testing
