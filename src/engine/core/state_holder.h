// Holds the running state of a small animation, which often replaces itself from inside its own update.
#pragma once

#include <memory>

namespace Engine {

template <class State>
class StateHolder {
public:
    /// Replaces the running state, and returns the new one so that the caller can wire it. One that is in the middle
    /// of a call lives until that call returns.
    template <class Next = State, class... Args>
    Next& Start(Args&&... args) {
        auto next = std::make_shared<Next>(std::forward<Args>(args)...);
        Next& started = *next;
        current = std::move(next);
        return started;
    }

    void Clear() { current.reset(); }
    explicit operator bool() const { return current != nullptr; }

    /// Hands out a share of the state, which is what keeps it alive through `holder->Update(...)`.
    std::shared_ptr<State> operator->() const { return current; }

    template <class Kind>
    bool Is() const {
        return dynamic_cast<const Kind*>(current.get()) != nullptr;
    }

private:
    std::shared_ptr<State> current;
};

}  // namespace Engine
