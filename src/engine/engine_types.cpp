/*
 * Fills a type registry with the engine's own types, one group of related types to a function.
 * `RegisterEngineTypes` is the way in and passes the same registry to each group. Behaviours and
 * data types are added under a name, assets under a folder, and operations are chained onto the
 * type that they act on. The strings are what designer data refers to, so changing one breaks the
 * data that uses it, even though the code still compiles.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_step.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/post_processing.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/interface_types.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddAssetFolder<TemplateAsset>("templates");
    // Scene objects get operations only; they are not added as a behaviour. The type in angle
    // brackets is the argument that an operation takes: `SetActive` takes a bool, `Destroy`
    // nothing.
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

/// Meshes are baked from recipes, materials read as they stand.
void RegisterArtTypes(TypeRegistry& types) {
    types.AddAssetFolder<Mesh>("meshes");
    types.AddAssetFolder<Material>("materials");
}

void RegisterDrawingTypes(TypeRegistry& types) {
    types.AddBehaviour<MeshRenderer>("MeshRenderer");
    types.AddBehaviour<Camera>("Camera");
    types.AddBehaviour<VirtualCamera>("VirtualCamera");
    types.AddBehaviour<Light>("Light");
    types.AddBehaviour<Environment>("Environment");
    types.AddBehaviour<PostProcessVolume>("PostProcessVolume");
    types.AddData<PostProcessProfile>("PostProcessProfile");
}

void RegisterAudioTypes(TypeRegistry& types) {
    // Sounds name their file extension; the other asset folders here leave it to the registry's
    // default.
    types.AddAssetFolder<AudioClip>("sounds", ".wav");
    types.AddAssetFolder<AudioMixer>("mixers");
    // `PlayOneShot` goes through a lambda that passes the clip and nothing else, while `Play` and
    // `Stop` are bound directly.
    types.AddBehaviour<AudioSource>("AudioSource")
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation<AudioClip*>("PlayOneShot", [](AudioSource& source, AudioClip* clip) { source.PlayOneShot(clip); });
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    // This function and `RegisterInterfaceTypes` come from the headers of their own modules; the
    // other groups are defined above.
    RegisterAnimationTypes(types);
    RegisterInterfaceTypes(types);
    RegisterArtTypes(types);
    RegisterDrawingTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace Engine
