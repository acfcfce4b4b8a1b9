/*
 * Turns requests to play and stop into voices held by AudioVoices, and remembers the id of just
 * one of them, that of its own clip. When `voice` is 0 or an id that AudioVoices no longer has,
 * the clip is not playing. `awaitsClip` marks a source that should be playing but has no clip yet,
 * so that a later SetClip can start it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"
#include "engine/content/fields.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnAwake", playOnAwake);
    fields("spatial", spatial);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("output", output);
    fields.Check(volume >= 0 && volume <= 1, "volume", "must be from 0 to 1");
    fields.Check(pitch > 0, "pitch", "must be above 0");
    fields.Check(minDistance > 0, "minDistance", "must be above 0");
    // Equal distances are allowed: the sound then keeps its full volume however far away it is.
    fields.Check(maxDistance >= minDistance, "maxDistance", "must be at least minDistance");
}

void AudioSource::OnEnable() {
    if (!playOnAwake) return;
    awaitsClip = !clip;
    Play();
}

void AudioSource::OnDisable() {
    awaitsClip = false;
    Stop();
}

void AudioSource::SetClip(AudioClip* newClip) {
    if (newClip == clip) return;
    // Worked out before the old voice is stopped, as IsPlaying would be false afterwards. Setting
    // null and later a clip also plays on, through `awaitsClip`.
    const bool playsOn = playOnAwake && (IsPlaying() || awaitsClip);
    AudioVoices::Get().Stop(std::exchange(voice, 0));
    clip = newClip;
    awaitsClip = playsOn && !clip;
    if (playsOn) Play();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    awaitsClip = false;
    AudioVoices& voices = AudioVoices::Get();
    voices.Stop(voice);
    voice = voices.Start({.source = this, .clip = clip});
}

void AudioSource::Stop() {
    AudioVoices::Get().StopAll(*this);
    voice = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale, float pitchScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // The id is not kept, so IsPlaying, Time and SetClip pass one-shots by; StopAll still finds
    // them by their source.
    AudioVoices::Get().Start(
        {.source = this, .clip = oneShot, .isOneShot = true, .volume = volumeScale, .pitch = pitchScale});
}

bool AudioSource::IsPlaying() const {
    return AudioVoices::Get().Find(voice) != nullptr;
}

float AudioSource::Time() const {
    const Voice* playing = AudioVoices::Get().Find(voice);
    return playing ? static_cast<float>(playing->time) : 0;
}

}  // namespace Engine
