/*
 * Keeps the list of voices now sounding and works out how loud, how fast and from where each is
 * heard. Start gives out rising ids from 1, so 0 can stand for no voice. Advance moves time on and
 * refreshes each voice from its source, then removes those that have ended, and wraps the loops
 * last. New voices go at the end, so the list stays in order of starting.
 */
#include "engine/audio/voices.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/graphics/camera.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 16;

/// NaN becomes 0.
float NonNegative(float value) {
    return value > 0 ? value : 0;
}

/// Where the sound is heard from: the main camera, or the world's origin without one.
Vec3 FromListener(const Vec3& world) {
    const Camera* camera = Camera::Main();
    if (!camera) return world;
    const Transform& listener = camera->GetTransform();
    return glm::inverse(listener.Rotation()) * (world - listener.Position());
}

float Attenuation(const AudioSource& source, float distance) {
    const float nearest = std::max(source.minDistance, 1e-3f);
    // With distances of 15 and 60 the factor is 1 up to 15, 0.5 at 30, and 0.25 from 60 on. The
    // inner max keeps the bounds in order, which std::clamp requires.
    return nearest / std::clamp(distance, nearest, std::max(source.maxDistance, nearest));
}

bool HasRunOut(const Voice& voice) {
    // A looping clip without length ends too, so the fmod in Advance is not given a divisor of 0.
    return voice.time >= voice.clip->Length() && (!voice.loops || voice.clip->Length() <= 0);
}

}  // namespace

std::uint64_t AudioVoices::Start(Voice voice) {
    voice.id = ++lastId;
    voice.startFrame = Time::Frame();
    Refresh(voice);
    voices.push_back(std::move(voice));
    if (voices.size() > MAX_VOICES) DropQuietest();
    return Find(lastId) ? lastId : 0;
}

void AudioVoices::Stop(std::uint64_t id) {
    if (id != 0) std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

void AudioVoices::StopAll(const AudioSource& source) {
    std::erase_if(voices, [&source](const Voice& voice) { return voice.source == &source; });
}

const Voice* AudioVoices::Find(std::uint64_t id) const {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return id != 0 && found != voices.end() ? &*found : nullptr;
}

void AudioVoices::Advance(float seconds) {
    const std::int64_t frame = Time::Frame();
    std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
    for (Voice& voice : voices) {
        if (voice.startFrame != frame) voice.time += static_cast<double>(seconds) * voice.playbackPitch;
        Refresh(voice);
    }
    std::erase_if(voices, HasRunOut);
    for (Voice& voice : voices) {
        // One step may cover several passes, hence fmod: 5 seconds into a clip of 2 becomes 1.
        if (voice.loops) voice.time = std::fmod(voice.time, static_cast<double>(voice.clip->Length()));
    }
}

void AudioVoices::Refresh(Voice& voice) const {
    const AudioSource* source = voice.source;
    if (!source) return;
    const float groupGain = source->output ? source->output->Gain() : 1;
    voice.gain = Clamp01(source->volume) * NonNegative(voice.volume) * groupGain;
    const float pitch = source->pitch * voice.pitch;
    // NaN fails the comparison and gets MIN_PITCH, as do 0 and negative pitches, so a voice
    // neither stands still nor runs backwards.
    voice.playbackPitch = pitch > MIN_PITCH ? std::min(pitch, MAX_PITCH) : MIN_PITCH;
    voice.loops = source->loop && !voice.isOneShot;
    voice.offset.reset();
    if (!source->spatial) return;
    voice.offset = FromListener(source->GetTransform().Position());
    voice.gain *= Attenuation(*source, glm::length(*voice.offset));
}

void AudioVoices::DropQuietest() {
    // Each gain dates from that voice's last refresh, so all are brought up to date before they
    // are compared.
    for (Voice& voice : voices) Refresh(voice);
    // Of equally quiet voices the oldest goes.
    voices.erase(std::ranges::min_element(voices, {}, &Voice::gain));
}

}  // namespace Engine
