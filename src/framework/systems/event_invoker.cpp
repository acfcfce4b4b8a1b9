/*
 * Runs the timers and per-frame routines that arrive through the bus. Registering appends an event
 * to the list and adds a callback to it that takes it off again, so an event that fires or
 * finishes unregisters itself during its own evaluation. The frame's walk goes over a copy of the
 * list, whose shared pointers keep an event alive while its callbacks run.
 */
#include "framework/systems/event_invoker.h"

#include <algorithm>

namespace Zentho {

DelayedEvent::DelayedEvent(float delaySeconds, Action onInvoke)
    : durationUntilInvoke(delaySeconds), delay(delaySeconds) {
    OnInvoke.Add(std::move(onInvoke));
}

void DelayedEvent::Evaluate(float deltaTime) {
    if (isInvoked) return;
    durationUntilInvoke -= deltaTime;
    // With a delay of 0.5 and frames of 0.25, the second frame leaves exactly 0 and returns; the
    // third fires.
    if (durationUntilInvoke >= 0) return;
    // Set before the callbacks run, so that evaluating the event again from inside one of them
    // does nothing.
    isInvoked = true;
    OnInvoke();
}

UpdateEvent::UpdateEvent(std::function<void(float)> onInvoke, std::function<bool()> getIsInvoking, Action onFinished)
    : GetIsInvoking(std::move(getIsInvoking)) {
    OnInvoke.Add(std::move(onInvoke));
    OnFinished.Add(std::move(onFinished));
}

void UpdateEvent::Evaluate(float deltaTime) {
    if (isFinished) return;
    isInvoking = GetIsInvoking && GetIsInvoking();
    if (isInvoking) {
        OnInvoke(deltaTime);
        return;
    }
    isFinished = true;
    OnFinished();
}

void EventInvokerSystem::SetupEvents() {
    gameEvent->OnDelayInvoke.Add(this, &EventInvokerSystem::RegisterDelayEvent);
    gameEvent->OnUpdateInvoke.Add(this, &EventInvokerSystem::RegisterUpdateEvent);
    gameEvent->OnRemoveInvoke.Add(this, &EventInvokerSystem::RemoveEvent);
}

void EventInvokerSystem::OnUpdate(float deltaTime) {
    // Callbacks register and cancel events while this walks, so it walks a copy and asks the list before each step.
    walked = events;
    for (auto event = walked.rbegin(); event != walked.rend(); ++event) {
        if (std::ranges::find(events, *event) != events.end()) (*event)->Evaluate(deltaTime);
    }
    // Gives up the copy's ownership, so a removed event does not live on until the next frame.
    walked.clear();
}

void EventInvokerSystem::RegisterDelayEvent(const std::shared_ptr<DelayedEvent>& event) {
    events.push_back(event);
    // Captures the plain pointer: a shared one, held by the event's own callback, would be a cycle
    // that keeps the event alive.
    event->OnInvoke.Add([this, registered = event.get()] { Remove(registered); });
}

void EventInvokerSystem::RegisterUpdateEvent(const std::shared_ptr<UpdateEvent>& event) {
    events.push_back(event);
    event->OnFinished.Add([this, registered = event.get()] { Remove(registered); });
}

void EventInvokerSystem::RemoveEvent(const std::shared_ptr<IEvent>& event) {
    Remove(event.get());
}

void EventInvokerSystem::Remove(const IEvent* event) {
    const auto found = std::ranges::find(events, event, &std::shared_ptr<IEvent>::get);
    if (found != events.end()) events.erase(found);
}

}  // namespace Zentho
