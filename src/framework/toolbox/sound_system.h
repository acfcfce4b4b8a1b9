// Plays sound effects on pooled sources, at most once a clip in a short interval, and keeps the volumes of effects,
// music and ambience.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Zentho {

/// An entity that sounds when it is spawned.
class SpawnSoundComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;

    AudioClip* spawnSound = nullptr;
};

struct SoundFXPool {
    /// Seconds since the scene loaded.
    float lastPlayedTime = 0;
    std::vector<Ref<AudioSource>> sources;
};

class SoundSystem final : public AGameSystem {
public:
    /// The last is the model of every effect source: its settings are copied, its clip is not.
    SoundSystem(AudioSource* bgm, AudioSource* ambient, AudioSource* soundFXModelSource);

    void SetupEvents() override;

    /// Once a clip in `minSoundFrameInterval`, on an idle source of the clip's pool or on a new one.
    void PlaySoundOneShot(AudioClip* clip, const Vec3& position);

    Ref<AudioSource> bgmSound;
    Ref<AudioSource> ambientSound;
    Ref<AudioSource> soundFXModel;
    std::map<const AudioClip*, SoundFXPool> soundFXPools;
    float soundFXVolume = 1;
    float ambientSoundVolume = 1;
    float bgmSoundVolume = 1;
    float minSoundFrameInterval = 0.1f;

private:
    float SceneTime() const;
    /// A source that has finished its clip goes back to the pool as inactive.
    static void DeactivateFinished(SoundFXPool& pool);
    AudioSource& NewSource();
    void Play(AudioSource& source, AudioClip& clip, const Vec3& position) const;
};

}  // namespace Zentho
