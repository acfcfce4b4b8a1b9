#include "engine/engine_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"

namespace Engine {
namespace {

void RegisterSceneTypes(TypeRegistry& types) {
    types.AddAssetFolder<TemplateAsset>("templates");
    types.OperationsOf<SceneObject>("SceneObject")
        .Operation<bool>("SetActive", &SceneObject::SetActive)
        .Operation("Destroy", &SceneObject::Destroy);
}

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddAssetFolder<AudioClip>("sounds", ".wav");
    types.AddAssetFolder<AudioMixer>("mixers");
    types.AddBehaviour<AudioSource>("AudioSource")
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation<AudioClip*>("PlayOneShot", [](AudioSource& source, AudioClip* clip) { source.PlayOneShot(clip); });
}

}  // namespace

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace Engine
