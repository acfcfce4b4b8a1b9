// The loaded scenes, and the points in a frame at which they may change.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/process_wide.h"
#include "engine/scene/behaviour_ticker.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Scene : public Referable {
public:
    explicit Scene(std::string sceneName);

    const std::string name;
    /// Scaled game time at which it was asked for.
    const double loadTime;

    const SceneObject::List& Roots() const { return roots; }
    /// Takes over an object that is in no world, and wakes it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> root);

private:
    friend class SceneObject;
    friend class World;

    void AdoptAll(SceneObject::List objects);
    void Retire();

    SceneObject::List roots;
    bool isBuilt = false;
    bool isUnloading = false;
};

class World {
public:
    static World& Get() { return ProcessWide<World>(); }

    /// Makes the objects of a named scene, in no world yet. The runtime points this at the content.
    std::function<SceneObject::List(const std::string& sceneName)> buildScene;

    /// Replaces all scenes by this one at the end of the frame.
    void LoadScene(const std::string& name);
    /// The scene counts as loaded at once; its objects exist by the next frame.
    Scene& LoadSceneAdditive(const std::string& name);
    /// At the end of the frame.
    void UnloadScene(Scene& scene);
    /// An additional scene without objects.
    Scene& CreateScene(const std::string& name);

    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes; }
    /// How many scenes have had their objects made; a frame that makes one loads a scene.
    std::uint64_t ScenesBuilt() const { return scenesBuilt; }
    Scene* FindScene(std::string_view name) const;
    /// Where new root objects go; the first scene unless another was chosen.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { activeScene = &scene; }

    /// An empty, active object under `parent`, or at the root of the active scene.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, Transform* parent);

    /// The first one on an active object. This walks the scenes: keep the answer.
    template <class T>
    T* FindBehaviour() const {
        const std::vector<T*> all = FindBehaviours<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Every one on an active object, in scene order and depth first.
    template <class T>
    std::vector<T*> FindBehaviours() const {
        std::vector<T*> found;
        for (const auto& scene : scenes) {
            for (const auto& root : scene->roots) {
                root->ForEachBehaviour<T>([&](T& behaviour) {
                    if (behaviour.Object().IsActiveInHierarchy()) found.push_back(&behaviour);
                });
            }
        }
        return found;
    }

    // The runtime's part.
    BehaviourTicker ticker;
    RoutineRunner routines;
    /// Deferred destruction, then scene unloads and loads.
    void ApplyPendingChanges();
    void UnloadAllNow();

private:
    friend class SceneObject;

    void DestroyDoomedObjects();
    void RemoveUnloadingScenes();
    void BuildRequestedScenes();

    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> activeScene;
    std::optional<std::string> replacementScene;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::uint64_t scenesBuilt = 0;
    std::vector<Ref<Behaviour>> activityStack;
};

}  // namespace Engine
