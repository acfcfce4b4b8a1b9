// The weapon of the worn skin: a close-combat weapon makes the rope swing the primary weapon, a gun the shooting.
#pragma once

#include <cstdint>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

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

class WeaponSwapperComponentGroup final : public ComponentGroup<WeaponSwapperComponentGroup, WeaponSwapperComponent> {};

/// Applies the worn weapon model to the player's melee and gun, and makes the rope or the gun the primary weapon.
class WeaponSwapperSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void ApplyWeapon(WeaponSwapperComponent& component);
    void SwitchPrimaryWeapon(WeaponSwapperComponent& component, WeaponSwapperPrimaryWeapon weapon);
};

}  // namespace Kelvane
