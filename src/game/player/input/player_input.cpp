#include "game/player/input/player_input.h"

#include "engine/content/fields.h"

namespace Kelvane {

void PlayerInputComponent::Describe(Fields& fields) {
    fields("cameraAngle", cameraAngle);
}

}  // namespace Kelvane
