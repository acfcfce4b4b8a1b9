// Forward the trigger and collision callbacks of a collider's object to whichever system owns the entity.
#pragma once

#include "engine/physics/physics.h"
#include "engine/vocabulary.h"

namespace Kelvane {

/// Raises its events when a collider comes into, or leaves, the trigger on its object. A system that sets up a
/// spawned entity clears the events before it subscribes, so that a pooled object carries no handler of its last use.
class ColliderTriggerProxy final : public Behaviour {
public:
    Callbacks<Engine::Collider&> OnTriggerEnterEvent;
    Callbacks<Engine::Collider&> OnTriggerExitEvent;

    /// The collider on its object, taken when the object wakes.
    Engine::Collider* Collider() const { return col; }
    void ClearEvents();

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Ref<Engine::Collider> col;
};

/// Switches the collider of a trigger on or off, if there is one. A trigger that is off notices no visitor and
/// reports no exit for one already inside.
void EnableTrigger(ColliderTriggerProxy* trigger, bool enabled);

/// The same for collisions, which the object of a static collider hears, or the object of the collider's body.
class ColliderCollisionProxy final : public Behaviour {
public:
    Callbacks<const Collision&> OnCollisionEnterEvent;
    Callbacks<const Collision&> OnCollisionExitEvent;

    Engine::Collider* Collider() const { return col; }
    void ClearEvents();

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    Ref<Engine::Collider> col;
};

}  // namespace Kelvane
