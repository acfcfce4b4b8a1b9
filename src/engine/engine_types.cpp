#include "engine/engine_types.h"

#include "engine/content/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/post_processing.h"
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
}

void RegisterDrawingTypes(TypeRegistry& types) {
    types.AddBehaviour<MeshRenderer>("MeshRenderer");
    types.AddBehaviour<Camera>("Camera");
    types.AddBehaviour<Light>("Light");
    types.AddBehaviour<Environment>("Environment");
    types.AddBehaviour<PostProcessVolume>("PostProcessVolume");
    types.AddData<PostProcessProfile>("PostProcessProfile");
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterArtTypes(types);
    RegisterDrawingTypes(types);
}

}  // namespace Engine
