/*
 * Resolves a scene object to the entity behaviour it belongs to, through helpers that widen the
 * search from the object to its parent and then its children. Apart from the proxy pair, the
 * behaviour overloads search with the conversion test on and the object overloads with it off.
 */
#include "framework/ecs/entity_component_proxy_utility.h"

#include "engine/scene/scene_object.h"

namespace Zentho::EntityComponentProxyUtility {
namespace {

/// What the object itself says; `mustBeConverted` is the behaviour forms' test.
bool Lookup(const SceneObject& object, bool mustBeConverted, EntityComponent*& entityComponent) {
    entityComponent = object.GetBehaviour<EntityComponent>();
    // A proxy beside an EntityComponent is ignored, even if that EntityComponent then fails the
    // conversion test.
    if (!entityComponent) {
        const EntityComponentProxy* proxy = object.GetBehaviour<EntityComponentProxy>();
        entityComponent = proxy ? proxy->GetEntityComponent() : nullptr;
    }
    // ToEntity sets the owner, so it marks conversion. Clearing the pointer keeps the out value
    // null on failure and lets the wider searches move on to the next object.
    if (entityComponent && mustBeConverted && !entityComponent->owner) entityComponent = nullptr;
    return entityComponent != nullptr;
}

bool LookupInParentToo(const SceneObject& object, bool mustBeConverted, EntityComponent*& entityComponent) {
    if (Lookup(object, mustBeConverted, entityComponent)) return true;
    // Goes up one level only; a root object ends the search with the null left by the first
    // Lookup.
    return object.Parent() && Lookup(*object.Parent(), mustBeConverted, entityComponent);
}

bool LookupInFamily(const SceneObject& object, bool mustBeConverted, EntityComponent*& entityComponent) {
    if (LookupInParentToo(object, mustBeConverted, entityComponent)) return true;
    // The first matching child wins. Siblings and grandchildren are not searched.
    for (const auto& child : object.Children()) {
        if (Lookup(*child, mustBeConverted, entityComponent)) return true;
    }
    return false;
}

bool LookupProxy(const SceneObject& object, EntityComponent*& entityComponent) {
    const EntityComponentProxy* proxy = object.GetBehaviour<EntityComponentProxy>();
    entityComponent = proxy ? proxy->GetEntityComponent() : nullptr;
    // A proxy that names nothing gives true with a null pointer, so callers must test the pointer
    // too.
    return proxy != nullptr;
}

}  // namespace

bool TryGetEntityComponent(const Behaviour& component, EntityComponent*& entityComponent) {
    // ResolveComponent relies on the conversion test here: its behaviour form uses the owner
    // without checking it.
    return Lookup(component.Object(), true, entityComponent);
}

bool TryGetEntityComponent(const SceneObject& object, EntityComponent*& entityComponent) {
    // Unconverted behaviours pass, so callers must check the owner before using it.
    return Lookup(object, false, entityComponent);
}

bool TryGetEntityComponentProxy(const Behaviour& component, EntityComponent*& entityComponent) {
    // No conversion test applies here, unlike in the other behaviour forms, so the owner may be
    // null.
    return LookupProxy(component.Object(), entityComponent);
}

bool TryGetEntityComponentProxy(const SceneObject& object, EntityComponent*& entityComponent) {
    return LookupProxy(object, entityComponent);
}

bool TryGetEntityComponentInParentToo(const Behaviour& component, EntityComponent*& entityComponent) {
    return LookupInParentToo(component.Object(), true, entityComponent);
}

bool TryGetEntityComponentInParentToo(const SceneObject& object, EntityComponent*& entityComponent) {
    return LookupInParentToo(object, false, entityComponent);
}

bool TryGetEntityComponentInFamily(const Behaviour& component, EntityComponent*& entityComponent) {
    return LookupInFamily(component.Object(), true, entityComponent);
}

bool TryGetEntityComponentInFamily(const SceneObject& object, EntityComponent*& entityComponent) {
    return LookupInFamily(object, false, entityComponent);
}

}  // namespace Zentho::EntityComponentProxyUtility
