// Plays what the engine's voices say through the sound device. Without a device the game goes on in silence; a
// loopback output mixes into memory instead, so that a test can hear the mix.
#pragma once

#include <memory>
#include <vector>

namespace Platform {

/// One at a time: it makes its mixing context the current one.
class SoundOutput {
public:
    /// The default device. Without one it says so in one line of the log, and stays silent.
    static std::unique_ptr<SoundOutput> Open();
    /// Mixes into memory as interleaved stereo at this rate. Throws if the library cannot.
    static std::unique_ptr<SoundOutput> OpenLoopback(int sampleRate);

    SoundOutput(const SoundOutput&) = delete;
    ~SoundOutput();

    bool IsSilent() const;

    /// Starts, changes and stops the device's sources to follow the engine's voices. Once a frame, after the frame.
    void Update();

    /// Loopback only: the next frames of the mix, two samples a frame, each -1..1.
    std::vector<float> Render(int frames);

private:
    struct Mix;
    explicit SoundOutput(std::unique_ptr<Mix> openMix);

    std::unique_ptr<Mix> mix;
};

}  // namespace Platform
