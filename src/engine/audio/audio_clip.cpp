/*
 * Decodes a whole sound file into memory as interleaved floats by way of libsndfile, and throws if
 * nothing can be read from it.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include <sndfile.h>

namespace Engine {
namespace {

// Closes the file on each way out of LoadFile, the throws included.
struct SoundFile {
    SNDFILE* handle = nullptr;
    ~SoundFile() {
        if (handle) sf_close(handle);
    }
};

}  // namespace

void AudioClip::LoadFile(const std::filesystem::path& path) {
    SF_INFO info{};
    SoundFile file{sf_open(path.c_str(), SFM_READ, &info)};
    if (!file.handle) throw std::runtime_error(std::string("not a sound file: ") + sf_strerror(nullptr));
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0) throw std::runtime_error("holds no sound");

    samples.assign(static_cast<size_t>(info.frames) * info.channels, 0);
    const sf_count_t read = sf_readf_float(file.handle, samples.data(), info.frames);
    if (read <= 0) throw std::runtime_error(std::string("cannot be decoded: ") + sf_strerror(file.handle));
    // The decoder may deliver fewer frames than the header announced, so the unread tail is cut
    // off. The count is in frames: 100 stereo frames are 200 samples.
    samples.resize(static_cast<size_t>(read) * info.channels);
    channels = info.channels;
    sampleRate = info.samplerate;
}

}  // namespace Engine
