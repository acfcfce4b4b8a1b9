#include "game/world/music.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"

namespace Kelvane {

void BGMComponent::Describe(Fields& fields) {
    fields("audioSource", audioSource);
}

}  // namespace Kelvane
