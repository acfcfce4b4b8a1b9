// Records that the player's weapons hold by value but that belong to health and to the inventory: a bonus against a
// kind of health, a counted kind of resource, and the kinds of target an attack may hurt. These stand in, with the
// same names and fields, until health and the inventory define them; they are then removed in their favour.
#pragma once

#include <cstdint>

namespace Kelvane {

class HVType;
class ResItem;

/// Extra damage against the healths of one bonus-damage category.
struct HVAttack {
    HVType* hvTarget = nullptr;
    int extraAttack = 0;
};

/// A kind and a signed count.
struct ResCount {
    ResCount() = default;
    ResCount(ResItem* kind, int amount) : item(kind), count(amount) {}

    ResItem* item = nullptr;
    int count = 0;
};

/// Flags: `Enemy` 1, `Player` 2, `Other` 4.
enum class TargetType : std::int32_t;

}  // namespace Kelvane
