// Entities: the run-time record of a scene object of interest, holding its data components by type.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/ecs/ecs_definition.h"

namespace Zentho {

class EntityManager;

class Entity : public Referable {
public:
    /// Sized from the registry, which must be initialised.
    Entity(SceneObject& object);
    Entity(const Entity&) = delete;
    /// Leaves the groups of the manager that last took it in.
    ~Entity();

    SceneObject* const sceneObject;
    Transform* const transform;
    /// At each type's id; null where the entity lacks the type.
    std::vector<IComponent*> components;
    /// For each group slot, the index of the entity's slot in that group's chunk.
    std::vector<int> groupIds;
    ComponentBits bits;
    Ref<EntityManager> manager;

    /// A later component of the same exact type replaces an earlier one.
    void AddComponent(IComponent& component);
    bool HasComponents(const ComponentBits& targetBits) const { return bits.Contains(targetBits); }

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(components[ECSDefinition::GetComponentId<T>()]);
    }
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
};

/// The scene behaviour that carries a designer-authored list of data components and converts into an entity.
///
///     - EntityComponent:
///         - HealthComponent: {baseMaxHealth: 30}
///         - ResObjComponent: {id: res_objs/tree}
class EntityComponent final : public Behaviour {
public:
    EntityComponent();
    ~EntityComponent() override;

    void Describe(Fields& fields) override;

    /// Converts once; later calls return the same entity.
    Entity& ToEntity();

    /// The first authored component that is a `T`; works before conversion, so also on a template.
    template <class T>
    bool TryGetComponentRaw(T*& component) const {
        component = nullptr;
        for (const auto& authored : components) {
            if ((component = dynamic_cast<T*>(authored.get()))) return true;
        }
        return false;
    }

    /// In authored order.
    std::vector<std::unique_ptr<IComponent>> components;
    /// Null until converted.
    std::unique_ptr<Entity> owner;
};

/// Beside an `EntityComponent`, has it converted and announced when its scene starts or loads.
class AutoInitializeEntityComponent final : public Behaviour {};

/// Put on a scene object that is not the entity's own, typically a child collider, to name the entity it belongs to.
class EntityComponentProxy final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    EntityComponent* GetEntityComponent() const { return entityComponent; }

    Ref<EntityComponent> entityComponent;
};

}  // namespace Zentho
