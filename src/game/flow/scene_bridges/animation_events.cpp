/*
 * Passes an animator's named events from the broadcaster to its subscribers: code that listens
 * through a listener, and the relayer, which turns a name into a designer-bound call.
 * Subscriptions last until the broadcaster is disabled or cleared.
 */
#include "game/flow/scene_bridges/animation_events.h"

#include "engine/content/fields.h"

namespace Kelvane {

void AnimationEventBroadcaster::TriggerEvent(const std::string& eventName) {
    OnEvent(eventName);
}

void AnimationEventBroadcaster::ClearEvents() {
    OnEvent.Clear();
}

void AnimationEventBroadcaster::OnDisable() {
    ClearEvents();
}

void AnimationEventListener::Listen(AnimationEventBroadcaster* broadcaster,
                                    Callbacks<const std::string&>::Handler handler) {
    // The id is only valid on the broadcaster that issued it, so the old handler is removed before
    // both fields are overwritten.
    if (AnimationEventBroadcaster* old = listened) old->OnEvent.Remove(handlerId);
    listened = broadcaster;
    handlerId = broadcaster ? broadcaster->OnEvent.Add(std::move(handler)) : HandlerId::None;
}

void AnimationEventRelayer::EventProperties::Describe(Fields& fields) {
    fields("eventName", eventName);
    fields("sceneEvent", sceneEvent);
}

void AnimationEventRelayer::OnEvent(const std::string& name) {
    // Names must match exactly. An unknown name is ignored, and of two entries with the same name
    // only the first runs.
    const auto entry = std::ranges::find(events, name, &EventProperties::eventName);
    if (entry != events.end()) entry->sceneEvent();
}

void AnimationEventRelayer::Describe(Fields& fields) {
    fields("events", events);
}

void AnimationEventRelayer::Awake() {
    // Both live on one object, so the broadcaster never calls a relayer that is gone.
    if (auto* broadcaster = Object().GetBehaviour<AnimationEventBroadcaster>()) {
        broadcaster->OnEvent.Add(this, &AnimationEventRelayer::OnEvent);
    }
}

}  // namespace Kelvane
