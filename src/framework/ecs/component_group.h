// Component groups: the selection, for one system family, of the entities that carry a given component type. A
// chunk holds one slot per member; slots are never deleted, only freed and reused last-freed-first, so a member's
// index stays put while others come and go.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/ecs/entity.h"

namespace Zentho {

template <>
class ComponentGroup<> {
public:
    virtual ~ComponentGroup() = default;

    /// The member of this slot; stale while the slot is free.
    Entity* entity = nullptr;
    bool isActivated = true;

    virtual const ComponentBits& GetTargetBits() const = 0;
    virtual void Init(Entity& member) = 0;
    virtual std::unique_ptr<ComponentGroup<>> CreateInstance(Entity& member) const = 0;

    std::unique_ptr<ComponentGroup<>> CloneModel(Entity& member) const {
        auto instance = CreateInstance(member);
        instance->Init(member);
        return instance;
    }
};

namespace Detail {

/// Where the groups of one type live: side by side in blocks, so that walking a chunk reads memory in order. Freed
/// places are handed out again first. Only the main thread makes and frees groups.
template <class T>
class GroupSlab {
public:
    static void* Take() {
        GroupSlab& slab = Get();
        if (slab.freed.empty()) slab.Grow();
        void* place = slab.freed.back();
        slab.freed.pop_back();
        return place;
    }
    static void Give(void* place) { Get().freed.push_back(place); }

private:
    static constexpr size_t BLOCK = 256;
    struct alignas(T) Place {
        std::byte bytes[sizeof(T)];
    };

    static GroupSlab& Get() {
        static GroupSlab slab;
        return slab;
    }
    void Grow() {
        auto& block = blocks.emplace_back(std::make_unique<Place[]>(BLOCK));
        for (size_t i = BLOCK; i-- > 0;) freed.push_back(&block[i]);
    }

    std::vector<std::unique_ptr<Place[]>> blocks;
    std::vector<void*> freed;
};
/// Stands in for a component type that a group leaves out, and takes no room: a group of one type stays small, so
/// that more of them share a cache line. Each place has its own type, which lets them all share one address.
template <int PLACE>
struct Absent {
    Absent() = default;
    Absent(std::nullptr_t) {}
};

template <class T, int PLACE>
using GroupData = std::conditional_t<std::is_void_v<T>, Absent<PLACE>, T*>;

template <class T, int PLACE>
GroupData<T, PLACE> TakeData(const Entity& member) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return member.GetComponent<T>();
    }
}
}  // namespace Detail

/// Membership is decided by `T1` alone; `data2` to `data8` stay null where the member lacks that type.
///
///     class HealthComponentGroup final : public ComponentGroup<HealthComponentGroup, HealthComponent> {};
template <class Self, class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
class ComponentGroup : public ComponentGroup<> {
public:
    Detail::GroupData<T1, 1> data1 = nullptr;
    [[no_unique_address]] Detail::GroupData<T2, 2> data2 = nullptr;
    [[no_unique_address]] Detail::GroupData<T3, 3> data3 = nullptr;
    [[no_unique_address]] Detail::GroupData<T4, 4> data4 = nullptr;
    [[no_unique_address]] Detail::GroupData<T5, 5> data5 = nullptr;
    [[no_unique_address]] Detail::GroupData<T6, 6> data6 = nullptr;
    [[no_unique_address]] Detail::GroupData<T7, 7> data7 = nullptr;
    [[no_unique_address]] Detail::GroupData<T8, 8> data8 = nullptr;

    const ComponentBits& GetTargetBits() const override { return ECSDefinition::GetComponentBit<T1>(); }

    void Init(Entity& member) override {
        data1 = Detail::TakeData<T1, 1>(member);
        data2 = Detail::TakeData<T2, 2>(member);
        data3 = Detail::TakeData<T3, 3>(member);
        data4 = Detail::TakeData<T4, 4>(member);
        data5 = Detail::TakeData<T5, 5>(member);
        data6 = Detail::TakeData<T6, 6>(member);
        data7 = Detail::TakeData<T7, 7>(member);
        data8 = Detail::TakeData<T8, 8>(member);
    }

    std::unique_ptr<ComponentGroup<>> CreateInstance(Entity&) const override { return std::make_unique<Self>(); }

    static void* operator new(size_t size) {
        return size == sizeof(Self) ? Detail::GroupSlab<Self>::Take() : ::operator new(size);
    }
    static void operator delete(void* place, size_t size) {
        size == sizeof(Self) ? Detail::GroupSlab<Self>::Give(place) : ::operator delete(place);
    }
};

/// The slots of one group type.
class ComponentChunk {
public:
    ComponentChunk(std::unique_ptr<ComponentGroup<>> prototype, int slot);

    int groupSlotID;
    /// Taken once from the prototype.
    ComponentBits bits;
    std::unique_ptr<ComponentGroup<>> model;
    std::vector<std::unique_ptr<ComponentGroup<>>> groups;
    /// Free slots, used as a stack.
    std::vector<int> bannedIndex;

    /// An entity occupies at most one slot of a chunk; adding or removing twice is harmless.
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity);
    bool IsTarget(const Entity& entity) const { return entity.HasComponents(bits); }
    int GetEntityNumbers() const { return static_cast<int>(groups.size() - bannedIndex.size()); }

    /// Reads the slot count once: members that join during the walk wait for the next one.
    template <class T, class Visit>
    void Iterate(Visit&& visit) {
        for (size_t i = 0, count = groups.size(); i < count; ++i) {
            if (groups[i]->isActivated) visit(static_cast<T&>(*groups[i]));
        }
    }

    /// Reads the slot count before every step: members that join during the walk are visited in it.
    template <class T, class Visit>
    void Iterate(Visit&& visit, float deltaTime) {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i]->isActivated) visit(static_cast<T&>(*groups[i]), deltaTime);
        }
    }

    /// Stops at the first member for which the predicate is false.
    template <class T, class Predicate>
    void IterateIf(Predicate&& predicate) {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i]->isActivated && !predicate(static_cast<T&>(*groups[i]))) return;
        }
    }

    /// Inclusive of the distance itself, in slot order.
    std::vector<Entity*> GetEntityCloseToPoint(const Vec3& position, float distance) const;
    /// On a tie the lower slot wins; null without members.
    Entity* GetClosestEntityToPoint(const Vec3& position) const;
    Entity* GetFirstEntity() const;
    void OnDestroy() { groups.clear(); }
};

}  // namespace Zentho
