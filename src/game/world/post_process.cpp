#include "game/world/post_process.h"

#include "engine/content/fields.h"
#include "engine/graphics/post_processing.h"

namespace Kelvane {

PostProcessState::PostProcessState(const Engine::PostProcessProfile* profile) : thisProfile(profile) {
    if (!profile) return;
    if (profile->effects.depthOfField) thisDOF = &*profile->effects.depthOfField;
    if (profile->effects.colorGrading) thisColorGrading = &*profile->effects.colorGrading;
}

void PostProcessComponent::Describe(Fields& fields) {
    fields("volume", volume);
    fields("inGameProfile", inGameProfile);
    fields("uiProfile", uiProfile);
}

}  // namespace Kelvane
