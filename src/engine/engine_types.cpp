#include "engine/engine_types.h"

#include "engine/content/type_registry.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddAssetFolder<TemplateAsset>("templates");
    types.OperationsOf<SceneObject>("SceneObject")
        .Operation<bool>("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
}

void RegisterNavigationTypes(TypeRegistry& types) {
    types.AddBehaviour<NavMeshAgent>("NavMeshAgent")
        .Operation<Vec3>("SetDestination", &NavMeshAgent::SetDestination)
        .Operation<Vec3>("Warp", &NavMeshAgent::Warp);
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterNavigationTypes(types);
}

}  // namespace Engine
