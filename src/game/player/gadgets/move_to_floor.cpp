#include "game/player/gadgets/move_to_floor.h"

#include "engine/content/fields.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace Kelvane {

void MoveToFloor::Describe(Fields& fields) {
    fields("layerMask", layerMask);
    fields("offsetY", offsetY);
}

/// Without ground below within reach it stays where it was put.
void MoveToFloor::Awake() {
    constexpr float REACH = 100;
    const auto ground = Physics::Raycast(GetTransform().Position(), Vec3(0, -1, 0), REACH, layerMask);
    if (ground) GetTransform().SetPosition(ground->point + Vec3(0, offsetY, 0));
}

}  // namespace Kelvane
