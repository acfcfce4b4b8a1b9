// The base of every game system, and the interfaces through which the master system ticks it.
#pragma once

#include "framework/ecs/entity_component_proxy_utility.h"
#include "framework/ecs/entity_manager.h"
#include "framework/game_event.h"

namespace Zentho {

class GameData;
class MasterSystem;

/// A plain object that reacts to bus events and reads or writes the components of the entities its groups select.
/// Systems never call each other.
class AGameSystem {
public:
    virtual ~AGameSystem() = default;

    // Set by the master system before `SetupEvents`.
    MasterSystem* masterSystem = nullptr;
    GameEvent* gameEvent = nullptr;
    EntityManager* entityManager = nullptr;

    /// Once, while the master system is built: subscribe to the bus and provide queries. Touch nothing else here.
    virtual void SetupEvents() {}
    /// Once at start-up, before any entity is announced: take the system's records from the save.
    virtual void Load(GameData&) {}
    /// At every save: write the system's state back.
    virtual void Save(GameData&) {}
    /// Once at start-up, after the base scene's entities are announced.
    virtual void StartGame() {}
    virtual void OnDestroy() {}

protected:
    /// Runs the handler for every announced entity that carries a `T`.
    template <class T>
    void OnSpawned(std::function<void(T&)> handler) {
        gameEvent->OnSpawnedEntity.Add([handler = std::move(handler)](Entity& entity) {
            if (T* component = entity.GetComponent<T>()) handler(*component);
        });
    }

    /// Holds the first announced `T` and runs the handler on it; later ones are ignored.
    template <class T>
    void KeepFirst(Ref<T>& held, std::function<void(T&)> handler = {}) {
        OnSpawned<T>([&held, handler = std::move(handler)](T& component) {
            if (held) return;
            held = &component;
            if (handler) handler(component);
        });
    }

    /// Takes an instance of the template from the pool, places it at a world pose under the parent (none: the
    /// scene root) and announces it. Null, and nothing announced, if the pool yields none.
    Entity* SpawnFromPool(const Template<EntityComponent>& entityTemplate, const Vec3& position,
                          const Quat& rotation = NO_ROTATION, Transform* parent = nullptr);
};

class IUpdateSystem {
public:
    virtual ~IUpdateSystem() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

class IFixedUpdateSystem {
public:
    virtual ~IFixedUpdateSystem() = default;
    virtual void OnFixedUpdate(float deltaTime) = 0;
};

/// Ticked every frame before the per-frame systems, until it reports finished.
class IPreUpdateSystem {
public:
    virtual ~IPreUpdateSystem() = default;
    virtual void StartPreUpdate() = 0;
    virtual void OnPreUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPreUpdate() = 0;
};

/// Ticked every frame after the per-frame systems, until it reports finished.
class IPostUpdateSystem {
public:
    virtual ~IPostUpdateSystem() = default;
    virtual void StarPostUpdate() = 0;
    virtual void OnPostUpdate(float deltaTime) = 0;
    virtual bool IsFinishedPostUpdate() = 0;
};

/// The master system keeps no tick list for it: it is never called.
class ILateUpdateSystem {
public:
    virtual ~ILateUpdateSystem() = default;
    virtual void OnLateUpdate(float deltaTime) = 0;
};

}  // namespace Zentho
