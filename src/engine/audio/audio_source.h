// A sound on a scene object: one clip of its own, played and stopped, and any number of one-shots on top. Its state
// (what plays, how far in) is kept by the engine, so game rules read it with no sound device at all.
#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    AudioClip* Clip() const { return clip; }
    /// Stops the clip that was playing. On a source that plays on wake, the new clip plays if the old one did, or if
    /// the source was enabled with no clip to play.
    void SetClip(AudioClip* newClip);

    /// Starts the clip from its beginning, also when it is already playing. Does nothing without a clip or while the
    /// source is disabled.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Plays a clip once over whatever plays, at this volume and pitch times the source's.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1, float pitchScale = 1);

    /// Whether the source's own clip plays.
    bool IsPlaying() const;
    /// Seconds into the source's own clip; 0 while it does not play.
    float Time() const;

    /// 0..1.
    float volume = 1;
    /// Speed and frequency factor, above 0.
    float pitch = 1;
    bool loop = false;
    /// Plays the clip each time the source is enabled.
    bool playOnAwake = true;
    /// Heard from the object's position: panned, and falling off as 1 / distance beyond `minDistance`.
    bool spatial = false;
    float minDistance = 15;
    /// Beyond it the sound grows no fainter.
    float maxDistance = 60;
    /// None: straight to the output.
    AudioMixerGroup* output = nullptr;

private:
    AudioClip* clip = nullptr;
    std::uint64_t voice = 0;
    bool awaitsClip = false;
};

}  // namespace Engine
