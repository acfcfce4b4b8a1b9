// The inventory is global: one record of kind ids and counts, rewritten from the player's inventory at every save.
#include "game/economy/inventory/carried_stack.h"
#include "game/economy/inventory/inventory.h"
#include "game/player/player.h"

namespace Kelvane {

void ResCollectorSystem::Load(GameData& gameData) {
    saveData = &gameData.saveData.res;
}

// Without a player the record is left as it was.
void ResCollectorSystem::Save(GameData&) {
    const PlayerComponent* player = gameEvent->GetPlayer();
    const ResCollectorComponent* collector = player ? player->owner->GetComponent<ResCollectorComponent>() : nullptr;
    if (!collector) return;
    saveData->clear();
    for (const ResCollectorComponent::ResRuntime& entry : collector->currentItems) {
        if (entry.item) saveData->push_back(std::make_shared<GameData::ResData>(entry.item->id, entry.count));
    }
}

// A saved id that the collector's list lacks is dropped, and leaves the save at the next save.
void ResCollectorSystem::LoadToComponent(ResCollectorComponent& collector) {
    collector.currentItems.clear();
    if (!collector.resItemList) return;
    const std::vector<ResItem*>& kinds = collector.resItemList->resItems;
    for (const std::shared_ptr<GameData::ResData>& record : *saveData) {
        if (!record) continue;
        const auto kind =
            std::ranges::find_if(kinds, [&](const ResItem* item) { return item && item->id == record->id; });
        if (kind != kinds.end()) collector.currentItems.emplace_back(*kind, std::max(record->count, 0));
    }
}

void ResCollectorSystem::StartGame() {
    entityManager->Foreach<ResCollectorComponentGroup>(
        [this](ResCollectorComponentGroup& member) { ShowLoadedCounts(*member.data1); });
}

// The counters and the carried stack are rebuilt from what was loaded.
void ResCollectorSystem::ShowLoadedCounts(ResCollectorComponent& collector) {
    for (const ResCollectorComponent::ResRuntime& entry : collector.currentItems) {
        if (entry.count > 0) gameEvent->OnSpawnAndUpdateResCountPanel(entry.item, entry.count);
    }
    auto* displayer = collector.owner->GetComponent<ResDropDisplayerComponent>();
    if (!displayer) return;
    for (const ResDropDisplayerComponent::TargetResItem& shown : displayer->targetResItems) {
        const auto entry =
            std::ranges::find(collector.currentItems, shown.resItem, &ResCollectorComponent::ResRuntime::item);
        if (entry != collector.currentItems.end())
            gameEvent->OnAddResDropDisplays(*displayer, entry->item, entry->count);
    }
}

}  // namespace Kelvane
