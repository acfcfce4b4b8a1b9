// Records that the player's weapons hold by value but that belong to health and to the inventory: a bonus against a
// kind of health, a counted kind of resource, and the kinds of target an attack may hurt. These stand in, with the
// same names and fields, until health and the inventory define them; they are then removed in their favour.
#pragma once

#include <cstdint>

#include "game/combat/health/damage_types.h"

namespace Kelvane {

class ResItem;

/// A kind and a signed count.
struct ResCount {
    ResCount() = default;
    ResCount(ResItem* kind, int amount) : item(kind), count(amount) {}

    ResItem* item = nullptr;
    int count = 0;
};

}  // namespace Kelvane
