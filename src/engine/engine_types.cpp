#include "engine/engine_types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/interface_types.h"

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
    RegisterInterfaceTypes(types);
}

}  // namespace Engine
