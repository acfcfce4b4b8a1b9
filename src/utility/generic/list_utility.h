// Reading, searching, reordering and drawing from lists. Nothing here fails on a bad index or an empty list: each
// operation says what it gives instead.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace Morvik::GenericUti::ListUtility {

template <class List>
using Element = std::ranges::range_value_t<List>;

/// Picks the `GetAt` that falls back on another element rather than on a value.
struct DefaultIndex {
    int value = 0;
};

namespace Detail {

/// Each call draws from a standard generator of its own. Its seed comes from the engine's forked streams, so the
/// same seed still gives the same run, and the draws of the game's rules do not shift.
inline std::mt19937 NewGenerator() {
    return std::mt19937(static_cast<std::uint32_t>(Engine::Random::Fork().NextBits()));
}

inline int UniformIndex(std::mt19937& generator, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

template <class T>
const void* Address(T* pointer) {
    return pointer;
}

template <class T>
const void* Address(const Engine::Ref<T>& ref) {
    return ref.Get();
}

}  // namespace Detail

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::ranges::size(list);
}

/// `item` is the element when the index is in the list, and the default otherwise.
template <class List>
bool HasIndex(const List& list, int index, Element<List>& item) {
    const bool has = HasIndex(list, index);
    item = has ? list[index] : Element<List>{};
    return has;
}

template <class List>
Element<List> GetAt(const List& list, int index, Element<List> defaultValue = {}) {
    return HasIndex(list, index) ? list[index] : defaultValue;
}

/// Outside the list, the element at `defaultIndex`; if that is outside too, the default value.
template <class List>
Element<List> GetAt(const List& list, int index, DefaultIndex defaultIndex) {
    return GetAt(list, HasIndex(list, index) ? index : defaultIndex.value);
}

/// Counts back from the last element; the default value outside the list.
template <class List>
Element<List> GetLast(const List& list, int indexFromLast = 0) {
    return GetAt(list, static_cast<int>(std::ranges::size(list)) - 1 - indexFromLast);
}

template <class List>
Element<List> GetLastStruct(const List& list, int indexFromLast = 0) {
    return GetLast(list, indexFromLast);
}

template <class List>
bool IsEmpty(const List& list) {
    return std::ranges::size(list) == 0;
}

/// 0 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
    if (IsEmpty(list)) return 0;
    std::mt19937 generator = Detail::NewGenerator();
    return Detail::UniformIndex(generator, static_cast<int>(std::ranges::size(list)));
}

/// The default value (null) for an empty list.
template <class List>
Element<List> GetRandom(const List& list) {
    return IsEmpty(list) ? Element<List>{} : list[GetRandomIndex(list)];
}

/// The default value for an empty list.
template <class List>
Element<List> GetRandomStruct(const List& list) {
    return GetRandom(list);
}

/// The default value for an empty list.
template <class List>
Element<List> GetRandomEnum(const List& list) {
    return GetRandom(list);
}

/// Fisher-Yates from the end: every order is equally likely. A list of fewer than two draws nothing.
template <class List>
void Shuffle(List& list) {
    int n = static_cast<int>(std::ranges::size(list));
    if (n < 2) return;
    std::mt19937 generator = Detail::NewGenerator();
    while (n > 1) {
        const int k = Detail::UniformIndex(generator, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const T& itemToAdd) {
    if (std::ranges::find(list, itemToAdd) == list.end()) list.push_back(itemToAdd);
}

template <class T>
void AddIfHasnt(std::vector<T>& list, const std::vector<T>& listToAdd) {
    for (const T& item : listToAdd) AddIfHasnt(list, item);
}

/// Removes the first equal element.
template <class T>
void RemoveIfHas(std::vector<T>& list, const T& removeValue) {
    if (const auto found = std::ranges::find(list, removeValue); found != list.end()) list.erase(found);
}

/// An empty list stays as it is.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.pop_back();
}

/// Removes null pointers, and references whose target is gone, keeping the order of the rest.
template <class T>
void RemoveNulls(std::vector<T>& list) {
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        if (!Detail::Address(list[i])) list.erase(list.begin() + i);
    }
}

/// When the list holds the item, it goes to `toIndex`, counted after taking it out. An index beyond the ends leaves
/// the list as it is.
template <class T>
void Move(std::vector<T>& list, const T& item, int toIndex) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end() || toIndex < 0 || static_cast<std::size_t>(toIndex) >= list.size()) return;
    T moved = std::move(*found);
    list.erase(found);
    list.insert(list.begin() + toIndex, std::move(moved));
}

template <class T>
void MoveToLast(std::vector<T>& list, const T& item) {
    Move(list, item, static_cast<int>(list.size()) - 1);
}

/// Whether some element points at the very same object.
template <class List, class Target>
bool Has(const List& list, const Target& targetItem) {
    const void* target = Detail::Address(targetItem);
    return std::ranges::any_of(list, [target](const auto& element) { return Detail::Address(element) == target; });
}

/// `result` is the first match, or null. For lists of pointers or references: a match that is null counts as none.
template <class T, class Predicate>
bool TryFind(const std::vector<T>& list, Predicate predicate, T& result) {
    const auto found = std::ranges::find_if(list, predicate);
    result = found != list.end() ? *found : T{};
    return Detail::Address(result) != nullptr;
}

/// `result` is the index of the first match, or -1.
template <class T, class Predicate>
bool TryFindIndex(const std::vector<T>& list, Predicate predicate, int& result) {
    const auto found = std::ranges::find_if(list, predicate);
    result = found != list.end() ? static_cast<int>(found - list.begin()) : -1;
    return result != -1;
}

template <class List>
bool IsEqual(const List& list, const List& otherList) {
    return std::ranges::equal(list, otherList);
}

/// One "- " line an element, after a line break; "" for an empty list.
template <class List>
std::string ListToString(const List& list) {
    std::string text;
    for (const auto& element : list) text += fmt::format("\n- {}", element);
    return text;
}

}  // namespace Morvik::GenericUti::ListUtility
