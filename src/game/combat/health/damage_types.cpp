/*
 * Answers two questions about a hit: how much bonus damage it earns against a health's categories,
 * and whether its target is of an accepted kind. Targets are found by going from a collider to its
 * entity, whose components decide the kind that is tested against the mask.
 */
#include "game/combat/health/damage_types.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "framework/ecs/entity.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/combat/enemies/enemy.h"
#include "game/player/input/player_input.h"
#include "game/player/player.h"

namespace Kelvane {

void HVType::Describe(Engine::Fields& fields) {
    fields("id", id);
}

void HVAttack::Describe(Engine::Fields& fields) {
    fields("hvTarget", hvTarget);
    fields("extraAttack", extraAttack);
}

int HVAttackUtility::GetExtraAttack(const std::vector<HVAttack>& attacks, const std::vector<HVType*>& healthTypes) {
    int extra = 0;
    for (const HVAttack& attack : attacks) {
        // Categories match by pointer, not by id. An attack without a target is skipped, so it
        // can't match an empty entry in the list. Matching bonuses of 5 and 8 give 8, not 13.
        if (attack.hvTarget && std::ranges::find(healthTypes, attack.hvTarget) != healthTypes.end())
            extra = std::max(extra, attack.extraAttack);
    }
    return extra;
}

bool TargetTypeUtility::ValidateTargetType(TargetType mask, const Zentho::Entity& target) {
    TargetType kind = TargetType::Other;
    if (target.HasComponent<EnemyComponent>()) {
        kind = TargetType::Enemy;
    } else if (target.HasComponent<PlayerComponent>() || target.HasComponent<PlayerInputComponent>()) {
        kind = TargetType::Player;
    }
    // Enemy and Other together make 5; a player is 2, and 5 & 2 is 0, so it is refused.
    return HasAny(mask, kind);
}

Zentho::Entity* TargetTypeUtility::ResolveTarget(TargetType mask, const Engine::Behaviour& collider) {
    Zentho::EntityComponent* entityComponent = nullptr;
    if (!Zentho::EntityComponentProxyUtility::TryGetEntityComponent(collider, entityComponent)) return nullptr;
    Zentho::Entity* entity = entityComponent->owner.get();
    // The component may have no owner, so the entity is tested before its kind is read.
    return entity && ValidateTargetType(mask, *entity) ? entity : nullptr;
}

void DescribeTargetType(Engine::Fields& fields, const char* key, TargetType& mask) {
    fields.Flags(key, mask,
                 {{"Enemy", TargetType::Enemy}, {"Player", TargetType::Player}, {"Other", TargetType::Other}});
}

}  // namespace Kelvane
