// An ordered list of pointers that may gain and lose members while it is walked, without allocating per walk.
#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// Members remove themselves before they are destroyed; a behaviour joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class WalkList {
public:
    void Add(T* member) { members.push_back(member); }

    void Remove(const T* member) {
        // Short-lived members come and go most, and they stand at the end.
        const auto found = std::find(members.rbegin(), members.rend(), member);
        if (found == members.rend()) return;
        *found = nullptr;
        ++gaps;
        if (gaps > members.size() / 2) CloseGaps();
    }

    size_t Count() const { return members.size() - gaps; }

    /// Visits, in order of joining, those that were members when the walk began and still are when it reaches them.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks;
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
        --walks;
        CloseGaps();
    }

private:
    void CloseGaps() {
        if (walks > 0 || gaps == 0) return;
        std::erase(members, nullptr);
        gaps = 0;
    }

    std::vector<T*> members;
    size_t gaps = 0;
    int walks = 0;
};

}  // namespace Engine
