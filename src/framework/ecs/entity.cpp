/*
 * Builds data components from authored data and gathers them into the run-time record that groups
 * select on. Describe fills the authored list, and the first ToEntity creates the Entity and
 * enters each component at its type's id. The Entity holds plain pointers, while the
 * EntityComponent keeps ownership of the components.
 */
#include "framework/ecs/entity.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/content/content.h"
#include "engine/content/suggestion.h"
#include "engine/scene/scene_object.h"
#include "framework/ecs/entity_manager.h"

namespace Zentho {
namespace {

/// One entry of the authored list, written `Name` or `Name: {fields}`; null for an unknown name, which is reported.
std::unique_ptr<IComponent> ReadComponent(const DataNode& entry, const ReadContext& context) {
    const ECSDefinition& definition = ECSDefinition::Get();
    std::unique_ptr<IComponent> component = definition.CreateComponent(entry.key);
    if (!component) {
        Content::Get().Report(entry.keyLocation, UnknownName("component", entry.key, definition.ComponentNames()));
        // Null makes Describe skip this entry and keep the rest of the list.
        return nullptr;
    }
    Read(entry, *component, context);
    return component;
}

}  // namespace

Entity::Entity(SceneObject& object)
    : sceneObject(&object),
      transform(&object.transform),
      components(ECSDefinition::Get().ComponentCount, nullptr),
      groupIds(ECSDefinition::Get().ComponentGroupCount, -1),
      bits(ECSDefinition::Get().ComponentCount) {}

Entity::~Entity() {
    // The manager is set when EntityManager takes the entity in; an entity that never joined has
    // no groups to leave.
    if (EntityManager* current = manager) current->RemoveEntity(*this);
}

void Entity::AddComponent(IComponent& component) {
    // typeid looks at the object behind the reference, so the component is filed under its
    // concrete type, not under IComponent.
    const int id = ECSDefinition::GetComponentId(typeid(component));
    if (id < 0) throw std::logic_error(std::string("component type not registered: ") + typeid(component).name());
    components[id] = &component;
    // Keeps the mask in step with the array, since HasComponents tests only the mask.
    bits |= ECSDefinition::GetComponentBit(typeid(component));
}

EntityComponent::EntityComponent() = default;
EntityComponent::~EntityComponent() = default;

void EntityComponent::Describe(Fields& fields) {
    const DataNode& list = fields.TakeWhole();
    // A value that is not a list returns before the clear, so components read earlier stay.
    if (!fields.Context().ExpectList(list)) return;
    components.clear();
    for (const DataNode& item : list.items) {
        if (auto component = ReadComponent(item.AsNamedEntry(), fields.Context())) {
            components.push_back(std::move(component));
        }
    }
}

Entity& EntityComponent::ToEntity() {
    // Components put in the list after conversion do not reach the entity, because later calls
    // return here.
    if (owner) return *owner;
    owner = std::make_unique<Entity>(Object());
    for (const auto& component : components) {
        owner->AddComponent(*component);
        component->owner = owner.get();
    }
    return *owner;
}

void EntityComponentProxy::Describe(Fields& fields) {
    fields("entityComponent", entityComponent);
}

}  // namespace Zentho
