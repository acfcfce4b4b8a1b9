// The weapon of the worn skin: a close-combat weapon makes the rope swing the primary weapon, a gun the shooting.
#pragma once

#include <cstdint>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"

namespace Kelvane {

enum class WeaponSwapperPrimaryWeapon : std::int32_t { None = 0, Swing = 1, Shoot = 2 };

class WeaponSwapperComponent final : public IComponent {
public:
    using PrimaryWeapon = WeaponSwapperPrimaryWeapon;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// The worn skin's weapon anchor.
    Ref<Transform> weaponPos;
    /// The weapon model under it.
    Ref<EntityComponent> currentWeaponEC;
};

}  // namespace Kelvane
