#include "game/economy/harvest/pickup_spawners.h"

#include "engine/content/fields.h"
#include "game/economy/harvest/pickups.h"

namespace Kelvane {

void ResDropSpawnerComponent::ResDropProperties::Describe(Fields& fields) {
    fields("dropTemplate", dropTemplate);
    fields("probability", probability);
}

void ResDropSpawnerComponent::Describe(Fields& fields) {
    fields("initialCooldownDuration", initialCooldownDuration);
    fields("cooldownDuration", cooldownDuration);
    fields("resDropTemplates", resDropTemplates);
    fields("spawnPointParent", spawnPointParent);
}

void ResDropSpawnerComponent::ResetRuntimeData() {
    if (!isInitialized) {
        if (spawnPointParent) {
            for (int i = 0; i < spawnPointParent->ChildCount(); ++i)
                spawnPoints.push_back(std::make_shared<SpawnPos>(&spawnPointParent->Child(i)));
        }
        isInitialized = true;
    }
    initialCooldown = initialCooldownDuration;
    cooldown = cooldownDuration;
}

}  // namespace Kelvane
