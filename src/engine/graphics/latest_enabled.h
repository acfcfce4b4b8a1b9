// The one behaviour of a kind that a frame is drawn with, such as the sun or the environment: the last one enabled.
#pragma once

#include <vector>

#include "engine/core/process_wide.h"
#include "engine/core/ref.h"

namespace Engine {

/// A behaviour joins in `OnEnable` and leaves in `OnDisable`; one destroyed without leaving reads as gone.
template <class T>
class LatestEnabled {
public:
    static void Join(T* member) { Members().emplace_back(member); }
    static void Leave(T* member) { std::erase(Members(), Ref<T>(member)); }

    static T* Get() {
        std::vector<Ref<T>>& members = Members();
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        return members.empty() ? nullptr : members.back().Get();
    }

private:
    struct List {
        std::vector<Ref<T>> members;
    };
    static std::vector<Ref<T>>& Members() { return ProcessWide<List>().members; }
};

}  // namespace Engine
