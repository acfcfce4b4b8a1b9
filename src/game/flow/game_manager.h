// The one behaviour of the base scene that owns the running game: it starts the process-wide state, loads the save,
// builds the master system over the game systems, loads the first map and from then on drives every frame and
// physics step. It saves on a timer, on loss of focus and before every reload, and answers the bus about maps.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "framework/master_system.h"

namespace Kelvane {

class InputBroadcasterComponent;
class IntersceneRuntime;
class MapDatabase;

class GameManager final : public Behaviour {
public:
    static constexpr float AUTO_SAVE_EVERY = 10.0f;

    GameManager();
    ~GameManager() override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    GameData* gameData = nullptr;
    /// Its scene is the base scene.
    Map* baseMap = nullptr;
    MapDatabase* mapDatabase = nullptr;
    IntersceneRuntime* intersceneRuntime = nullptr;
    /// Handed to the input broadcaster system; without it the game hears no pointer.
    Ref<InputBroadcasterComponent> inputBroadcasterComponent;
    /// Empty until start.
    std::unique_ptr<MasterSystem> masterSystem;
    float autoSaveCooldown = AUTO_SAVE_EVERY;
    /// Once start-up has finished.
    Callbacks<> OnGameStart;

    void UnloadAllMapsExceptBase();
    void ValidateCurrentMapGroupID();
    Map* GetFirstMap();
    bool TryFindGroupedMap(const std::string& mapGroupID, Map*& map) const;
    bool TryFindAnyMap(const std::string& mapGroupID, Map*& map) const;
    static bool IsMapLoaded(const Map& map);
    std::vector<Map*> GetLoadedMaps();
    static std::vector<EntityComponent*> FindAndConvertAutoInitECs();
    std::unique_ptr<MasterSystem> SetupMasterSystem();
    void SetupGameEvent(GameEvent& gameEvent);
    static void RegisterOnSpawnedEntity(GameEvent& gameEvent, const std::vector<EntityComponent*>& entityComponents);
    void LoadMapAdditive(Map* map);
    void SaveGameData();
    void Reload();
    void SetCurrentMapGroupID(const std::string& mapGroupID);
    void DeleteMapGroupData(const std::string& mapGroupID);
    static std::vector<EntityComponent*> GetEntityComponentsFromChildren(const Transform& parent);
    static std::vector<EntityComponent*> GetEntityComponents(const std::vector<Transform*>& transforms);

private:
    Routine AnnounceMapEntities(std::string sceneName);
    /// The map's triggers sensed what stood in them a step before their entities' systems listened: they are told
    /// of it again.
    static void ReplayTriggerEnters(const std::vector<EntityComponent*>& announced);
};

}  // namespace Kelvane
