/*
 * Keeps the tree of scene objects and carries its changes to their behaviours. A list owns its
 * objects, so a move takes the object out with Detach and puts it into a list again. An object's
 * activity derives from its own flag, its retirement and its parent's activity; RefreshActivity
 * works this out for a subtree and then lets the behaviours follow.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) != active) RefreshActivity();
}

void SceneObject::Destroy() {
    // Just noted down, so a callback may destroy its own object and go on using it.
    if (scene) World::Get().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediately() {
    if (!scene || isRetired) return;
    Retire();
    // The returned owner is dropped here, which frees the object and its children; nothing may
    // touch the object afterwards.
    Detach();
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "a/b" the step is "a" and the rest "b". For "b" the start is cut from 2 to 1, the path's
    // length, so the rest is empty and the search ends at that child.
    const std::string_view rest = path.substr(std::min(path.size(), step.size() + 1));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (const auto& child : children) {
        if (child->name == step) return child->Find(rest);
    }
    return nullptr;
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsAtOrBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    const List* siblings = Siblings();
    if (!siblings) return 0;
    // From the end, where the objects that change parents most are.
    int index = static_cast<int>(siblings->size()) - 1;
    while ((*siblings)[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    List* siblings = Siblings();
    if (!siblings) return;
    auto self = Detach();
    // Clamped after detaching: in a list of 4, index 9 becomes 3, the last place, as the object
    // itself has already left.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), std::move(self));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // Parent and scene are set first, as RefreshActivity reads both and does nothing without a
    // scene.
    adopted.SetScene(scene);
    adopted.transform.Invalidate();
    adopted.RefreshActivity();
    return adopted;
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviours.emplace_back(std::move(behaviour));
    attached.object = this;
    attached.FollowActivity();
    return attached;
}

SceneObject::List* SceneObject::Siblings() const {
    if (parent) return &parent->children;
    return scene ? &scene->roots : nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The object must have a parent or a scene, which the callers check first.
    List& siblings = *Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool SceneObject::MoveUnder(SceneObject* newParent) {
    if (!scene || (newParent && (!newParent->scene || newParent->IsAtOrBelow(*this)))) {
        Log::Error("'{}' cannot take that parent: it is its own descendant, or one of the two is in no scene", name);
        return false;
    }
    auto self = Detach();
    parent = newParent;
    // Without a new parent the object stays in its scene and becomes a root.
    if (parent) SetScene(parent->scene);
    Siblings()->push_back(std::move(self));
    transform.Invalidate();
    return true;
}

void SceneObject::SetScene(Scene* newScene) {
    if (std::exchange(scene, newScene) == newScene) return;
    for (const auto& child : children) child->SetScene(newScene);
}

void SceneObject::RefreshActivity() {
    if (!scene) return;
    // All flags are settled before any callback runs, and a callback may come back here: the list is a stack.
    auto& affected = World::Get().activityStack;
    const size_t base = affected.size();
    UpdateActivityFlags(affected);
    // If this call's entries are 3 and 4, a nested call uses those from 5 on and cuts the list
    // back to 5 when it is done.
    for (size_t i = base, end = affected.size(); i < end; ++i) {
        if (Behaviour* behaviour = affected[i]) behaviour->FollowActivity();
    }
    affected.resize(base);
}

void SceneObject::UpdateActivityFlags(std::vector<Ref<Behaviour>>& affected) {
    const bool active = isActiveSelf && !isRetired && (!parent || parent->isActiveInHierarchy);
    // Where an object's activity stays the same, its descendants' does too, so the walk ends here.
    if (std::exchange(isActiveInHierarchy, active) == active) return;
    for (const auto& behaviour : behaviours) {
        if (!active) behaviour->StopAllRoutines();
        affected.emplace_back(behaviour.get());
    }
    for (const auto& child : children) child->UpdateActivityFlags(affected);
}

void SceneObject::NotifyParentChanged() {
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->IsActiveAndEnabled()) behaviours[i]->OnParentChanged();
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->NotifyParentChanged();
}

void SceneObject::Retire() {
    if (std::exchange(isRetired, true)) return;
    // With the retired flag set, this deactivates the whole subtree, so OnDisable comes before
    // OnDestroy.
    RefreshActivity();
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->isAwake) behaviours[i]->OnDestroy();
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->Retire();
}

}  // namespace Engine
