#include "game/player/gadgets/radial_force.h"

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"

namespace Kelvane {

void RadialForce::Describe(Fields& fields) {
    fields("force", force);
    fields("duration", duration);
    fields("targetRBs", targetRBs);
}

}  // namespace Kelvane
