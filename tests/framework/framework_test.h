// The fixture of framework tests: a running engine, test components in the entity registry, and a master system
// over the systems that a test asks for, with the real bus and loader.
#pragma once

#include "engine/content/fields.h"
#include "framework/framework_types.h"
#include "framework/master_system.h"
#include "support/engine_test.h"

namespace Testing {

using namespace Zentho;

struct TestComponent : IComponent {
    int value = 0;
    Ref<SceneObject> target;

    void Describe(Fields& fields) override {
        fields("value", value);
        fields("target", target);
    }
};

struct OtherComponent final : IComponent {
    int value = 0;

    void Describe(Fields& fields) override { fields("value", value); }
};

/// Has an id and a group of its own, apart from those of its base.
struct DerivedComponent final : TestComponent {};

struct TestGroup final : ComponentGroup<TestGroup, TestComponent> {};
/// Selects by `OtherComponent` alone, and hands out a `TestComponent` where the member has one.
struct OtherFirstGroup final : ComponentGroup<OtherFirstGroup, OtherComponent, TestComponent> {};
struct DerivedGroup final : ComponentGroup<DerivedGroup, DerivedComponent> {};

class FrameworkTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterFrameworkTypes(types);
        ECSDefinition& definition = ECSDefinition::Get();
        definition.AddComponent<TestComponent>("TestComponent");
        definition.AddComponent<OtherComponent>("OtherComponent");
        definition.AddComponent<DerivedComponent>("DerivedComponent");
        definition.AddGroup<TestGroup>();
        definition.AddGroup<OtherFirstGroup>();
        definition.AddGroup<DerivedGroup>();
    }

    void SetUp() override {
        Boot();
        ECSDefinition::Init();
    }

    void TearDown() override {
        master.reset();
        EngineTest::TearDown();
    }

    /// A master system over new systems of these types, in this order.
    template <class... Systems>
    void Build() {
        std::vector<std::unique_ptr<AGameSystem>> systems;
        (systems.push_back(std::make_unique<Systems>()), ...);
        master = std::make_unique<MasterSystem>(std::move(systems));
    }

    template <class T>
    T& System() const {
        for (const auto& system : master->systems) {
            if (auto* match = dynamic_cast<T*>(system.get())) return *match;
        }
        throw std::runtime_error("no such system");
    }

    /// Converts a new object whose entity behaviour lists these components, such as "[TestComponent: {value: 1}]".
    Entity& Convert(const std::string& components, const Vec3& position = Vec3(0)) {
        const std::string at = fmt::format("[{}, {}, {}]", position.x, position.y, position.z);
        SceneObject& object = Spawn("[{position: " + at + ", behaviours: [EntityComponent: " + components + "]}]");
        return object.GetBehaviour<EntityComponent>()->ToEntity();
    }

    /// Converts and announces.
    Entity& Announce(const std::string& components, const Vec3& position = Vec3(0)) {
        Entity& entity = Convert(components, position);
        Bus().OnSpawnedEntity(entity);
        return entity;
    }

    GameEvent& Bus() const { return *master->gameEvent; }
    EntityManager& Entities() const { return *master->entityManager; }

    std::unique_ptr<MasterSystem> master;
};

}  // namespace Testing
