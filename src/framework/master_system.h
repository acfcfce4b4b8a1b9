// Owns the systems in their fixed order, the bus and the entity manager, and fans ticks, load, save and start out
// to the systems in array order.
#pragma once

#include <memory>
#include <vector>

#include "framework/game_system.h"

namespace Zentho {

class MasterSystem {
public:
    /// Builds the bus and the entity manager, then wires and sets up each system in order.
    explicit MasterSystem(std::vector<std::unique_ptr<AGameSystem>> systemArray);
    ~MasterSystem();

    std::vector<std::unique_ptr<AGameSystem>> systems;
    std::vector<IPreUpdateSystem*> longPreUpdateSystems;
    std::vector<IUpdateSystem*> updateSystems;
    std::vector<IFixedUpdateSystem*> fixedUpdateSystems;
    std::vector<IPostUpdateSystem*> longUpdateSystems;
    int systemsCount = 0;
    int updateSystemCount = 0;
    int fixedUpdateSystemCount = 0;
    int longPreUpdateNumbers = 0;
    int longUpdateNumbers = 0;
    std::unique_ptr<GameEvent> gameEvent;
    std::unique_ptr<EntityManager> entityManager;

    void Load(GameData& gameData);
    void Save(GameData& gameData);
    void StartGame();
    void OnUpdate(float deltaTime);
    void OnFixedUpdate(float deltaTime);

    /// Converts each and announces its entity.
    void InitializeEntity(const std::vector<EntityComponent*>& entityComponents);
    /// Appends at run time: no references, no set-up, and a per-frame system is not also ticked per step.
    void AddSystem(std::unique_ptr<AGameSystem> system);
    void RemoveSystem(AGameSystem& system);
    /// Every system's `OnDestroy`, then the entity manager's; drops the bus.
    void Destructor();
};

}  // namespace Zentho
