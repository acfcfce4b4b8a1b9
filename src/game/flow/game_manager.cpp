/*
 * Starts the game, runs its systems every frame, loads maps and writes the save. Start copies the
 * save into gameData, builds the systems, lets them load, announces the entities of the base scene
 * and then loads the first map on top. A map's own entities are announced one frame after its
 * scene is loaded. Saving runs the other way: the systems write into gameData, which is copied to
 * the Singleton and stored from there. Until masterSystem exists, updates and saves do nothing to
 * the systems.
 */
#include "game/flow/game_manager.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "framework/save/game_data.h"
#include "framework/save/singleton.h"
#include "game/flow/game_systems.h"
#include "game/flow/interscene.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/input/input_broadcaster.h"
#include "game/world/maps.h"

namespace Kelvane {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Describe(Fields& fields) {
    fields.Required("gameData", gameData);
    fields.Required("baseMap", baseMap);
    fields.Required("mapDatabase", mapDatabase);
    fields.Required("intersceneRuntime", intersceneRuntime);
    fields("inputBroadcasterComponent", inputBroadcasterComponent);
    // ValidateCurrentMapGroupID and GetFirstMap take the first group and its first map without a
    // test of their own, so the data must guarantee both. A missing database passes here, as
    // Required already covers it.
    fields.Check(!mapDatabase || (!mapDatabase->mapGroups.empty() && !mapDatabase->mapGroups.front()->maps.empty() &&
                                  mapDatabase->mapGroups.front()->maps.front()),
                 "mapDatabase", "needs a first map group with a first map");
}

void GameManager::Awake() {
    UnloadAllMapsExceptBase();
}

// The order matters: systems read their saved records when an entity is announced, so every system loads first.
void GameManager::Start() {
    Singleton::Init();
    // This is a copy, so changes made during play reach the Singleton only through SaveGameData.
    gameData->saveData = Singleton::instance().saveData.gameSaveData;
    // Has to precede GetFirstMap, which looks the map up by the id that may be corrected here.
    ValidateCurrentMapGroupID();
    Map* firstMap = GetFirstMap();
    // The entities are made now but announced only after the systems have loaded. Entities of the
    // first map are not among them, since that map is loaded later.
    const std::vector<EntityComponent*> baseEntities = FindAndConvertAutoInitECs();
    masterSystem = SetupMasterSystem();
    SetupGameEvent(*masterSystem->gameEvent);
    masterSystem->Load(*gameData);
    // The list from above is needed here, because a second search would skip entities that already
    // have an owner.
    RegisterOnSpawnedEntity(*masterSystem->gameEvent, baseEntities);
    masterSystem->StartGame();
    LoadMapAdditive(firstMap);
    OnGameStart();
}

void GameManager::Update() {
    if (masterSystem) masterSystem->OnUpdate(Time::DeltaTime());
    autoSaveCooldown -= Time::DeltaTime();
    // A successful save restarts the countdown. Without a masterSystem, SaveGameData returns early
    // and leaves it below zero, so the next frame tries again.
    if (autoSaveCooldown < 0) SaveGameData();
}

void GameManager::FixedUpdate() {
    if (masterSystem) masterSystem->OnFixedUpdate(Time::FixedDeltaTime());
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    SaveGameData();
    autoSaveCooldown = AUTO_SAVE_EVERY;
    // The process may end as soon as this returns.
    Preferences::Get().WaitUntilWritten();
}

void GameManager::OnDestroy() {
    // A manager destroyed before Start built the systems has nothing to save.
    if (masterSystem && gameData->isAutoSaveOnDestroy) SaveGameData();
}

void GameManager::UnloadAllMapsExceptBase() {
    World& world = World::Get();
    const auto& scenes = world.Scenes();
    // Runs from the last scene to the first, since the list is held by reference and may shrink as
    // scenes are unloaded. With three scenes, i takes the values 2, 1 and 0.
    for (size_t i = scenes.size(); i-- > 0;) {
        if (scenes[i]->name != baseMap->sceneName) world.UnloadScene(*scenes[i]);
    }
}

void GameManager::ValidateCurrentMapGroupID() {
    const std::string& current = gameData->saveData.currentMapGroupID;
    const std::string& firstGroup = mapDatabase->mapGroups.front()->id;
    if (current.empty()) return SetCurrentMapGroupID(firstGroup);
    // An id that is not empty is checked only on the initial load. The check searches the groups
    // alone, so the id of a groupless map is then replaced by the first group, while on later
    // loads it is kept and GetFirstMap can find it.
    if (!intersceneRuntime->isInitialLoad) return;
    Map* ignored = nullptr;
    if (!TryFindGroupedMap(current, ignored)) SetCurrentMapGroupID(firstGroup);
}

Map* GameManager::GetFirstMap() {
    Map* found = nullptr;
    const std::string& current = gameData->saveData.currentMapGroupID;
    if (!current.empty() && TryFindAnyMap(current, found)) return found;
    // Reached for an empty or unknown id, and for a group whose first map is missing.
    return mapDatabase->mapGroups.front()->maps.front();
}

bool GameManager::TryFindGroupedMap(const std::string& mapGroupID, Map*& map) const {
    map = nullptr;
    for (MapGroup* group : mapDatabase->mapGroups) {
        if (group->id != mapGroupID) continue;
        // The first group with the id decides: if it has no maps, the search fails and does not go
        // on to another group with the same id. The output is null whenever the result is false.
        map = group->maps.empty() ? nullptr : group->maps.front();
        return map != nullptr;
    }
    return false;
}

bool GameManager::TryFindAnyMap(const std::string& mapGroupID, Map*& map) const {
    // Groups come first, so an id shared by a group and a groupless map leads to the group's first
    // map.
    if (TryFindGroupedMap(mapGroupID, map)) return true;
    const auto found = std::ranges::find(mapDatabase->grouplessMaps, mapGroupID, &Map::id);
    map = found != mapDatabase->grouplessMaps.end() ? *found : nullptr;
    return map != nullptr;
}

bool GameManager::IsMapLoaded(const Map& map) {
    return World::Get().FindScene(map.sceneName) != nullptr;
}

std::vector<Map*> GameManager::GetLoadedMaps() {
    const std::string& current = gameData->saveData.currentMapGroupID;
    const auto group = std::ranges::find(mapDatabase->mapGroups, current, &MapGroup::id);
    // While the current id names a groupless map, the result is empty even if that map is loaded.
    if (group == mapDatabase->mapGroups.end()) return {};
    std::vector<Map*> loaded;
    for (Map* map : (*group)->maps) {
        if (IsMapLoaded(*map)) loaded.push_back(map);
    }
    return loaded;
}

std::vector<EntityComponent*> GameManager::FindAndConvertAutoInitECs() {
    std::vector<EntityComponent*> converted;
    for (AutoInitializeEntityComponent* marker : World::Get().FindBehaviours<AutoInitializeEntityComponent>()) {
        EntityComponent* entityComponent = marker->Object().GetBehaviour<EntityComponent>();
        // An owner means that the entity has already been converted. Skipping it makes each call
        // return only new entities, so those of the base scene are not announced again with a map.
        if (!entityComponent || entityComponent->owner) continue;
        entityComponent->ToEntity();
        converted.push_back(entityComponent);
    }
    return converted;
}

std::unique_ptr<MasterSystem> GameManager::SetupMasterSystem() {
    return std::make_unique<MasterSystem>(CreateGameSystems(inputBroadcasterComponent.Get()));
}

void GameManager::SetupGameEvent(GameEvent& gameEvent) {
    gameEvent.OnReloadGame.Add(this, &GameManager::Reload);
    gameEvent.OnLoadMapAdditive.Add(this, &GameManager::LoadMapAdditive);
    gameEvent.OnSetCurrentMapGroupID.Add(this, &GameManager::SetCurrentMapGroupID);
    gameEvent.GetLoadedMaps.Provide(this, &GameManager::GetLoadedMaps);
    gameEvent.GetFirstMap.Provide(this, &GameManager::GetFirstMap);
    gameEvent.GetCurrentMapGroupID.Provide([this] { return gameData->saveData.currentMapGroupID; });
    gameEvent.OnDeleteMapGroupData.Add(this, &GameManager::DeleteMapGroupData);
}

void GameManager::RegisterOnSpawnedEntity(GameEvent& gameEvent, const std::vector<EntityComponent*>& entityComponents) {
    for (EntityComponent* entityComponent : entityComponents) gameEvent.OnSpawnedEntity(*entityComponent->owner);
}

void GameManager::LoadMapAdditive(Map* map) {
    // A map that is already loaded is left alone, so its scene is not added twice.
    if (!map || IsMapLoaded(*map)) return;
    World::Get().LoadSceneAdditive(map->sceneName);
    StartRoutine(AnnounceMapEntities(map->sceneName));
}

// Objects made while the map's entities are announced belong to the map, so its scene is active meanwhile.
Routine GameManager::AnnounceMapEntities(std::string sceneName) {
    // The name is passed by value because the routine outlives the call that started it. By the
    // next frame the scene may be gone again, hence the test below.
    co_await NextFrame{};
    World& world = World::Get();
    Scene* mapScene = world.FindScene(sceneName);
    if (!mapScene || !masterSystem) co_return;
    // Held as a Ref and tested before it is restored, since the scene may go away during the
    // announcements; the manager's own scene then takes its place.
    const Ref<Scene> previous = &world.ActiveScene();
    world.SetActiveScene(*mapScene);
    const std::vector<EntityComponent*> announced = FindAndConvertAutoInitECs();
    RegisterOnSpawnedEntity(*masterSystem->gameEvent, announced);
    // Comes after the announcements because systems attach their trigger handlers when an entity
    // spawns, as UpgradeCheckerSystem does. Replayed earlier, the enters would find those handlers
    // missing.
    ReplayTriggerEnters(announced);
    world.SetActiveScene(previous ? *previous : *Object().GetScene());
}

// An entity may hold another's objects: each trigger is told once.
void GameManager::ReplayTriggerEnters(const std::vector<EntityComponent*>& announced) {
    // The triggers are collected before any is replayed, as a handler may switch off the object of
    // its trigger, which would otherwise happen in the middle of the walk.
    std::vector<Engine::Collider*> triggers;
    for (EntityComponent* entityComponent : announced) {
        entityComponent->Object().ForEachBehaviour<ColliderTriggerProxy>([&](ColliderTriggerProxy& trigger) {
            Engine::Collider* collider = trigger.Collider();
            if (collider && std::ranges::find(triggers, collider) == triggers.end()) triggers.push_back(collider);
        });
    }
    for (Engine::Collider* trigger : triggers) trigger->ReplayTriggerEnters();
}

void GameManager::SaveGameData() {
    if (!masterSystem) return;
    // Any save restarts the countdown, so the next automatic one comes a full interval later.
    autoSaveCooldown = AUTO_SAVE_EVERY;
    // The systems must write first; the copy to the Singleton below takes whatever gameData holds
    // at that moment.
    masterSystem->Save(*gameData);
    Singleton& holder = Singleton::instance();
    holder.saveData.gameSaveData = gameData->saveData;
    holder.Save(false);
}

void GameManager::Reload() {
    // The reloaded scene's manager starts from the Singleton's copy, so progress not saved here
    // would be lost.
    SaveGameData();
    World::Get().LoadScene(Object().GetScene()->name);
}

void GameManager::SetCurrentMapGroupID(const std::string& mapGroupID) {
    gameData->saveData.SetCurrentMapGroupID(mapGroupID);
}

void GameManager::DeleteMapGroupData(const std::string& mapGroupID) {
    gameData->saveData.DeleteMapGroup(mapGroupID);
}

std::vector<EntityComponent*> GameManager::GetEntityComponentsFromChildren(const Transform& parent) {
    std::vector<EntityComponent*> found;
    // Looks at direct children only; entities deeper in the hierarchy are not found.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto* entityComponent = parent.Child(i).Object().GetBehaviour<EntityComponent>())
            found.push_back(entityComponent);
    }
    return found;
}

std::vector<EntityComponent*> GameManager::GetEntityComponents(const std::vector<Transform*>& transforms) {
    std::vector<EntityComponent*> found;
    for (Transform* transform : transforms) {
        if (!transform) break;
        // Each transform gives its own entity first and then those of its children. A child that
        // is also listed itself appears twice: P with child A, listed as P and A, gives P, A, A.
        if (auto* own = transform->Object().GetBehaviour<EntityComponent>()) found.push_back(own);
        for (EntityComponent* child : GetEntityComponentsFromChildren(*transform)) found.push_back(child);
    }
    return found;
}

}  // namespace Kelvane
