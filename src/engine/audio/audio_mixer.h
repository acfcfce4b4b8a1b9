// Where sources send their sound: named groups whose volumes, in decibels, the game turns up and down by the name of
// a parameter ("SFXVolume"). Written under content/mixers/; a source names its group as "main/SFX".
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/fields.h"

namespace Engine {

class AudioMixerGroup {
public:
    /// A volume at or below this is silence.
    static constexpr float SILENT_DECIBELS = -80;
    static constexpr float MAX_DECIBELS = 20;

    void Describe(Fields& fields);

    /// The factor that the group's volume puts on the sound's amplitude.
    float Gain() const;

    std::string name;
    /// In decibels, -80 to 20.
    float volume = 0;
    /// The name by which the game sets `volume`; none leaves it as written.
    std::string parameter;
};

class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Decibels, limited to -80..20; a value that is not a number is ignored. False if no group has the parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    AudioMixerGroup* FindGroup(std::string_view name);

    NamedList<AudioMixerGroup> groups;
};

/// "mixer/group", as "main/SFX".
void Read(const DataNode& node, AudioMixerGroup*& group, const ReadContext& context);

}  // namespace Engine
