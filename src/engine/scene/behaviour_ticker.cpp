/*
 * Keeps two lists of behaviours, those waiting for Start and those to be ticked. Add fills both,
 * RunStarts empties the first, and RunUpdates ends by dropping idle entries from the second. The
 * loops go by index, because a callback can enable further behaviours and so grow the list being
 * walked.
 */
#include "engine/scene/behaviour_ticker.h"

namespace Engine {

void BehaviourTicker::Add(Behaviour& behaviour) {
    if (!behaviour.hasStarted) unstarted.emplace_back(&behaviour);
    const bool wantsTicks = behaviour.wantsUpdate || behaviour.wantsFixedUpdate;
    if (wantsTicks && !std::exchange(behaviour.isListed, true)) ticking.emplace_back(&behaviour);
}

void BehaviourTicker::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i];
        // One that is disabled and enabled again before its start is listed twice; the flag keeps
        // Start to one call.
        if (behaviour && behaviour->isRunning && !std::exchange(behaviour->hasStarted, true)) behaviour->Start();
    }
    unstarted.clear();
}

void BehaviourTicker::RunFixedUpdates() {
    for (size_t i = 0; i < ticking.size(); ++i) {
        Behaviour* behaviour = ticking[i];
        if (behaviour && behaviour->isRunning && behaviour->hasStarted) behaviour->FixedUpdate();
    }
}

void BehaviourTicker::RunUpdates() {
    for (size_t i = 0; i < ticking.size(); ++i) {
        Behaviour* behaviour = ticking[i];
        if (behaviour && behaviour->isRunning && behaviour->hasStarted) behaviour->Update();
    }
    DropIdle();
}

void BehaviourTicker::DropIdle() {
    std::erase_if(ticking, [](const Ref<Behaviour>& behaviour) {
        if (!behaviour) return true;
        // Clearing the mark lets Add list it again when it is next enabled.
        behaviour->isListed = behaviour->isRunning && (behaviour->wantsUpdate || behaviour->wantsFixedUpdate);
        return !behaviour->isListed;
    });
}

}  // namespace Engine
