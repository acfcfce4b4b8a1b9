// Everything that sounds at this moment, one voice a clip being played. The engine keeps time for each voice, so that
// game rules see the same state with or without a sound device; the platform's output plays what the voices say.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/process_wide.h"
#include "engine/core/ref.h"

namespace Engine {

class AudioClip;
class AudioSource;

struct Voice {
    Ref<AudioSource> source;
    AudioClip* clip = nullptr;
    bool isOneShot = false;
    /// A one-shot's own factors on the source's volume and pitch.
    float volume = 1;
    float pitch = 1;

    // Kept by the engine.
    std::uint64_t id = 0;
    /// Seconds into the clip.
    double time = 0;
    std::int64_t startFrame = 0;

    // Worked out when a voice starts and at the end of each frame, for the output.
    /// Amplitude factor: volumes, mixer group and distance.
    float gain = 1;
    float playbackPitch = 1;
    bool loops = false;
    /// From the listener, in the listener's axes; none for a sound that is not placed.
    std::optional<Vec3> offset;
};

class AudioVoices {
public:
    static AudioVoices& Get() { return ProcessWide<AudioVoices>(); }

    /// As many as a phone mixes without strain. Beyond it the quietest voice, perhaps the new one, is dropped.
    static constexpr size_t MAX_VOICES = 32;

    /// Returns the new voice's id, or 0 if it was the quietest and so was dropped.
    std::uint64_t Start(Voice voice);
    /// An id of 0, or of a voice that has ended, is ignored.
    void Stop(std::uint64_t id);
    void StopAll(const AudioSource& source);
    const Voice* Find(std::uint64_t id) const;
    const std::vector<Voice>& All() const { return voices; }

    /// Moves every voice on by real time, except those started in this frame, and ends the clips that ran out.
    void Advance(float seconds);

private:
    void Refresh(Voice& voice) const;
    void DropQuietest();

    std::vector<Voice> voices;
    std::uint64_t lastId = 0;
};

}  // namespace Engine
