// The small animations of interface panels (show, beat, idle, hide, hidden, complete) as state objects. The panel's
// component holds a `PanelAnimation`; its system steps it every frame. Starting a state replaces the running one,
// also from inside that state's own step, and a timed state runs its done action once when its time is up.
//
//     struct ShowState final : TimedPanelState {
//         ShowState(PanelComponent& panel, Action onDone) : TimedPanelState(0.3f, std::move(onDone)), panel(panel) {}
//         void Apply(float progress) override { panel.root->SetLocalScale(progress); }
//         PanelComponent& panel;
//     };
//     panel.animation.Start<ShowState>(panel, [&panel] { panel.animation.Start<IdleState>(panel); });
#pragma once

#include <algorithm>

#include "engine/core/callbacks.h"
#include "engine/core/state_holder.h"

namespace Zentho {

class PanelState {
public:
    virtual ~PanelState() = default;
    /// One frame of the state.
    virtual void Update(float deltaTime) = 0;
};

/// Lasts a number of seconds: each step shows the progress so far, and the last one shows 1 and then runs the done
/// action, once, after which the state stands still at its end.
class TimedPanelState : public PanelState {
public:
    explicit TimedPanelState(float durationSeconds, Engine::Action onDone = {})
        : duration(durationSeconds), done(std::move(onDone)) {}

    void Update(float deltaTime) final {
        if (isDone) return;
        elapsed += deltaTime;
        isDone = elapsed >= duration;
        Apply(Progress());
        if (isDone && done) done();
    }

    /// From 0 at the start to 1 at the end; 1 for a state without duration.
    float Progress() const { return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f; }
    bool IsDone() const { return isDone; }

protected:
    /// Shows the state at that progress.
    virtual void Apply(float progress) = 0;

private:
    float duration;
    float elapsed = 0;
    bool isDone = false;
    Engine::Action done;
};

class PanelAnimation : public Engine::StateHolder<PanelState> {
public:
    /// Steps the running state, if there is one.
    void Update(float deltaTime) {
        if (*this) (*this)->Update(deltaTime);
    }
};

}  // namespace Zentho
