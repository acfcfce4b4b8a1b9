#include "game/combat/hazards/hole_piler.h"

#include "engine/content/fields.h"

namespace Kelvane {

void DuObj_HolePiler::Describe(Fields& fields) {
    fields("piler", piler);
    fields("walls", walls);
}

}  // namespace Kelvane
