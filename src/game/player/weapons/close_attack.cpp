/*
 * Maps the tunable values of the melee and of close-combat weapon models to named fields. Runtime
 * state, such as the listed targets and the upgraded power, is left out because ResetRuntimeData
 * starts it afresh.
 */
#include "game/player/weapons/close_attack.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void CloseAttackComponent::Describe(Fields& fields) {
    fields("baseAttackPower", baseAttackPower);
    fields("excludeAttackResObjTags", excludeAttackResObjTags);
    fields("swingKnockbackForce", swingKnockbackForce);
    fields("colliderProxy", colliderProxy);
    fields("animationEvent", animationEvent);
    fields("hitVFXTemplate", hitVFXTemplate);
    fields("hitVFXPos", hitVFXPos);
    fields("whooshSFX", whooshSFX);
}

void CloseWeaponComponent::Describe(Fields& fields) {
    fields("hitVFXPos", hitVFXPos);
}

}  // namespace Kelvane
