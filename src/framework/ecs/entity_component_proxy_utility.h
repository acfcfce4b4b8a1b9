// Finds the entity behaviour that a scene object, or a behaviour on it such as a collider, belongs to: the entity's
// own object carries the `EntityComponent`, and any other object of it an `EntityComponentProxy` naming it.
#pragma once

#include "framework/ecs/entity.h"

namespace Zentho {

/// The forms that take a behaviour count only a converted entity behaviour as found, so that a trigger ignores the
/// colliders of objects that were never announced; the forms that take an object count any. On failure the out value
/// is null.
namespace EntityComponentProxyUtility {

/// The `EntityComponent` on the object, else the one that a proxy there names.
bool TryGetEntityComponent(const Behaviour& component, EntityComponent*& entityComponent);
bool TryGetEntityComponent(const SceneObject& object, EntityComponent*& entityComponent);
/// True if a proxy is there, whether or not it names one.
bool TryGetEntityComponentProxy(const Behaviour& component, EntityComponent*& entityComponent);
bool TryGetEntityComponentProxy(const SceneObject& object, EntityComponent*& entityComponent);
/// The object, then its parent.
bool TryGetEntityComponentInParentToo(const Behaviour& component, EntityComponent*& entityComponent);
bool TryGetEntityComponentInParentToo(const SceneObject& object, EntityComponent*& entityComponent);
/// The object, its parent, then each direct child in order.
bool TryGetEntityComponentInFamily(const Behaviour& component, EntityComponent*& entityComponent);
bool TryGetEntityComponentInFamily(const SceneObject& object, EntityComponent*& entityComponent);

}  // namespace EntityComponentProxyUtility

/// The `T` of the announced entity that another collider belongs to; null if there is none. This is how trigger and
/// collision handlers resolve what they touched:
///
///     if (HealthComponent* health = ResolveComponent<HealthComponent>(other)) ...
template <class T>
T* ResolveComponent(const Behaviour& collider) {
    EntityComponent* entityComponent = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(collider, entityComponent)) return nullptr;
    return entityComponent->owner->GetComponent<T>();
}

template <class T>
T* ResolveComponent(const SceneObject& object) {
    EntityComponent* entityComponent = nullptr;
    if (!EntityComponentProxyUtility::TryGetEntityComponent(object, entityComponent)) return nullptr;
    return entityComponent->owner ? entityComponent->owner->GetComponent<T>() : nullptr;
}

}  // namespace Zentho
