// The base of the one-shot invokers: scene behaviours whose one operation, `InvokeGE`, designers bind to a scene
// event (an animation event, a trigger, a button), and which raise a bus event about the entities they name.
#pragma once

#include "engine/vocabulary.h"
#include "framework/ecs/entity.h"
#include "framework/game_event.h"

namespace Kelvane {

class GameManager;

class GEInvoker : public Behaviour {
protected:
    /// The bus of the one game manager of the loaded scenes; null when there is none, or before it has started.
    static GameEvent* FindGameEvent();
    /// The same through a game manager that is found once and kept.
    GameEvent* CachedGameEvent();

    /// The component of a converted entity behaviour; null when it is not converted or lacks one.
    template <class T>
    static T* ConvertedComponent(const Ref<EntityComponent>& entityComponent) {
        return entityComponent && entityComponent->owner ? entityComponent->owner->GetComponent<T>() : nullptr;
    }

    /// Activates the object of an unconverted entity behaviour, converts it and announces it. Announcing last lets
    /// a restored state that switches the object off again, such as a saved death, have the last word.
    static void SpawnUnconverted(GameEvent& gameEvent, EntityComponent& entityComponent);

    Ref<GameManager> gameManager;
};

}  // namespace Kelvane
