// Carry the named events of an animator's clips to code that is not on the animated object.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_hooks.h"
#include "engine/vocabulary.h"

namespace Kelvane {

/// Turns the named events of the animator beside it into a callback list that systems subscribe to. Disabling its
/// object empties the list, so a subscriber subscribes again after each enable.
class AnimationEventBroadcaster final : public Behaviour, public AnimationEventReceiver {
public:
    /// The target of the animator's events: calls every subscriber with the name.
    void TriggerEvent(const std::string& eventName);
    void ClearEvents();

    void OnAnimationEvent(const std::string& eventName) override { TriggerEvent(eventName); }

    void OnDisable() override;

    Callbacks<const std::string&> OnEvent;
};

/// One handler on one broadcaster at a time: listening again moves the handler to the new broadcaster (or to none),
/// so a set-up that runs after every skin change leaves one handler in all.
class AnimationEventListener {
public:
    void Listen(AnimationEventBroadcaster* broadcaster, Callbacks<const std::string&>::Handler handler);

private:
    Ref<AnimationEventBroadcaster> listened;
    HandlerId handlerId = HandlerId::None;
};

/// Turns the events of the broadcaster beside it into designer-bound calls. It subscribes when its object wakes, and
/// so relays nothing once its object has been disabled.
class AnimationEventRelayer final : public Behaviour {
public:
    struct EventProperties {
        std::string eventName;
        SceneEvent sceneEvent;

        void Describe(Fields& fields);
    };

    /// Runs the calls of the first entry with that name.
    void OnEvent(const std::string& name);

    void Describe(Fields& fields) override;
    void Awake() override;

    std::vector<EventProperties> events;
};

}  // namespace Kelvane
