// A named node of a scene's tree. It owns its transform, its behaviours and its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

class SceneObject : public Referable {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    /// An object in no world: nothing on it wakes until a scene adopts it. `World::CreateObject` makes a live one.
    explicit SceneObject(std::string objectName);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    int layer = 0;
    Transform transform{*this};

    bool IsActiveSelf() const { return isActiveSelf; }
    /// Whether it and all of its ancestors are active, in a loaded scene.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    /// Wakes, enables or disables the behaviours below it before it returns.
    void SetActive(bool active);

    /// Takes effect at the end of the frame; twice is harmless.
    void Destroy();
    /// Only for a caller who knows that no code of this object or its descendants is running.
    void DestroyImmediately();

    Scene* GetScene() const { return scene; }
    SceneObject* Parent() const { return parent; }
    const List& Children() const { return children; }
    /// Follows a path of names such as "Model/Head"; "." is the object itself and ".." its parent.
    SceneObject* Find(std::string_view path);
    bool IsAtOrBelow(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// Takes over an object that is in no world, keeping its local pose, and wakes it if this one is active.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }

    /// The nearest one on this object or above it.
    template <class T>
    T* GetBehaviourInParents() const {
        T* match = GetBehaviour<T>();
        return match || !parent ? match : parent->GetBehaviourInParents<T>();
    }

    /// The first one on this object or below it, depth first, active or not.
    template <class T>
    T* GetBehaviourInChildren() const {
        T* match = GetBehaviour<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetBehaviourInChildren<T>();
        return match;
    }

    /// Visits every one on this object and below it, depth first, active or not. The visit leaves the tree as it is.
    template <class T, class Visit>
    void ForEachBehaviour(Visit&& visit) const {
        for (const auto& behaviour : behaviours) {
            if (T* match = dynamic_cast<T*>(behaviour.get())) visit(*match);
        }
        for (const auto& child : children) child->ForEachBehaviour<T>(visit);
    }

private:
    friend class Scene;
    friend class Transform;
    friend class World;

    List* Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    bool MoveUnder(SceneObject* newParent);
    void SetScene(Scene* newScene);
    void RefreshActivity();
    void UpdateActivityFlags(std::vector<Ref<Behaviour>>& affected);
    void NotifyParentChanged();
    /// Runs the last callbacks of everything at and below this object, ahead of deleting it.
    void Retire();

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isRetired = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    List children;
};

}  // namespace Engine
