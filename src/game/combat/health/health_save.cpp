// Saveable healths keep their value in the current map group's records: a record is written once a health is
// damaged, and is never removed, so an entity removed on death is removed again at every later load.
#include "engine/physics/collider.h"
#include "framework/records.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/world/locations/location.h"

namespace Kelvane {
namespace {

/// A health without an id has no record to find.
bool IsSaved(const HealthComponent& health) {
    return health.isSaveable && !health.id.empty();
}

}  // namespace

void HealthSystem::Load(GameData& gameData) {
    group = gameData.saveData.GetCurrentMapGroupData();
}

void HealthSystem::Save(GameData&) {
    entityManager->Foreach<HealthComponentGroup>(
        [this](HealthComponentGroup& member) { SaveFromComponent(*member.data1); });
}

// A value above the maximum is kept as it was saved.
void HealthSystem::LoadToComponent(HealthComponent& health) {
    if (!IsSaved(health)) return;
    const std::shared_ptr<GameData::HealthData> record = FindRecord(SaveDatas(), health.id);
    if (!record) return;
    health.currentHealth = record->currentHealth;
    if (health.currentHealth <= 0) DieWhenLoaded(health);
}

// Silently: no effect, no sound and no death reactions, so nothing is dropped and no spawner stopped twice.
void HealthSystem::DieWhenLoaded(HealthComponent& health) {
    health.isDead = true;
    if (health.removeEntityWhenDied) return gameEvent->OnRemovedEntity(*health.owner);
    ShowAsShell(health);
    if (auto* resObj = health.owner->GetComponent<ResObjComponent>())
        gameEvent->OnStartCooldownResObjRegeneration(*resObj);
    if (auto* location = health.owner->GetComponent<LocationComponent>()) gameEvent->OnDestroyLocationIcon(*location);
}

// An undamaged health without a record gets none.
void HealthSystem::SaveFromComponent(HealthComponent& health) {
    if (!IsSaved(health)) return;
    if (const std::shared_ptr<GameData::HealthData> record = FindRecord(SaveDatas(), health.id)) {
        record->currentHealth = health.currentHealth;
    } else if (health.currentHealth < health.CurrentMaxHealth()) {
        SaveDatas().push_back(std::make_shared<GameData::HealthData>(health.id, health.currentHealth));
    }
}

}  // namespace Kelvane
