/*
 * Runs the life of the entrances: a request opens one at a random vacant point, and closing it
 * moves that point and its dungeon into the spawner's "last" fields, which steer the next choice.
 * `currentDungeonPos` decides whether a spawner counts as open; the entity itself may still be
 * shrinking after it is cleared. Load has to come before the spawners spawn, because each one
 * looks up its record in `currentGroupData` at that moment. Removal is spread over delayed events,
 * which hold the entity by `Ref` and test it again when they fire.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "framework/ecs/entity.h"
#include "framework/records.h"
#include "framework/systems/event_invoker.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/interface/scale_bounce_animation.h"
#include "game/world/locations/location.h"
#include "game/world/maps.h"
#include "utility/scene/component_utility.h"

namespace Kelvane {
namespace {

Collider* ColliderOf(const Entity& entrance) {
    return entrance.sceneObject->GetBehaviour<Collider>();
}

Canvas* CanvasOf(const Entity& entrance) {
    return Morvik::SceneUti::ComponentUtility::GetComponentInFamily<Canvas>(*entrance.sceneObject);
}

// A point that is not in the list gives 0, the same first point that LoadSpawner falls back to.
int IndexOf(const DungeonEntranceSpawnerComponent& spawner, const DungeonEntranceSpawnerComponent::SpawnPos* point) {
    const auto found =
        std::ranges::find_if(spawner.spawnPos, [point](const auto& each) { return each.get() == point; });
    return found == spawner.spawnPos.end() ? 0 : static_cast<int>(found - spawner.spawnPos.begin());
}

}  // namespace

void DungeonEntranceSpawnerSystem::SetupEvents() {
    OnSpawned<DungeonEntranceSpawnerComponent>([this](DungeonEntranceSpawnerComponent& spawner) {
        // The points have to exist before the record is applied, since LoadSpawner picks one of
        // them by its saved index.
        spawner.ResetRuntimeData();
        LoadSpawner(spawner);
    });
    gameEvent->OnSpawnDungeonEntranceFromAny.Add(this, &DungeonEntranceSpawnerSystem::SpawnFromAny);
    gameEvent->OnDestroyAllCurrentDungeonEntrance.Add(this,
                                                      &DungeonEntranceSpawnerSystem::DestroyAllCurrentDungeonEntrance);
    gameEvent->OnDestroyDungeonEntranceSaveDataByMapGroupID.Add(
        this, &DungeonEntranceSpawnerSystem::DestroyDungeonEntranceSaveDataByMapGroupID);
}

void DungeonEntranceSpawnerSystem::Load(GameData& gameData) {
    // This copies the list but shares the records in it, so a mark set through the copy reaches
    // the save data too.
    mapGroupSaveDatas = gameData.saveData.mapGroups;
    currentGroupData = gameData.saveData.GetCurrentMapGroupData();
}

void DungeonEntranceSpawnerSystem::Save(GameData&) {
    // The argument is not needed: SaveSpawner edits the records through `currentGroupData`, which
    // Load took from the save data.
    entityManager->Foreach<DungeonEntranceSpawnerComponentGroup>([this](auto& group) { SaveSpawner(*group.data1); });
}

// A saved index below 0 is as unusable as one past the points: both fall back to the first point.
void DungeonEntranceSpawnerSystem::LoadSpawner(DungeonEntranceSpawnerComponent& spawner) {
    const auto record = FindRecord(saveDatas(), spawner.id);
    if (!record) return;
    // Taken over before the early returns, so that the walk through the dungeon list goes on even
    // when no entrance was open.
    spawner.lastDungeonID = record->lastDungeonID;
    if (record->currentDungeonID.empty() || !spawner.dungeonList || spawner.spawnPos.empty()) return;
    const std::vector<Map*>& list = spawner.dungeonList->list;
    const auto found =
        std::ranges::find_if(list, [&](const Map* map) { return map && map->id == record->currentDungeonID; });
    if (found == list.end()) return;
    Map* dungeon = *found;
    const int index = record->currentPosIndex;
    const bool isValidIndex = index >= 0 && index < static_cast<int>(spawner.spawnPos.size());
    // Refers to the list's element, not to `currentDungeonPos`, and so stays valid when that is
    // cleared below.
    const std::shared_ptr<SpawnPos>& point = spawner.spawnPos[isValidIndex ? index : 0];
    spawner.currentDungeonPos = point;
    point->Map = dungeon;
    SpawnEntrance(spawner, *point);
    // The entrance of a finished dungeon is still placed, and shrinks away a second later. The
    // spawner counts as closed at once, with this point and dungeon as its last ones, so a request
    // during that second can already open the next entrance.
    if (!record->isDeleteUponLoad) return;
    if (point->Entity) RemoveEntranceAfter(*point->Entity, 1);
    record->Reset();
    spawner.lastSpawnPos = point;
    spawner.lastDungeonID = dungeon->id;
    spawner.currentDungeonPos = nullptr;
}

// With a record, an open entrance is written with its point's index, and a closed spawner is
// written as no dungeon at index 0 while its last dungeon is kept. Without a record, one is added
// only if an entrance is open; a spawner that was never used leaves nothing in the save.
void DungeonEntranceSpawnerSystem::SaveSpawner(const DungeonEntranceSpawnerComponent& spawner) {
    const auto record = FindRecord(saveDatas(), spawner.id);
    const SpawnPos* open = spawner.currentDungeonPos.get();
    if (record && open) {
        record->Set(open->Map ? open->Map->id : "", IndexOf(spawner, open), spawner.lastDungeonID);
    } else if (record) {
        record->Set("", 0, spawner.lastDungeonID);
    } else if (open) {
        saveDatas().push_back(std::make_shared<GameData::DungeonEntranceSpawnerData>(
            spawner.id, open->Map ? open->Map->id : "", IndexOf(spawner, open)));
    }
}

// Serves only the first spawner found. If its entrance is already open, no second one is made and
// the camera just turns to the open one.
void DungeonEntranceSpawnerSystem::SpawnFromAny() {
    Entity* first = entityManager->GetFirst<DungeonEntranceSpawnerComponentGroup>();
    auto* spawner = first ? first->GetComponent<DungeonEntranceSpawnerComponent>() : nullptr;
    if (!spawner) return;
    if (!spawner->currentDungeonPos) {
        std::vector<std::shared_ptr<SpawnPos>> vacant;
        for (const auto& point : spawner->spawnPos) {
            // Points used since the last ResetRuntimeData still have their entity and are passed
            // over. With three points, three entrances can be opened in one load; a fourth request
            // finds none vacant and returns without moving the camera.
            if (!point->Entity && point != spawner->currentDungeonPos && point != spawner->lastSpawnPos)
                vacant.push_back(point);
        }
        Map* dungeon = NextDungeon(*spawner);
        if (vacant.empty() || !dungeon) return;
        // The result indexes the list directly, so the upper bound has to be exclusive.
        const std::shared_ptr<SpawnPos>& point = vacant[Random::Range(0, static_cast<int>(vacant.size()))];
        spawner->currentDungeonPos = point;
        point->Map = dungeon;
        SpawnEntrance(*spawner, *point);
        // An entrance from the pool may be one that TearDownEntrance switched off earlier, so its
        // collider and canvas are switched on again.
        if (point->Entity) SetUpEntrance(*point->Entity);
    }
    if (spawner->currentDungeonPos && spawner->currentDungeonPos->Entity)
        FocusCameraOn(*spawner->currentDungeonPos->Entity);
}

Map* DungeonEntranceSpawnerSystem::NextDungeon(const DungeonEntranceSpawnerComponent& spawner) {
    if (!spawner.dungeonList || spawner.dungeonList->list.empty()) return nullptr;
    const std::vector<Map*>& list = spawner.dungeonList->list;
    const auto last =
        std::ranges::find_if(list, [&](const Map* map) { return map && map->id == spawner.lastDungeonID; });
    // An empty last ID, or one no longer in the list, starts the list over.
    if (spawner.lastDungeonID.empty() || last == list.end()) return list.front();
    // Wraps round at the end: in a list of three, index 0 leads to 1, and index 2 leads to (2 + 1)
    // % 3 = 0. A null entry can come back from here, which the caller treats as no dungeon.
    return list[(last - list.begin() + 1) % list.size()];
}

// Leaves `point.Entity` as it was if the point's transform is gone or the pool gives nothing, so
// callers test it before they use the entrance.
void DungeonEntranceSpawnerSystem::SpawnEntrance(DungeonEntranceSpawnerComponent& spawner, SpawnPos& point) {
    if (!point.Pos) return;
    Entity* entrance = gameEvent->OnSpawnEntityFromPool(spawner.dungeonEntranceTemplate);
    if (!entrance) return;
    entrance->transform->SetParent(nullptr);
    entrance->transform->SetPosition(point.Pos->Position());
    entrance->transform->SetRotation(point.Pos->Rotation());
    if (auto* switcher = entrance->sceneObject->GetBehaviour<GEInvoker_SetCurrentMapGroupID>())
        switcher->SetMap(point.Map);
    // Raised only after the place and the destination are set, so that whatever answers it finds
    // the entrance complete.
    gameEvent->OnSpawnedEntity(*entrance);
    point.Entity = entrance;
}

void DungeonEntranceSpawnerSystem::SetUpEntrance(Entity& entrance) {
    if (auto* location = entrance.GetComponent<LocationComponent>()) gameEvent->OnMakeLocationIcon(*location);
    if (Collider* collider = ColliderOf(entrance)) collider->SetEnabled(true);
    if (Canvas* canvas = CanvasOf(entrance)) canvas->SetEnabled(true);
}

// Undoes SetUpEntrance. It runs before any delay or shrinking, so the icon, collider and canvas
// are already off while the entrance can still be seen.
void DungeonEntranceSpawnerSystem::TearDownEntrance(Entity& entrance) {
    if (auto* location = entrance.GetComponent<LocationComponent>()) gameEvent->OnDestroyLocationIcon(*location);
    if (Collider* collider = ColliderOf(entrance)) collider->SetEnabled(false);
    if (Canvas* canvas = CanvasOf(entrance)) canvas->SetEnabled(false);
}

void DungeonEntranceSpawnerSystem::RemoveEntrance(Entity& entrance) {
    TearDownEntrance(entrance);
    // The delayed call may come after the entity is gone. A plain reference could not be tested
    // for that, so a `Ref` is captured by value.
    const Ref<Entity> held = &entrance;
    const auto takeOutOfPlay = [this, held] {
        if (!held) return;
        held->sceneObject->SetActive(false);
        gameEvent->OnRemovedEntity(*held);
    };
    auto* bounce = entrance.sceneObject->GetBehaviour<ScaleBounceAnimation>();
    // Without the animation there is nothing to wait for, and the entrance goes at once.
    if (!bounce) return takeOutOfPlay();
    bounce->BounceReversed();
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(bounce->TotalDuration(), takeOutOfPlay));
}

void DungeonEntranceSpawnerSystem::RemoveEntranceAfter(Entity& entrance, float delay) {
    TearDownEntrance(entrance);
    const Ref<Entity> held = &entrance;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(delay, [this, held] {
        if (held) RemoveEntrance(*held);
    }));
}

void DungeonEntranceSpawnerSystem::FocusCameraOn(Entity& entrance) {
    gameEvent->OnChangeCameraTarget(entrance.transform, -1);
    // The return to the player is queued now and does not depend on the entrance, so the camera
    // comes back even if the entrance is removed meanwhile.
    gameEvent->OnDelayInvoke(
        std::make_shared<DelayedEvent>(DungeonEntranceSpawnerComponent::DELAY_RESET_CAMERA_AFTER_SPAWN,
                                       [this] { gameEvent->OnChangeCameraTargetToPlayer(); }));
}

void DungeonEntranceSpawnerSystem::DestroyAllCurrentDungeonEntrance() {
    entityManager->Foreach<DungeonEntranceSpawnerComponentGroup>([this](auto& group) {
        DungeonEntranceSpawnerComponent& spawner = *group.data1;
        // A copy of the pointer, because `currentDungeonPos` is cleared below while the point is
        // still in use.
        const std::shared_ptr<SpawnPos> open = spawner.currentDungeonPos;
        if (!open) return;
        if (open->Entity) RemoveEntrance(*open->Entity);
        // NextDungeon goes on from this ID, so the next entrance leads to the dungeon after the
        // one just closed.
        spawner.lastDungeonID = open->Map ? open->Map->id : "";
        spawner.lastSpawnPos = open;
        spawner.currentDungeonPos = nullptr;
        // The record is reset right away, without waiting for the next Save.
        if (const auto record = FindRecord(saveDatas(), spawner.id)) record->Reset();
    });
}

void DungeonEntranceSpawnerSystem::DestroyDungeonEntranceSaveDataByMapGroupID(const std::string& dungeonID) {
    for (const auto& group : mapGroupSaveDatas) {
        for (const auto& record : group->dungeonEntranceSpawners) {
            if (record->currentDungeonID == dungeonID) record->SetDeleteUponLoad();
        }
    }
}

}  // namespace Kelvane
