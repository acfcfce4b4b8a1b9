// Finding behaviours around an object, finding objects by name, and clearing out an object's children.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/scene_object.h"

namespace Morvik::SceneUti::ComponentUtility {

using Engine::Behaviour;
using Engine::SceneObject;
using Engine::Transform;

/// The first `T` on the object itself, else on its nearest parent that has one, else in its children, depth first.
template <class T>
T* GetComponentInFamily(const SceneObject& object) {
    if (T* own = object.GetBehaviour<T>()) return own;
    if (T* above = object.Parent() ? object.Parent()->GetBehaviourInParents<T>() : nullptr) return above;
    return object.GetBehaviourInChildren<T>();
}

template <class T>
T* GetComponentInFamily(const Behaviour& component) {
    return GetComponentInFamily<T>(component.Object());
}

template <class T, class From>
bool TryGetComponentInFamily(const From& from, T*& found) {
    found = GetComponentInFamily<T>(from);
    return found != nullptr;
}

/// Every `T` on the object, then on its parents from the nearest up, then in its children depth first; each once.
template <class T>
std::vector<T*> GetComponentsInFamily(const SceneObject& object) {
    std::vector<T*> found;
    const auto addNew = [&found](T& match) {
        if (std::ranges::find(found, &match) == found.end()) found.push_back(&match);
    };
    for (const auto& behaviour : object.Behaviours()) {
        if (T* match = dynamic_cast<T*>(behaviour.get())) addNew(*match);
    }
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        for (const auto& behaviour : above->Behaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) addNew(*match);
        }
    }
    object.ForEachBehaviour<T>(addNew);
    return found;
}

/// The object itself counts as one of its children.
template <class T>
bool TryGetComponentInChildren(const Behaviour& component, T*& found) {
    found = component.Object().GetBehaviourInChildren<T>();
    return found != nullptr;
}

/// Instantiates the template under the parent (none: the root of the active scene) when it is set. The context names
/// who asks, and has no say in where the instance goes.
template <class T>
bool TryInstantiate(const Behaviour& /*context*/, const Engine::Template<T>& from, T*& instance,
                    Transform* parent = nullptr) {
    instance = from ? &from.Instantiate(parent) : nullptr;
    return instance != nullptr;
}

/// The first object of any loaded scene, active or not, with the name; depth first, in scene order.
SceneObject* Find(std::string_view name);

/// The root's direct children first, then the same search below each child in order.
Transform* FindDescendant(const Transform& root, std::string_view name);
bool TryFindDescendant(const Transform& root, std::string_view name, Transform*& found);

/// From the last child to the first, at the end of the frame.
void DestroyChildren(const Transform& parent);
/// From the last child to the first, at once: only where no code of the children is running.
void DestroyImmediateChildren(const Transform& parent);
/// Counts the direct children whose own active flag is set, whatever their parents' flags.
int GetActiveChildrenCount(const Transform& parent);

}  // namespace Morvik::SceneUti::ComponentUtility
