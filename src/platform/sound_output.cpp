/*
 * Mirrors the engine's list of voices onto OpenAL sources once per `Update`. A voice is matched to
 * its source by id: sources whose voice is gone are deleted, new voices get a source, and the
 * others take over the current gain, pitch, looping and place. Clips are converted to 16-bit
 * buffers on first use and shared by the voices that play them. `Open` and `OpenLoopback` differ
 * only in the device behind the `Mix`; without a `Mix`, updating does nothing and rendering yields
 * zeros.
 */
#include "platform/sound_output.h"

#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voices.h"
#include "engine/core/log.h"

namespace Platform {
using namespace Engine;

namespace {

/// The sound libraries below describe a missing device on standard error in many lines; the game says it once.
ALCdevice* OpenQuietly() {
    // The stream is flushed first, so that text already waiting in it is not lost to `/dev/null`
    // while the descriptor points there.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // If `/dev/null` cannot be opened, the messages simply appear. The redirection holds for the
    // whole process until the descriptor is put back below.
    if (nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (kept >= 0) dup2(kept, STDERR_FILENO);
    for (const int file : {kept, nowhere}) {
        if (file >= 0) close(file);
    }
    return device;
}

/// Headroom for the moments when many sounds coincide; beyond it the device's limiter holds the mix below full scale.
constexpr float MASTER_GAIN = 0.7f;

/// The engine's space is left-handed with +z ahead; the library's is right-handed with -z ahead.
void Place(ALuint source, const std::optional<Vec3>& offset) {
    // Offsets are relative to the listener, as `Start` marks each source. A voice without one sits
    // on the listener and is not panned; (1, 0, 2), ahead to the right, becomes (1, 0, -2).
    const Vec3 at = offset ? Vec3(offset->x, offset->y, -offset->z) : Vec3(0);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
}

void Follow(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.playbackPitch);
    alSourcei(source, AL_LOOPING, voice.loops ? AL_TRUE : AL_FALSE);
    Place(source, voice.offset);
}

}  // namespace

/// The device, its context, and the library's sources and buffers for the voices that play.
struct SoundOutput::Mix {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::unordered_map<std::uint64_t, ALuint> sources;
    std::unordered_map<const AudioClip*, ALuint> buffers;

    ~Mix() {
        // Sources go before buffers because OpenAL refuses to delete a buffer that a source still
        // holds. Both need the context, which must stop being current before it is destroyed, and
        // the device can close only after its context is gone.
        for (const auto& [id, source] : sources) alDeleteSources(1, &source);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        if (context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    // False for a null device as well, so callers need not check the device first. `attributes` is
    // a list of pairs that ends with 0.
    bool Begin(const ALCint* attributes) {
        context = device ? alcCreateContext(device, attributes) : nullptr;
        if (!context || !alcMakeContextCurrent(context)) return false;
        alListenerf(AL_GAIN, MASTER_GAIN);
        return true;
    }

    ALuint BufferOf(const AudioClip& clip) {
        // Keyed by the clip's address, not its content: two equal clips get two buffers.
        if (const auto known = buffers.find(&clip); known != buffers.end()) return known->second;
        std::vector<ALshort> pcm(clip.samples.size());
        // Clamping comes first because a value past full scale would not fit 16 bits: 1.5 becomes
        // 32767, and -0.5 becomes -16383.
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = static_cast<ALshort>(std::clamp(clip.samples[i], -1.f, 1.f) * 32767);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip.sampleRate);
        return buffers[&clip] = buffer;
    }

    void Start(const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        // With every voice of the engine in use the library may have no source left; that voice stays unheard.
        if (alGetError() != AL_NO_ERROR) return;
        // The buffer is attached before the offset is set, since the offset is measured within it.
        // Playing comes last, so that the first sound heard already has its gain, place and
        // starting time.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(*voice.clip)));
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // The engine works out the fall-off with distance; the library only pans.
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        Follow(source, voice);
        alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.time));
        alSourcePlay(source);
        sources[voice.id] = source;
    }

    void StopEnded(const std::vector<Voice>& voices) {
        std::erase_if(sources, [&voices](const auto& entry) {
            // Deleting a source also stops it, so a voice removed by the engine falls silent here.
            const bool isGone = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
            if (isGone) alDeleteSources(1, &entry.second);
            return isGone;
        });
    }

    /// Clips come and go with scenes and tests; a buffer lives while a voice plays it.
    void ReleaseUnusedBuffers(const std::vector<Voice>& voices) {
        std::erase_if(buffers, [&voices](const auto& entry) {
            const bool isUnused = std::ranges::find(voices, entry.first, &Voice::clip) == voices.end();
            if (isUnused) alDeleteBuffers(1, &entry.second);
            return isUnused;
        });
    }
};

SoundOutput::SoundOutput(std::unique_ptr<Mix> openMix) : mix(std::move(openMix)) {}

// Defined here and not in the header, because destroying the `unique_ptr` needs the complete
// `Mix`.
SoundOutput::~SoundOutput() = default;

std::unique_ptr<SoundOutput> SoundOutput::Open() {
    auto opened = std::make_unique<Mix>();
    opened->device = OpenQuietly();
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (!opened->Begin(attributes)) {
        Log::Info("No sound device: the game plays in silence.");
        // The object is still returned, with an empty `mix`, so callers get a usable output in
        // either case.
        opened.reset();
    }
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(opened)));
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) throw std::runtime_error("no loopback mixing");
    const auto openLoopback =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto opened = std::make_unique<Mix>();
    opened->device = openLoopback(nullptr);
    opened->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(opened->device, "alcRenderSamplesSOFT"));
    // `Render` depends on this format: it sizes its memory for two floats per frame. HRTF is off,
    // so that the panning is not filtered for headphones.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,
                                 0};
    if (!opened->renderSamples || !opened->Begin(attributes)) throw std::runtime_error("loopback mixing failed");
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(opened)));
}

bool SoundOutput::IsSilent() const {
    return !mix;
}

void SoundOutput::Update() {
    if (!mix) return;
    const std::vector<Voice>& voices = AudioVoices::Get().All();
    // Ended sources go first, which frees them for voices that start in this same call. Unused
    // buffers go last, once the sources that held them are deleted.
    mix->StopEnded(voices);
    for (const Voice& voice : voices) {
        // A voice that got no source is not in the map, so the next update tries it again, from
        // the time the voice has reached by then.
        const auto playing = mix->sources.find(voice.id);
        if (playing == mix->sources.end())
            mix->Start(voice);
        else
            Follow(playing->second, voice);
    }
    mix->ReleaseUnusedBuffers(voices);
}

std::vector<float> SoundOutput::Render(int frames) {
    // 480 frames give 960 values. They stay zero when there is no loopback device to fill them.
    std::vector<float> samples(static_cast<size_t>(std::max(frames, 0)) * 2, 0.f);
    if (mix && mix->renderSamples) mix->renderSamples(mix->device, samples.data(), frames);
    return samples;
}

}  // namespace Platform
