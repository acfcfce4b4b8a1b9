/*
 * Binds the swapper's two references, weapon anchor and weapon model, to named content fields.
 */
#include "game/player/weapons/weapon_swapper.h"

#include "engine/content/fields.h"
#include "framework/ecs/entity.h"

namespace Kelvane {

void WeaponSwapperComponent::Describe(Fields& fields) {
    fields("weaponPos", weaponPos);
    fields("currentWeaponEC", currentWeaponEC);
}

}  // namespace Kelvane
