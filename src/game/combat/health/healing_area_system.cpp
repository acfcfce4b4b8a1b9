#include <algorithm>

#include "engine/physics/collider.h"
#include "game/combat/health/healing_area.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void HealingAreaSystem::SetupEvents() {
    OnSpawned<HealingAreaComponent>([](auto& area) {
        area.ResetRuntimeData();
        Setup(area);
    });
}

void HealingAreaSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HealingAreaComponentGroup>(
        [this](HealingAreaComponentGroup& member, float dt) { Tick(*member.data1, dt); }, deltaTime);
}

// A health is listed once, however many of its colliders come in, and leaves with the first that goes out.
void HealingAreaSystem::Setup(HealingAreaComponent& area) {
    if (!area.colliderProxy) return;
    ColliderTriggerProxy& trigger = *area.colliderProxy;
    trigger.ClearEvents();
    trigger.OnTriggerEnterEvent.Add([&area](Engine::Collider& other) {
        HealthComponent* health = ResolveComponent<HealthComponent>(other);
        if (!health || !Qualifies(area, *health->owner)) return;
        auto& listed = area.currenHealths;
        if (std::ranges::find(listed, Ref<HealthComponent>(health)) == listed.end()) listed.emplace_back(health);
    });
    trigger.OnTriggerExitEvent.Add([&area](Engine::Collider& other) {
        HealthComponent* health = ResolveComponent<HealthComponent>(other);
        auto& listed = area.currenHealths;
        if (auto at = std::ranges::find(listed, Ref<HealthComponent>(health)); health && at != listed.end())
            listed.erase(at);
    });
}

// With an empty tag list no resource object qualifies.
bool HealingAreaSystem::Qualifies(const HealingAreaComponent& area, const Entity& entity) {
    if (!TargetTypeUtility::ValidateTargetType(area.targetType, entity)) return false;
    const ResObjComponent* resObj = entity.GetComponent<ResObjComponent>();
    return !resObj || ResObjTagUtility::Overlaps(area.targetTags, resObj->id);
}

// The timer runs whether or not anything is inside, so a newcomer's first point comes within one period.
void HealingAreaSystem::Tick(HealingAreaComponent& area, float deltaTime) {
    area.cooldown -= deltaTime;
    if (area.cooldown >= 0) return;
    area.cooldown = area.cooldownDuration;
    const std::vector<Ref<HealthComponent>> inside = area.currenHealths;
    for (const Ref<HealthComponent>& health : inside) {
        if (health) gameEvent->OnIncreaseHealth(*health, 1);
    }
}

}  // namespace Kelvane
