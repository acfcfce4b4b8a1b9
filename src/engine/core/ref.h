// Weak references: whatever keeps a scene object, behaviour, entity or component past the present call keeps a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace Engine {
namespace Detail {

/// Shared by a target and its references, and freed by the last of them. Main thread only.
struct Life {
    int holders = 1;
    bool isAlive = true;
};

// Out of line: it keeps every Ref's destructor small.
void Release(Life* life);

}  // namespace Detail

/// Base of everything that a `Ref` can point at. A copy is a new target; references stay with the original.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an assignment copies nothing and keeps this target's life.
    Referable& operator=(const Referable&) { return *this; }

protected:
    ~Referable();

private:
    template <class T>
    friend class Ref;

    Detail::Life* Acquire() const;

    mutable Detail::Life* life = nullptr;
};

/// Reads as a plain pointer, and as null once its target is destroyed. `T` may be incomplete where it is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer), life(pointer ? static_cast<const Referable*>(pointer)->Acquire() : nullptr) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    Ref(const Ref& other) : target(other.target), life(other.life) {
        if (life) ++life->holders;
    }
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }
    ~Ref() {
        if (life) Detail::Release(life);
    }

    T* Get() const { return life && life->isAlive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target = nullptr;
    Detail::Life* life = nullptr;
};

}  // namespace Engine
