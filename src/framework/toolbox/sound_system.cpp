/*
 * Plays clips at a position on pooled audio sources and follows the volume events of the bus. Each
 * clip has its own pool, which remembers when the clip last sounded. A request too soon after that
 * is dropped; otherwise finished sources are switched off, and an inactive one is reused or a new
 * one is made. Music and ambience change volume at once, while an effect takes the volume that
 * holds when it starts.
 */
#include "framework/toolbox/sound_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "framework/ecs/entity.h"

namespace Zentho {

void SpawnSoundComponent::Describe(Fields& fields) {
    fields("spawnSound", spawnSound);
}

SoundSystem::SoundSystem(AudioSource* bgm, AudioSource* ambient, AudioSource* soundFXModelSource)
    : bgmSound(bgm), ambientSound(ambient), soundFXModel(soundFXModelSource) {}

void SoundSystem::SetupEvents() {
    gameEvent->OnSpawnedEntity.Add([this](Entity& entity) {
        const auto* sound = entity.GetComponent<SpawnSoundComponent>();
        if (sound && sound->spawnSound) PlaySoundOneShot(sound->spawnSound, entity.transform->Position());
    });
    gameEvent->onChangeSoundFXVolume.Add([this](float volume) { soundFXVolume = volume; });
    gameEvent->onChangeBGMVolume.Add([this](float volume) {
        bgmSoundVolume = volume;
        if (bgmSound) bgmSound->volume = volume;
    });
    gameEvent->onChangeAmbientSoundVolume.Add([this](float volume) {
        ambientSoundVolume = volume;
        if (ambientSound) ambientSound->volume = volume;
    });
}

void SoundSystem::PlaySoundOneShot(AudioClip* clip, const Vec3& position) {
    if (!clip || !soundFXModel) return;
    const float now = SceneTime();
    // A new pool's time of 0 is no real play, so the first request skips the interval test;
    // otherwise a clip asked for 0.05 seconds after the load would stay silent.
    const auto [found, isFirst] = soundFXPools.try_emplace(clip);
    SoundFXPool& pool = found->second;
    // With an interval of 0.1, requests at 2.00, 2.05 and 2.12 play the first and the third: a
    // dropped request does not move the time forward.
    if (!isFirst && now - pool.lastPlayedTime < minSoundFrameInterval) return;
    pool.lastPlayedTime = now;
    // Must come before the search, which accepts inactive sources only; without it no source would
    // be reused.
    DeactivateFinished(pool);
    for (const Ref<AudioSource>& source : pool.sources) {
        if (source && !source->Object().IsActiveSelf()) return Play(*source, *clip, position);
    }
    AudioSource& source = NewSource();
    pool.sources.emplace_back(&source);
    Play(source, *clip, position);
}

float SoundSystem::SceneTime() const {
    // Reads the model without a test, so the caller must have checked it, as `PlaySoundOneShot`
    // does.
    const Engine::Scene* scene = soundFXModel->Object().GetScene();
    return static_cast<float>(Time::Now() - (scene ? scene->loadTime : 0.0));
}

void SoundSystem::DeactivateFinished(SoundFXPool& pool) {
    for (const Ref<AudioSource>& source : pool.sources) {
        if (source && source->Object().IsActiveSelf() && !source->IsPlaying()) source->Object().SetActive(false);
    }
}

AudioSource& SoundSystem::NewSource() {
    const AudioSource& model = *soundFXModel;
    SceneObject& object = Engine::World::Get().CreateObject(model.Object().name + " (effect)");
    AudioSource& source = object.AddBehaviour<AudioSource>();
    source.pitch = model.pitch;
    source.spatial = model.spatial;
    source.minDistance = model.minDistance;
    source.maxDistance = model.maxDistance;
    source.output = model.output;
    // Set here whatever the model says: a looping source would not finish, and so would not return
    // to its pool.
    source.loop = false;
    source.playOnAwake = false;
    return source;
}

void SoundSystem::Play(AudioSource& source, AudioClip& clip, const Vec3& position) const {
    source.volume = soundFXVolume;
    source.Object().SetActive(true);
    source.GetTransform().SetPosition(position);
    source.SetClip(&clip);
    source.Play();
}

}  // namespace Zentho
