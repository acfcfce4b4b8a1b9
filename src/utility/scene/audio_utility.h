// A mixer's decibel parameters as plain volume factors: a factor is written as its logarithm and read back through
// the exponential, so the two calls undo each other within the mixer's range of -80 to 20 decibels.
#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.h"

namespace Morvik::SceneUti::AudioUtility {

/// ln(value) times `multiplyBy`; a value at or below 0 counts as 0.001. The natural logarithm, not the base-10 one.
void SetFloatLog(Engine::AudioMixer& audioMixer, std::string_view paramName, float value, float multiplyBy = 20);
/// exp(parameter / `divideBy`); 0 when the mixer has no such parameter.
float GetFloatExp(const Engine::AudioMixer& audioMixer, std::string_view paramName, float divideBy = 20);

}  // namespace Morvik::SceneUti::AudioUtility
