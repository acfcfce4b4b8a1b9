/*
 * Owns the game systems, the event bus and the entity manager, and drives the systems from
 * start-up to teardown. The constructor wires each system to the shared bus and sorts it, by the
 * interfaces it implements, into tick lists of non-owning pointers. The two tick methods walk
 * those lists, while loading, saving and starting walk the owning vector in its order. Whatever
 * destroys a system must also take it off the tick lists.
 */
#include "framework/master_system.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Zentho {
namespace {

/// A pre- or post-update system that has not finished after this many steps in one frame is left for the frame, so
/// that a fault in it slows the game instead of freezing it.
constexpr int MAX_LONG_UPDATE_STEPS = 10000;

// Tests before each step, so a system that is finished right after `start` takes no steps. At most
// 10000 steps run: if the test then fails once more, `steps` becomes 10001 and the function warns
// and returns.
template <class Start, class Step, class IsFinished>
void RunUntilFinished(Start&& start, Step&& step, IsFinished&& isFinished) {
    start();
    int steps = 0;
    while (!isFinished()) {
        if (++steps > MAX_LONG_UPDATE_STEPS) {
            Log::Warning("a pre- or post-update system did not finish within {} steps; the frame goes on",
                         MAX_LONG_UPDATE_STEPS);
            return;
        }
        step();
    }
}

// The interfaces do not derive from `AGameSystem`, so the cast is resolved at run time and gives
// null for one the system lacks. A system with several interfaces can join several lists.
template <class Interface>
void AppendIf(AGameSystem& system, std::vector<Interface*>& list) {
    if (auto* ticked = dynamic_cast<Interface*>(&system)) list.push_back(ticked);
}

template <class Interface>
void EraseIf(AGameSystem& system, std::vector<Interface*>& list) {
    if (auto* ticked = dynamic_cast<Interface*>(&system)) std::erase(list, ticked);
}

}  // namespace

// `gameEvent` must be declared before `entityManager` in the class: members initialise in
// declaration order, and the manager is built from the dereferenced bus.
MasterSystem::MasterSystem(std::vector<std::unique_ptr<AGameSystem>> systemArray)
    : gameEvent(std::make_unique<GameEvent>()), entityManager(std::make_unique<EntityManager>(*gameEvent)) {
    systems = std::move(systemArray);
    systemsCount = static_cast<int>(systems.size());
    for (const auto& system : systems) {
        // These pointers are set before `SetupEvents`, because subscribing there through
        // `OnSpawned` dereferences `gameEvent`.
        system->masterSystem = this;
        system->gameEvent = gameEvent.get();
        system->entityManager = entityManager.get();
        AppendIf(*system, updateSystems);
        AppendIf(*system, fixedUpdateSystems);
        AppendIf(*system, longPreUpdateSystems);
        AppendIf(*system, longUpdateSystems);
        system->SetupEvents();
    }
    updateSystemCount = static_cast<int>(updateSystems.size());
    fixedUpdateSystemCount = static_cast<int>(fixedUpdateSystems.size());
    longPreUpdateNumbers = static_cast<int>(longPreUpdateSystems.size());
    longUpdateNumbers = static_cast<int>(longUpdateSystems.size());
}

MasterSystem::~MasterSystem() = default;

void MasterSystem::Load(GameData& gameData) {
    for (const auto& system : systems) system->Load(gameData);
}

void MasterSystem::Save(GameData& gameData) {
    for (const auto& system : systems) system->Save(gameData);
}

void MasterSystem::StartGame() {
    for (const auto& system : systems) system->StartGame();
}

void MasterSystem::OnUpdate(float deltaTime) {
    // Each system runs to its end or to the step limit before the next one starts, and every step
    // gets the same `deltaTime`.
    for (IPreUpdateSystem* system : longPreUpdateSystems) {
        RunUntilFinished([system] { system->StartPreUpdate(); },
                         [system, deltaTime] { system->OnPreUpdate(deltaTime); },
                         [system] { return system->IsFinishedPreUpdate(); });
    }
    // By index: a system may add or remove systems while it ticks.
    for (size_t i = 0; i < updateSystems.size(); ++i) updateSystems[i]->OnUpdate(deltaTime);
    for (IPostUpdateSystem* system : longUpdateSystems) {
        RunUntilFinished([system] { system->StarPostUpdate(); },
                         [system, deltaTime] { system->OnPostUpdate(deltaTime); },
                         [system] { return system->IsFinishedPostUpdate(); });
    }
}

void MasterSystem::OnFixedUpdate(float deltaTime) {
    for (size_t i = 0; i < fixedUpdateSystems.size(); ++i) fixedUpdateSystems[i]->OnFixedUpdate(deltaTime);
}

void MasterSystem::InitializeEntity(const std::vector<EntityComponent*>& entityComponents) {
    for (EntityComponent* entityComponent : entityComponents) gameEvent->OnSpawnedEntity(entityComponent->ToEntity());
}

void MasterSystem::AddSystem(std::unique_ptr<AGameSystem> system) {
    if (auto* ticked = dynamic_cast<IUpdateSystem*>(system.get())) {
        updateSystems.push_back(ticked);
    } else {
        AppendIf(*system, fixedUpdateSystems);
    }
    systems.push_back(std::move(system));
    systemsCount = static_cast<int>(systems.size());
    updateSystemCount = static_cast<int>(updateSystems.size());
    fixedUpdateSystemCount = static_cast<int>(fixedUpdateSystems.size());
}

void MasterSystem::RemoveSystem(AGameSystem& system) {
    // The system is destroyed here, so it leaves every list that points at it.
    EraseIf(system, updateSystems);
    EraseIf(system, fixedUpdateSystems);
    EraseIf(system, longPreUpdateSystems);
    EraseIf(system, longUpdateSystems);
    longPreUpdateNumbers = static_cast<int>(longPreUpdateSystems.size());
    longUpdateNumbers = static_cast<int>(longUpdateSystems.size());
    updateSystemCount = static_cast<int>(updateSystems.size());
    fixedUpdateSystemCount = static_cast<int>(fixedUpdateSystems.size());
    // Must follow the `EraseIf` calls: it frees the object behind `system`, which their casts
    // still need to inspect.
    std::erase_if(systems, [&system](const auto& held) { return held.get() == &system; });
    systemsCount = static_cast<int>(systems.size());
}

void MasterSystem::Destructor() {
    // Every `OnDestroy` runs while all the systems, the bus and the entity manager still exist;
    // only then are the systems freed.
    for (const auto& system : systems) system->OnDestroy();
    systems.clear();
    updateSystems.clear();
    fixedUpdateSystems.clear();
    longPreUpdateSystems.clear();
    longUpdateSystems.clear();
    systemsCount = updateSystemCount = fixedUpdateSystemCount = longPreUpdateNumbers = longUpdateNumbers = 0;
    entityManager->OnDestroy();
    // The bus goes after the entity manager that was built on it. `InitializeEntity` must not be
    // called from here on.
    gameEvent.reset();
}

}  // namespace Zentho
