/*
 * Keeps the volume of mixer groups in decibels, turns it into a gain, and finds groups by name or
 * by the parameter that exposes their volume. Read resolves a text such as 'main/SFX' by loading
 * the mixer and then choosing among its groups.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace Engine {
namespace {

// A template so that it serves const and mutable groups alike. The first match wins, and an empty
// parameter finds nothing, which keeps groups that expose none out of reach.
template <class Groups>
auto* WithParameter(Groups& groups, std::string_view parameter) {
    decltype(&groups.front().second) match = nullptr;
    for (auto& entry : groups) {
        if (!match && !parameter.empty() && entry.second.parameter == parameter) match = &entry.second;
    }
    return match;
}

}  // namespace

void AudioMixerGroup::Describe(Fields& fields) {
    fields("volume", volume);
    fields("parameter", parameter);
    fields.Check(volume >= SILENT_DECIBELS && volume <= MAX_DECIBELS, "volume", "must be from -80 to 20 (decibels)");
}

float AudioMixerGroup::Gain() const {
    return volume <= SILENT_DECIBELS ? 0 : std::pow(10.0f, volume / 20);
}

void AudioMixer::Describe(Fields& fields) {
    fields.Required("groups", groups);
    for (auto& [groupName, group] : groups) group.name = groupName;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = WithParameter(groups, parameter);
    // NaN would pass through the clamp, so it is ignored and the old volume stays. The result is
    // still true, as it only tells whether the parameter exists.
    if (group && !std::isnan(decibels)) {
        group->volume = std::clamp(decibels, AudioMixerGroup::SILENT_DECIBELS, AudioMixerGroup::MAX_DECIBELS);
    }
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = WithParameter(groups, parameter);
    return group ? std::optional(group->volume) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    const auto found = std::ranges::find(groups, name, [](const auto& entry) { return std::string_view(entry.first); });
    return found != groups.end() ? &found->second : nullptr;
}

// The pointer leads into the mixer's own list of groups, so it lasts only as long as that list is
// neither resized nor destroyed. A null node gives no group and no error.
void Read(const DataNode& node, AudioMixerGroup*& group, const ReadContext& context) {
    group = nullptr;
    if (node.IsNull() || !context.ExpectScalar(node, "a mixer and its group, as 'main/SFX'")) return;
    // Splits at the last slash, so the mixer's name may hold slashes itself: 'ui/main/SFX' means
    // group 'SFX' of mixer 'ui/main'.
    const size_t slash = node.text.rfind('/');
    if (slash == std::string::npos) return context.Error(node, "expected a mixer and its group, as 'main/SFX'");

    DataNode mixerName = node;
    mixerName.text = node.text.substr(0, slash);
    auto* mixer = dynamic_cast<AudioMixer*>(context.LoadAsset(mixerName, typeid(AudioMixer)));
    if (!mixer) return;
    DataNode groupName = node;
    groupName.text = node.text.substr(slash + 1);
    std::vector<std::string> names;
    for (const auto& entry : mixer->groups) names.push_back(entry.first);
    if (const auto index = context.Choose(groupName, "group of " + mixerName.text, names)) {
        group = &mixer->groups[*index].second;
    }
}

}  // namespace Engine
