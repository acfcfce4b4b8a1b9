#include "engine/engine_types.h"

#include "engine/animation/animation_step.h"
#include "engine/content/type_registry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/interface_types.h"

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

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.AddBehaviour<BoxCollider>("BoxCollider");
    types.AddBehaviour<SphereCollider>("SphereCollider");
    types.AddBehaviour<CapsuleCollider>("CapsuleCollider");
    types.AddBehaviour<Rigidbody>("Rigidbody");
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAnimationTypes(types);
    RegisterInterfaceTypes(types);
}

}  // namespace Engine
