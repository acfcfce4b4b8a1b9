// A sound as samples in memory: an effect, a footstep, a music loop. Files are under content/sounds/.
#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace Engine {

class AudioClip : public Asset {
public:
    /// Frames of `channels` interleaved samples, each -1..1.
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 22050;

    int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate); }

    /// Throws for a file that is not a sound, or has no samples in it.
    void LoadFile(const std::filesystem::path& path) override;
};

}  // namespace Engine
