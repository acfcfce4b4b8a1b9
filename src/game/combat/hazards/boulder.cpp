#include "game/combat/hazards/boulder.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/game_manager.h"

namespace Kelvane {

void DuObj_Boulder::Describe(Fields& fields) {
    fields("endPos", endPos);
    fields("rollSpeed", rollSpeed);
    fields("maxSpeed", maxSpeed);
    fields("applyExtraGravityYThreshold", applyExtraGravityYThreshold);
    fields("extraGravity", extraGravity);
    fields("damage", damage);
}

}  // namespace Kelvane
