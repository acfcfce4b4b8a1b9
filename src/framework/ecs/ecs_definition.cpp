/*
 * Numbers the registered component and group types and answers lookups by run-time type or
 * authored name. Registration only appends to two lists; Init then turns each list position into
 * an id or slot and writes it through the pointer kept in the entry, so the templated getters read
 * the same number without a search. A type added after Init keeps -1.
 */
#include "framework/ecs/ecs_definition.h"

#include <algorithm>

#include "framework/ecs/component_group.h"

namespace Zentho {

bool ComponentBits::Contains(const ComponentBits& target) const {
    for (size_t i = 0; i < target.words.size(); ++i) {
        // The sets may differ in length, so a word missing here counts as zero. With own bits
        // 0110, a target of 0010 passes, while 1010 leaves bit 3 over and fails.
        const std::uint64_t own = i < words.size() ? words[i] : 0;
        if ((target.words[i] & ~own) != 0) return false;
    }
    return true;
}

ComponentBits& ComponentBits::operator|=(const ComponentBits& other) {
    // Grows first, so that a default-constructed, empty set can take in a longer one.
    if (words.size() < other.words.size()) words.resize(other.words.size(), 0);
    for (size_t i = 0; i < other.words.size(); ++i) words[i] |= other.words[i];
    return *this;
}

ECSDefinition::~ECSDefinition() {
    // The numbers belong to this run; a later registry numbers afresh.
    for (const ComponentType& type : components) *type.id = -1;
    for (const GroupType& type : groups) *type.slot = -1;
}

void ECSDefinition::Init() {
    ECSDefinition& definition = Get();
    if (definition.initialized) return;
    definition.initialized = true;

    definition.ComponentCount = static_cast<int>(definition.components.size());
    for (int id = 0; id < definition.ComponentCount; ++id) {
        *definition.components[id].id = id;
        // Every mask has room for all ids: 70 types give two words, and id 69 sets bit 5 of the
        // second.
        ComponentBits& bit = definition.componentBits.emplace_back(definition.ComponentCount);
        bit.Set(id);
    }
    definition.ComponentGroupCount = static_cast<int>(definition.groups.size());
    for (int slot = 0; slot < definition.ComponentGroupCount; ++slot) *definition.groups[slot].slot = slot;
}

int ECSDefinition::GetComponentId(std::type_index type) {
    const auto& components = Get().components;
    const auto found = std::ranges::find(components, type, &ComponentType::type);
    return found != components.end() ? *found->id : -1;
}

const ComponentBits& ECSDefinition::GetComponentBit(std::type_index type) {
    // An unregistered type gives -1, which becomes a huge unsigned index, so at() throws
    // std::out_of_range.
    return Get().componentBits.at(GetComponentId(type));
}

int ECSDefinition::GetComponentGroupIDSlot(std::type_index type) {
    const auto& groups = Get().groups;
    const auto found = std::ranges::find(groups, type, &GroupType::type);
    return found != groups.end() ? *found->slot : -1;
}

std::unique_ptr<IComponent> ECSDefinition::CreateComponent(std::string_view name) const {
    const auto type = std::ranges::find(components, name, &ComponentType::name);
    return type != components.end() ? type->create() : nullptr;
}

std::vector<std::string> ECSDefinition::ComponentNames() const {
    std::vector<std::string> names;
    for (const ComponentType& type : components) names.push_back(type.name);
    return names;
}

std::vector<std::unique_ptr<ComponentGroup<>>> ECSDefinition::CreateGroupPrototypes() const {
    std::vector<std::unique_ptr<ComponentGroup<>>> prototypes;
    for (const GroupType& type : groups) prototypes.push_back(type.create());
    return prototypes;
}

}  // namespace Zentho
