// The process-wide registry of data-component and component-group types: a dense id for each component type and a
// slot for each group type, fixed for the run and never stored.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/process_wide.h"
#include "framework/ecs/component.h"

namespace Zentho {

/// `ComponentGroup<>` is the base of every group; `ComponentGroup<Self, T1, ...>` selects the entities that carry a
/// `T1` and hands out their `T1` to `T8` as `data1` to `data8`.
template <class Self = void, class T1 = void, class T2 = void, class T3 = void, class T4 = void, class T5 = void,
          class T6 = void, class T7 = void, class T8 = void>
class ComponentGroup;

/// A fixed-length set of component type ids: the components an entity carries, or those a group asks for.
class ComponentBits {
public:
    ComponentBits() = default;
    explicit ComponentBits(int count) : words((count + 63) / 64, 0) {}

    void Set(int id) { words[id / 64] |= std::uint64_t{1} << (id % 64); }
    bool Has(int id) const { return (words[id / 64] >> (id % 64) & 1) != 0; }
    /// Whether every id of `target` is here too.
    bool Contains(const ComponentBits& target) const;
    ComponentBits& operator|=(const ComponentBits& other);
    bool operator==(const ComponentBits&) const = default;

private:
    std::vector<std::uint64_t> words;
};

/// Types are added from explicit lists when the program registers its types; `Init` then numbers them, once.
class ECSDefinition {
public:
    static ECSDefinition& Get() { return ProcessWide<ECSDefinition>(); }
    ~ECSDefinition();

    /// A data component that designer data names `name`, as an entry of an entity's component list.
    template <class T>
    void AddComponent(const char* name) {
        components.push_back({name, typeid(T), &Create<T>, &IdOf<T>::value});
    }

    /// A concrete component-group type.
    template <class Group>
    void AddGroup() {
        groups.push_back({typeid(Group), &CreateGroup<Group>, &SlotOf<Group>::value});
    }

    /// Numbers the types in the order in which they were added. Only the first call does anything.
    static void Init();

    template <class T>
    static int GetComponentId() {
        return IdOf<T>::value;
    }
    template <class T>
    static const ComponentBits& GetComponentBit() {
        return Get().componentBits[IdOf<T>::value];
    }
    template <class Group>
    static int GetComponentGroupIDSlot() {
        return SlotOf<Group>::value;
    }

    /// The same, by the exact type, as a component or group knows it at run time; -1 for a type not registered.
    static int GetComponentId(std::type_index type);
    /// The type must be registered.
    static const ComponentBits& GetComponentBit(std::type_index type);
    static int GetComponentGroupIDSlot(std::type_index type);

    /// A new component of the type that designer data names; null for an unknown name.
    std::unique_ptr<IComponent> CreateComponent(std::string_view name) const;
    std::vector<std::string> ComponentNames() const;
    /// A prototype of each group type, in slot order, for the entity manager's chunks.
    std::vector<std::unique_ptr<ComponentGroup<>>> CreateGroupPrototypes() const;

    int ComponentCount = 0;
    int ComponentGroupCount = 0;
    bool initialized = false;

private:
    template <class T>
    struct IdOf {
        static inline int value = -1;
    };
    template <class Group>
    struct SlotOf {
        static inline int value = -1;
    };

    struct ComponentType {
        std::string name;
        std::type_index type;
        std::unique_ptr<IComponent> (*create)();
        int* id;
    };
    struct GroupType {
        std::type_index type;
        std::unique_ptr<ComponentGroup<>> (*create)();
        int* slot;
    };

    template <class T>
    static std::unique_ptr<IComponent> Create() {
        return std::make_unique<T>();
    }
    template <class Group>
    static std::unique_ptr<ComponentGroup<>> CreateGroup() {
        return std::make_unique<Group>();
    }

    std::vector<ComponentType> components;
    std::vector<GroupType> groups;
    std::vector<ComponentBits> componentBits;
};

}  // namespace Zentho
