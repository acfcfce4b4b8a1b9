#include "game/combat/health/healing_area.h"

#include "engine/content/fields.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// The tag list is read where the resource kinds are known.
void HealingAreaComponent::Describe(Fields& fields) {
    fields("colliderProxy", colliderProxy);
    fields("cooldownDuration", cooldownDuration);
    fields("targetTags", targetTags);
    DescribeTargetType(fields, "targetType", targetType);
}

void HealingAreaComponent::ResetRuntimeData() {
    cooldown = cooldownDuration;
    currenHealths.clear();
}

}  // namespace Kelvane
