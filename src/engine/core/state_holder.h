// Holds the running state of a small animation, which often replaces itself from inside its own update.
#pragma once

#include <memory>

namespace Engine {

template <class State>
class StateHolder {
public:
    /// Replaces the running state. One that is in the middle of a call lives until that call returns.
    template <class Next = State, class... Args>
    void Start(Args&&... args) {
        current = std::make_shared<Next>(std::forward<Args>(args)...);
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
