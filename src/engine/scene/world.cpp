/*
 * Keeps the loaded scenes and puts off most changes to them until ApplyPendingChanges. Requests
 * made during a frame leave a flag, a name or a list entry; that call then destroys doomed
 * objects, unloads scenes and builds new ones, in that order. Callbacks run along the way may ask
 * for more, so the lists they can grow are walked by index.
 */
#include "engine/scene/world.h"

#include "engine/core/clock.h"

namespace Engine {

Scene::Scene(std::string sceneName) : name(std::move(sceneName)), loadTime(Time::Now()) {}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root) {
    SceneObject& adopted = *roots.emplace_back(std::move(root));
    // The scene is set before the refresh, so a behaviour that wakes here can already ask for it.
    adopted.SetScene(this);
    adopted.RefreshActivity();
    return adopted;
}

void Scene::AdoptAll(SceneObject::List objects) {
    // The first to wake may already reach for the last, so all belong to the scene before any wakes.
    std::vector<Ref<SceneObject>> adopted;
    for (auto& object : objects) {
        object->SetScene(this);
        adopted.emplace_back(roots.emplace_back(std::move(object)).get());
    }
    for (const auto& object : adopted) {
        // Waking one root may delete another, which leaves its Ref empty.
        if (object) object->RefreshActivity();
    }
}

void Scene::Retire() {
    for (size_t i = 0; i < roots.size(); ++i) roots[i]->Retire();
}

void World::LoadScene(const std::string& name) {
    replacementScene = name;
}

Scene& World::LoadSceneAdditive(const std::string& name) {
    return *scenes.emplace_back(std::make_unique<Scene>(name));
}

void World::UnloadScene(Scene& scene) {
    scene.isUnloading = true;
}

Scene& World::CreateScene(const std::string& name) {
    Scene& scene = LoadSceneAdditive(name);
    // Marked as built, so BuildRequestedScenes does not ask buildScene for content of this name.
    scene.isBuilt = true;
    return scene;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes) {
        if (scene->name == name && !scene->isUnloading) return scene.get();
    }
    return nullptr;
}

Scene& World::ActiveScene() {
    if (activeScene) return *activeScene;
    return scenes.empty() ? CreateScene("untitled") : *scenes.front();
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, Transform* parent) {
    return parent ? parent->Object().Adopt(std::move(object)) : ActiveScene().Adopt(std::move(object));
}

void World::ApplyPendingChanges() {
    DestroyDoomedObjects();
    // The request is cleared before the old scenes unload, so a LoadScene made by their last
    // callbacks is kept for the next call.
    if (const auto replacement = std::exchange(replacementScene, std::nullopt)) {
        UnloadAllNow();
        LoadSceneAdditive(*replacement);
    }
    RemoveUnloadingScenes();
    BuildRequestedScenes();
}

void World::UnloadAllNow() {
    for (const auto& scene : scenes) scene->isUnloading = true;
    RemoveUnloadingScenes();
}

void World::DestroyDoomedObjects() {
    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        // Empty once the object has gone, as when it was doomed twice or its parent went first.
        if (SceneObject* object = doomedObjects[i]) object->DestroyImmediately();
    }
    doomedObjects.clear();
}

void World::RemoveUnloadingScenes() {
    // Every last callback runs while all of the scenes still stand.
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i]->isUnloading) scenes[i]->Retire();
    }
    if (std::erase_if(scenes, [](const auto& scene) { return scene->isUnloading; }) > 0) routines.Sweep();
}

void World::BuildRequestedScenes() {
    for (size_t i = 0; i < scenes.size(); ++i) {
        Scene& scene = *scenes[i];
        // The flag is set before building. A scene added meanwhile lands at the end of the list
        // and is built in this same pass.
        if (scene.isUnloading || std::exchange(scene.isBuilt, true)) continue;
        scene.AdoptAll(buildScene(scene.name));
        ++scenesBuilt;
    }
}

}  // namespace Engine
