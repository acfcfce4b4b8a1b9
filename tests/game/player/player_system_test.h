// The fixture of player-system tests: the game's types, the shipped sounds, one physics step a frame, and a master
// system over the systems that a test names, with the real bus and loader.
#pragma once

#include "engine/content/content.h"
#include "framework/ecs/ecs_definition.h"
#include "framework/ecs/entity.h"
#include "framework/master_system.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {

using namespace Kelvane;

class PlayerSystemTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }

    void SetUp() override {
        usesShippedContent = true;
        Write("settings.yaml", "{physicsStepsPerSecond: 60, layers: [Default]}");
    }

    void TearDown() override {
        master.reset();
        EngineTest::TearDown();
    }

    /// Boots, then builds a master system over new systems of these types, in this order.
    template <class... Systems>
    void Build() {
        Boot();
        ECSDefinition::Init();
        std::vector<std::unique_ptr<AGameSystem>> systems;
        (systems.push_back(std::make_unique<Systems>()), ...);
        master = std::make_unique<MasterSystem>(std::move(systems));
    }

    /// Converts the entity behaviour of the object at the path and announces its entity.
    Entity& Announce(std::string_view path) {
        Entity& entity = Find<EntityComponent>(path).ToEntity();
        Bus().OnSpawnedEntity(entity);
        return entity;
    }

    template <class T>
    T& Component(std::string_view path) const {
        T* component = Find<EntityComponent>(path).owner->GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }

    /// Ticks the master system with every frame, as the game manager does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            master->OnUpdate(static_cast<float>(FRAME));
        }
    }

    /// The same with the physics-step systems ticked once a frame, before the step, as the game manager does at a
    /// step of one frame.
    void SteppedFrames(int count) {
        for (int i = 0; i < count; ++i) {
            master->OnFixedUpdate(static_cast<float>(FRAME));
            Step();
            master->OnUpdate(static_cast<float>(FRAME));
        }
    }

    GameEvent& Bus() const { return *master->gameEvent; }

    std::unique_ptr<MasterSystem> master;
};

}  // namespace Testing
