/*
 * Names the anchor list, the target's only design field, for loading.
 */
#include "game/combat/effects/pfx_target.h"

#include "engine/content/fields.h"

namespace Kelvane {

void PFXTargetComponent::Describe(Fields& fields) {
    fields("pos", pos);
}

}  // namespace Kelvane
