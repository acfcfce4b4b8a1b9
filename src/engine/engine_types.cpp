#include "engine/engine_types.h"

#include "engine/content/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddAssetFolder<TemplateAsset>("templates");
    types.OperationsOf<SceneObject>("SceneObject")
        .Operation<bool>("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
}

/// Meshes are baked from recipes, materials read as they stand.
void RegisterArtTypes(TypeRegistry& types) {
    types.AddAssetFolder<Mesh>("meshes");
    types.AddAssetFolder<Material>("materials");
    types.AddBehaviour<MeshRenderer>("MeshRenderer");
    types.AddBehaviour<Camera>("Camera");
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterArtTypes(types);
}

}  // namespace Engine
