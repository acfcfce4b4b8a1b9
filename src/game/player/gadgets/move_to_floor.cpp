#include "game/player/gadgets/move_to_floor.h"

#include "engine/content/fields.h"

namespace Kelvane {

void MoveToFloor::Describe(Fields& fields) {
    fields("layerMask", layerMask);
    fields("offsetY", offsetY);
}

}  // namespace Kelvane
