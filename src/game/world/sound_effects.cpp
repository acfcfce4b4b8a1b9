#include "game/world/sound_effects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "framework/ecs/entity.h"

namespace Kelvane {

void SFXComponent::Describe(Fields& fields) {
    fields("uiAudioSource", uiAudioSource);
    fields("sfxAudioSourceTemplate", sfxAudioSourceTemplate);
    fields("hitSFX", hitSFX);
    fields("lastHitSFX", lastHitSFX);
    fields("getSFX", getSFX);
    fields("giveSFX", giveSFX);
    fields("completeSFX", completeSFX);
    fields("getMoneySFX", getMoneySFX);
    fields("clickSFX", clickSFX);
    fields("upgradeSFX", upgradeSFX);
}

}  // namespace Kelvane
