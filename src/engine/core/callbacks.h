// The one callback list (bus events, component hooks, buttons, scene events) and its answering twin, the query.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// Names one handler of one list, for removing it again. `None` names no handler.
enum class HandlerId : unsigned { None };

/// Handlers run in the order in which they were added. A raise walks the list as it was when the raise began and
/// allocates nothing, so a handler may add, remove or clear handlers, or destroy the list, while it runs.
template <class... Args>
class Callbacks {
public:
    using Handler = std::function<void(Args...)>;

    /// An empty handler is ignored.
    HandlerId Add(Handler handler) {
        if (!handler) return HandlerId::None;
        const HandlerId id{++lastId};
        Writable().push_back({std::move(handler), id});
        return id;
    }

    /// Adds a member function of an object that outlives the list, or removes itself before it goes.
    template <class Owner, class Method>
    HandlerId Add(Owner* owner, Method method) {
        return Add([owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Makes this the only handler.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }

    void Remove(HandlerId id) {
        if (entries) std::erase_if(Writable(), [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { entries.reset(); }
    size_t Count() const { return entries ? entries->size() : 0; }
    explicit operator bool() const { return Count() > 0; }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Entries> walked = entries) {
            for (const Entry& entry : *walked) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        HandlerId id;
    };
    using Entries = std::vector<Entry>;

    /// Leaves the entries that a raise is walking alone, and goes on with a copy.
    Entries& Writable() {
        if (entries.use_count() != 1) entries = std::make_shared<Entries>(entries ? *entries : Entries{});
        return *entries;
    }

    std::shared_ptr<Entries> entries;
    unsigned lastId = 0;
};

/// A list of calls that a designer binds in content.
using SceneEvent = Callbacks<>;

/// A question with one provider. Without one it yields the empty result of its type.
template <class Result, class... Args>
class Query {
public:
    void Provide(std::function<Result(Args...)> function) { provider = std::move(function); }

    template <class Owner, class Method>
    void Provide(Owner* owner, Method method) {
        Provide([owner, method](Args... args) -> Result { return (owner->*method)(args...); });
    }

    void Clear() { provider = nullptr; }
    explicit operator bool() const { return static_cast<bool>(provider); }
    Result operator()(Args... args) const { return provider ? provider(args...) : Result{}; }

private:
    std::function<Result(Args...)> provider;
};

}  // namespace Engine
