#include "engine/engine_types.h"

#include "engine/animation/animation_step.h"
#include "engine/content/type_registry.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddAssetFolder<TemplateAsset>("templates");
    types.OperationsOf<SceneObject>("SceneObject")
        .Operation<bool>("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterAnimationTypes(types);
}

}  // namespace Engine
