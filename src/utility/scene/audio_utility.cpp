/*
 * Converts volume factors to a mixer's parameters and back, using natural logarithms.
 */
#include "utility/scene/audio_utility.h"

#include <cmath>

namespace Morvik::SceneUti::AudioUtility {

void SetFloatLog(Engine::AudioMixer& audioMixer, std::string_view paramName, float value, float multiplyBy) {
    // Zero has no logarithm, hence the floor. With the default multiplier 1 gives 0 and 0.5 about
    // -13.9.
    audioMixer.SetFloat(paramName, std::log(value <= 0 ? 0.001f : value) * multiplyBy);
}

float GetFloatExp(const Engine::AudioMixer& audioMixer, std::string_view paramName, float divideBy) {
    const std::optional<float> decibels = audioMixer.GetFloat(paramName);
    return decibels ? std::exp(*decibels / divideBy) : 0.0f;
}

}  // namespace Morvik::SceneUti::AudioUtility
