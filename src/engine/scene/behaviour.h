// Code on a scene object. The engine calls the hooks below; a subclass overrides those it needs.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Collider;
class Fields;
class SceneObject;
class Transform;
struct Collision;

/// Templates hold behaviours that never wake, so constructors, destructors and `Describe` touch nothing outside the
/// behaviour itself: joining the world belongs in `Awake` or `OnEnable`.
class Behaviour : public Referable {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the routine at once up to its first wait. It is dropped when the object is deactivated; on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines() { ++routineEpoch; }

    /// Lists the designer fields.
    virtual void Describe(Fields&) {}
    /// What is wrong with it once all of its designer data has been read, if anything; the content check asks.
    virtual std::string ContentFault() const { return {}; }

    /// Once, when the object first becomes active, with all references resolved; also if the behaviour is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first tick.
    virtual void Start() {}
    // A behaviour that overrides neither tick leaves the tick lists at its first tick, and costs nothing from then on.
    virtual void FixedUpdate() { wantsFixedUpdate = false; }
    virtual void Update() { wantsUpdate = false; }
    virtual void OnDisable() {}
    /// Only after `Awake`.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors was given another parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class BehaviourTicker;
    friend class RoutineRunner;
    friend class SceneObject;

    /// Runs whichever of wake, enable and disable the present flags call for.
    void FollowActivity();

    SceneObject* object = nullptr;
    unsigned routineEpoch = 0;
    bool isEnabled = true;
    bool isAwake = false;
    bool isRunning = false;
    bool hasStarted = false;
    bool wantsUpdate = true;
    bool wantsFixedUpdate = true;
    bool isListed = false;
};

}  // namespace Engine
