// One-shot timers and per-frame routines that systems register through the bus, run by the event invoker.
//
//     gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(0.5f, [this] { Close(); }));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/game_system.h"

namespace Zentho {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual void Evaluate(float deltaTime) = 0;
};

/// Fires once, at the first evaluation at which its delay has run out.
class DelayedEvent final : public IEvent {
public:
    DelayedEvent(float delaySeconds, Action onInvoke);

    Callbacks<> OnInvoke;
    float durationUntilInvoke;
    bool isInvoked = false;

    float Delay() const { return delay; }
    /// Starts the wait again; a fired event stays fired.
    void ResetDuration() { durationUntilInvoke = delay; }
    void Evaluate(float deltaTime) override;

private:
    float delay;
};

/// Steps every frame while its condition holds, then finishes once.
class UpdateEvent final : public IEvent {
public:
    UpdateEvent(std::function<void(float)> onInvoke, std::function<bool()> getIsInvoking, Action onFinished = {});

    Callbacks<float> OnInvoke;
    /// Tested before every step; none counts as false.
    std::function<bool()> GetIsInvoking;
    Callbacks<> OnFinished;
    bool isFinished = false;
    bool isInvoking = true;

    void Evaluate(float deltaTime) override;
};

class EventInvokerSystem final : public AGameSystem, public IUpdateSystem {
public:
    using IEvent = Zentho::IEvent;
    using DelayedEvent = Zentho::DelayedEvent;
    using UpdateEvent = Zentho::UpdateEvent;

    /// In order of registration.
    std::vector<std::shared_ptr<IEvent>> events;

    void SetupEvents() override;
    /// Evaluates, last registered first, every event that was registered when the walk began and is still
    /// registered when the walk reaches it: each at most once, and none after it was cancelled.
    void OnUpdate(float deltaTime) override;

    void RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& event);
    void RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& event);
    /// Without calling its callbacks; an event that is not registered is ignored.
    void RemoveEvent(const std::shared_ptr<IEvent>& event);

private:
    void Remove(const IEvent* event);

    /// The events as the present walk began; kept to spare an allocation a frame.
    std::vector<std::shared_ptr<IEvent>> walked;
};

}  // namespace Zentho
