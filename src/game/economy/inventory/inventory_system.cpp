/*
 * Applies every gain and loss to the collector's list of kinds and counts, and answers questions
 * about it. Pickups that touch the collider and direct requests meet in one method, which raises
 * the count, updates the panels and quests, shows a pop-up and last calls the collector's own
 * listeners. Setup connects those listeners to the carried stack if the owner has one. Losses take
 * a shorter path, without quests or pop-ups. Loaded counts are put in place without calling the
 * listeners.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/saturate.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/carried_stack.h"
#include "game/economy/inventory/inventory.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {
namespace {

/// The first entry of the kind; null if the kind was never held.
ResCollectorComponent::ResRuntime* Find(ResCollectorComponent& collector, const ResItem* item) {
    // The pointer handed out points into the list, so it must not be kept while kinds are added.
    const auto found = std::ranges::find(collector.currentItems, item, &ResCollectorComponent::ResRuntime::item);
    return found == collector.currentItems.end() ? nullptr : &*found;
}

std::string UpperCased(std::string text) {
    // The parameter is an unsigned char because `toupper` is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// Pixels from the centre of the screen, halved as whole pixels.
Vec2 GetScreenPos(const Vec3& worldPos) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the pop-up lands at the centre of the screen.
    if (!camera) return Vec2(0);
    const Vec3 screen = camera->WorldToScreenPoint(worldPos);
    // A width of 1081 gives a centre of 540, so a point at 600 comes out as 60.
    const Vec2 centre = glm::floor(Engine::Device::Get().screenSize * 0.5f);  // whole pixels
    return {screen.x - centre.x, screen.y - centre.y};
}

}  // namespace

void ResCollectorSystem::SetupEvents() {
    OnSpawned<ResCollectorComponent>([this](auto& collector) {
        // The reset clears the listeners that setup adds, so it has to come first.
        collector.ResetRuntimeData();
        Setup(collector);
    });
    gameEvent->OnIncreaseCollectorItem.Add(this, &ResCollectorSystem::IncreaseDirectly);
    gameEvent->OnDecreaseCollectorItem.Add(this, &ResCollectorSystem::Decrease);
    gameEvent->DoesCollectorHaveItem.Provide(this, &ResCollectorSystem::DoesCollectorHaveItem);
    gameEvent->GetCollectorResCount.Provide(this, &ResCollectorSystem::GetCollectorResCount);
}

void ResCollectorSystem::Setup(ResCollectorComponent& collector) {
    if (collector.collider) {
        // Clearing first keeps a collector that is spawned again from collecting each pickup
        // twice. It drops every handler on the proxy, not just this one.
        collector.collider->ClearEvents();
        collector.collider->OnTriggerEnterEvent.Add(
            [this, &collector](Engine::Collider& other) { Collect(collector, other); });
    }
    // Loading writes the entries directly, so the carried stack hears nothing of them here; it
    // gets them when the game starts.
    LoadToComponent(collector);
    if (auto* displayer = collector.owner->GetComponent<ResDropDisplayerComponent>()) {
        collector.OnIncreased.Add([this, displayer](ResItem* item, int amount) {
            gameEvent->OnAddResDropDisplays(*displayer, item, amount);
        });
        collector.OnDecreased.Add([this, displayer](ResItem* item, int amount) {
            gameEvent->OnRemoveResDropDisplays(*displayer, item, amount);
        });
    }
}

// Only entering collects: a pickup that becomes collectable while inside waits for its next entry.
void ResCollectorSystem::Collect(ResCollectorComponent& collector, Engine::Collider& other) {
    ResDropComponent* pickup = ResolveComponent<ResDropComponent>(other);
    if (!pickup || !pickup->canBeCollected) return;
    // The units are added before the pickup is reported as collected. A pickup with no kind or a
    // count below 1 adds nothing but is still reported.
    Increase(collector, pickup->item, pickup->itemCount, pickup->owner->transform->Position());
    gameEvent->OnCollectResDrop(*pickup, collector.collectPos, -1);
}

void ResCollectorSystem::IncreaseDirectly(ResCollectorComponent& collector, ResItem* item, int amount) {
    // There is no pickup to point at, so the pop-up appears at the collector itself.
    Increase(collector, item, amount, collector.owner->transform->Position());
}

void ResCollectorSystem::Increase(ResCollectorComponent& collector, ResItem* item, int amount, const Vec3& worldPos) {
    // This must come before the lookup, which would append an entry and make the kind no longer
    // new without any gain.
    if (amount < 1 || !item) return;
    bool isNew = false;
    ResCollectorComponent::ResRuntime& entry = GetCurrentRuntime(collector, item, isNew);
    entry.count = SaturatingAdd(entry.count, amount);
    // The copy is used from here on, because a handler that adds another kind could move the list
    // and leave `entry` dangling.
    const int count = entry.count;
    gameEvent->OnSpawnAndUpdateResCountPanel(item, count);
    gameEvent->OnTryUpdateDungeonMapCount(item, count);
    // Quests get the amount gained, while the two calls above get the new total.
    gameEvent->OnQuest_ResItemIncreased(item, amount);
    ShowPopUp(*item, amount, worldPos, isNew);
    collector.OnIncreased(item, amount);
}

// The entry is appended, so a reference to it stays good only until the next kind is added.
ResCollectorComponent::ResRuntime& ResCollectorSystem::GetCurrentRuntime(ResCollectorComponent& collector,
                                                                         ResItem* item, bool& isNew) {
    ResCollectorComponent::ResRuntime* entry = Find(collector, item);
    // Only a missing entry makes a kind new. One that was spent down to 0 still has its entry, so
    // gaining it again is not announced as new.
    isNew = entry == nullptr;
    return isNew ? collector.currentItems.emplace_back(item, 0) : *entry;
}

void ResCollectorSystem::ShowPopUp(ResItem& item, int amount, const Vec3& worldPos, bool isNew) {
    // The special pop-up shows the kind but not the amount, so a first gain of 5 reads "NEW ITEM"
    // without a "+5".
    if (isNew || item.specialPopUp == ResItem::SpecialPopUpMode::Always) {
        gameEvent->OnSpawnPopUpPanel_Special(GetPopUpParameter_Special(item, isNew ? "NEW ITEM" : "YOU GOT"));
    } else {
        gameEvent->OnSpawnPopUpPanel(GetPopUpParameter(item, amount, worldPos));
    }
}

PopUpParameter ResCollectorSystem::GetPopUpParameter(const ResItem& item, int amount, const Vec3& worldPos) {
    return PopUpParameter(item.icon, fmt::format("+{0}", amount), WHITE, GetScreenPos(worldPos));
}

PopUpParameter_Special ResCollectorSystem::GetPopUpParameter_Special(const ResItem& item, std::string upperText) {
    // The large pop-up has a fixed place and ignores where the units came from.
    return PopUpParameter_Special(item.icon, UpperCased(item.itemName), item.itemNameColor, Vec2(0, 100),
                                  std::move(upperText));
}

// `OnDecreased` carries the amount asked for, even when fewer units were held.
void ResCollectorSystem::Decrease(ResCollectorComponent& collector, ResItem* item, int amount) {
    if (amount < 1) return;
    ResCollectorComponent::ResRuntime* entry = Find(collector, item);
    // With nothing held, neither the panel nor the listeners are called.
    if (!entry || entry->count <= 0) return;
    // Holding 3 and taking 5 leaves 0, yet listeners are told 5. The carried stack copes, since it
    // stops when it runs out of models. Callers that need the full amount ask
    // `DoesCollectorHaveItem` first.
    entry->count = std::max(entry->count - amount, 0);
    gameEvent->OnSpawnAndUpdateResCountPanel(item, entry->count);
    collector.OnDecreased(item, amount);
}

bool ResCollectorSystem::DoesCollectorHaveItem(ResCollectorComponent& collector, const std::vector<ResCount>& counts) {
    // Each wanted count is compared with the full holding by itself, so a kind should be listed
    // once. An empty list is always met, while a kind never held fails even for a count of 0.
    return std::ranges::all_of(counts, [&](const ResCount& wanted) {
        const ResCollectorComponent::ResRuntime* entry = Find(collector, wanted.item);
        return entry && entry->count >= wanted.count;
    });
}

int ResCollectorSystem::GetCollectorResCount(ResCollectorComponent& collector, ResItem* item) {
    const ResCollectorComponent::ResRuntime* entry = Find(collector, item);
    // A kind never held and one spent down to 0 give the same answer.
    return entry ? entry->count : 0;
}

}  // namespace Kelvane
