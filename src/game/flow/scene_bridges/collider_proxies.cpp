/*
 * Both proxies pass the physics callbacks of their object on to callback lists that other systems
 * fill, and keep the object's collider from the moment it wakes.
 */
#include "game/flow/scene_bridges/collider_proxies.h"

#include "engine/physics/collider.h"

namespace Kelvane {

void ColliderTriggerProxy::ClearEvents() {
    OnTriggerEnterEvent.Clear();
    OnTriggerExitEvent.Clear();
}

void ColliderTriggerProxy::Awake() {
    col = Object().GetBehaviour<Engine::Collider>();
}

void ColliderTriggerProxy::OnTriggerEnter(Engine::Collider& other) {
    OnTriggerEnterEvent(other);
}

void ColliderTriggerProxy::OnTriggerExit(Engine::Collider& other) {
    OnTriggerExitEvent(other);
}

void EnableTrigger(ColliderTriggerProxy* trigger, bool enabled) {
    // Before the proxy has woken, or on an object without a collider, Collider() is null and the
    // call does nothing.
    if (trigger && trigger->Collider()) trigger->Collider()->SetEnabled(enabled);
}

// Empties both lists at once, for every subscriber, so a system that clears has to do so before it
// adds its own handlers.
void ColliderCollisionProxy::ClearEvents() {
    OnCollisionEnterEvent.Clear();
    OnCollisionExitEvent.Clear();
}

void ColliderCollisionProxy::Awake() {
    col = Object().GetBehaviour<Engine::Collider>();
}

void ColliderCollisionProxy::OnCollisionEnter(const Collision& collision) {
    OnCollisionEnterEvent(collision);
}

void ColliderCollisionProxy::OnCollisionExit(const Collision& collision) {
    OnCollisionExitEvent(collision);
}

}  // namespace Kelvane
