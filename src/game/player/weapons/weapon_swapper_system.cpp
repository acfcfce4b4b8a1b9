/*
 * Copies what the worn weapon model carries onto the player's melee and gun components, then hands
 * control to one primary weapon. Requests come over the bus, either to apply the worn model, which
 * normally goes on to the switch, or to switch directly. The system keeps no state of its own; the
 * result lives in the player's components.
 */
#include "game/player/player_animation.h"
#include "game/player/swing/swing.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/shoot.h"
#include "game/player/weapons/weapon_swapper.h"

namespace Kelvane {

void WeaponSwapperSystem::SetupEvents() {
    OnSpawned<WeaponSwapperComponent>([](WeaponSwapperComponent& component) { component.ResetRuntimeData(); });
    gameEvent->OnApplyWeaponSwapper.Add([this](WeaponSwapperComponent& component) { ApplyWeapon(component); });
    gameEvent->OnSwitchPrimaryWeapon.Add([this](WeaponSwapperComponent& component, WeaponSwapperPrimaryWeapon weapon) {
        SwitchPrimaryWeapon(component, weapon);
    });
}

/// A close-combat weapon makes the rope the primary weapon; a gun with a muzzle makes itself so.
void WeaponSwapperSystem::ApplyWeapon(WeaponSwapperComponent& component) {
    EntityComponent* weapon = component.currentWeaponEC;
    if (!weapon) return;
    Entity& player = *component.owner;
    CloseAttackComponent* melee = player.GetComponent<CloseAttackComponent>();
    CloseWeaponComponent* closeWeapon = nullptr;
    ShootWeaponComponent* gun = nullptr;
    // The close-combat test comes first, so a model carrying both kinds of weapon counts as close
    // combat. For a player without melee nothing changes, not even the primary weapon.
    if (weapon->TryGetComponentRaw(closeWeapon)) {
        if (!melee) return;
        melee->hitVFXPos = closeWeapon->hitVFXPos;
        SwitchPrimaryWeapon(component, WeaponSwapperPrimaryWeapon::Swing);
    } else if (weapon->TryGetComponentRaw(gun)) {
        if (melee) melee->hitVFXPos = gun->hitVFXPos;
        ShootComponent* shoot = player.GetComponent<ShootComponent>();
        if (!shoot) return;
        // The gun's data is copied before the switch because activation may start targeting at
        // once, and that measures from the muzzle. If the gun is already active, activation does
        // nothing more and the new values serve from the next attempt.
        shoot->bulletSpawnPos = gun->bulletSpawnPos;
        shoot->bulletTemplate = gun->bulletTemplate;
        shoot->shootCooldownDuration = gun->shootCooldownDuration;
        shoot->resBullets = gun->resBullets;
        // A gun that lacks a muzzle or is not initially active leaves the rope as the primary
        // weapon, though its data has been copied.
        const bool shoots = shoot->bulletSpawnPos && shoot->isInitiallyActive;
        SwitchPrimaryWeapon(component, shoots ? WeaponSwapperPrimaryWeapon::Shoot : WeaponSwapperPrimaryWeapon::Swing);
    }
}

// Each of the three components is optional and handled by itself. `None` switches both rope and
// gun off, yet still selects the swing animation layer.
void WeaponSwapperSystem::SwitchPrimaryWeapon(WeaponSwapperComponent& component, WeaponSwapperPrimaryWeapon weapon) {
    Entity& player = *component.owner;
    using enum WeaponSwapperPrimaryWeapon;
    if (SwingComponent* swing = player.GetComponent<SwingComponent>()) {
        if (weapon == Swing) {
            gameEvent->OnActivateSwing(*swing);
        } else {
            gameEvent->OnDeactivateSwing(*swing);
        }
    }
    if (ShootComponent* shoot = player.GetComponent<ShootComponent>()) {
        if (weapon == Shoot) {
            gameEvent->OnActivateShoot(*shoot);
        } else {
            gameEvent->OnDeactivateShoot(*shoot);
        }
    }
    if (PlayerAnimationComponent* animation = player.GetComponent<PlayerAnimationComponent>()) {
        gameEvent->OnSetPlayerAnimationMainLayer(
            *animation, weapon == Shoot ? PlayerAnimationMainLayer::Shoot : PlayerAnimationMainLayer::Swing);
    }
}

}  // namespace Kelvane
