/*
 * Looks objects up by name across the scene tree, and destroys or counts an object's children.
 * Find and its helper FindBelow finish one branch before the next, while FindDescendant checks a
 * whole row of children before going deeper. Both destroying functions share DestroyEachChild and
 * differ only in the call they hand it.
 */
#include "utility/scene/component_utility.h"

#include "engine/scene/world.h"

namespace Morvik::SceneUti::ComponentUtility {
namespace {

// A child is compared before its own subtree: with children A (holding X) and X, the X under A is
// returned. The starting object is not compared, so Find tests each root itself.
SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
    for (const auto& child : object.Children()) {
        if (child->name == name) return child.get();
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

template <class Destroy>
void DestroyEachChild(const Transform& parent, Destroy destroy) {
    // Gathered first: destroying at once takes a child out of the list that is being walked.
    std::vector<SceneObject*> children;
    for (const auto& child : parent.Object().Children()) children.push_back(child.get());
    // The gathered pointers own nothing, so destroying one child must not free a sibling still
    // waiting in the list.
    for (auto child = children.rbegin(); child != children.rend(); ++child) destroy(**child);
}

}  // namespace

SceneObject* Find(std::string_view name) {
    for (const auto& scene : Engine::World::Get().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (root->name == name) return root.get();
            if (SceneObject* found = FindBelow(*root, name)) return found;
        }
    }
    return nullptr;
}

Transform* FindDescendant(const Transform& root, std::string_view name) {
    const auto& children = root.Object().Children();
    for (const auto& child : children) {
        if (child->name == name) return &child->transform;
    }
    // Runs only when no direct child matches. Each branch is searched fully in turn, so a deep
    // match under the first child beats a shallower one under the second.
    for (const auto& child : children) {
        if (Transform* found = FindDescendant(child->transform, name)) return found;
    }
    return nullptr;
}

bool TryFindDescendant(const Transform& root, std::string_view name, Transform*& found) {
    found = FindDescendant(root, name);
    return found != nullptr;
}

void DestroyChildren(const Transform& parent) {
    DestroyEachChild(parent, [](SceneObject& child) { child.Destroy(); });
}

void DestroyImmediateChildren(const Transform& parent) {
    DestroyEachChild(parent, [](SceneObject& child) { child.DestroyImmediately(); });
}

int GetActiveChildrenCount(const Transform& parent) {
    const auto& children = parent.Object().Children();
    return static_cast<int>(std::ranges::count_if(children, [](const auto& child) { return child->IsActiveSelf(); }));
}

}  // namespace Morvik::SceneUti::ComponentUtility
