/*
 * Groups draw items into runs and writes one `InstanceData` for each item, in the same order.
 * `SortForInstancing` first brings equal materials and meshes together where order is free;
 * `MakeBatches` then joins neighbours only, so a list sorted by depth or canvas order keeps its
 * order.
 */
#include "platform/batches.h"

#include <algorithm>

namespace Platform {
namespace {

using Engine::DrawItem;

// A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1 and is
// mirrored, (-1, -1, 1) gives 1 and is not.
bool IsMirrored(const Engine::Mat4& transform) {
    return glm::determinant(Engine::Mat4(transform)) < 0;
}

bool CanJoin(const DrawItem& first, const DrawItem& next, bool isMirrored) {
    return first.bones.empty() && next.bones.empty() && first.mesh == next.mesh && first.material == next.material &&
           first.clip == next.clip && isMirrored == IsMirrored(next.transform);
}

// An item without "_DT" gets 0, so its instance data is defined either way.
InstanceData InstanceOf(const DrawItem& item) {
    const Engine::Vec4* time = item.properties.Find("_DT");
    return {item.transform, item.properties.tint.ToVec4(), item.properties.emission.ToVec4(),
            Engine::Vec4(time ? time->x : 0, 0, 0, 0)};
}

}  // namespace

std::vector<Batch> MakeBatches(std::span<const DrawItem* const> items, std::vector<InstanceData>& instances) {
    std::vector<Batch> batches;
    for (const DrawItem* item : items) {
        const bool isMirrored = IsMirrored(item->transform);
        if (batches.empty() || !CanJoin(*batches.back().item, *item, batches.back().isMirrored)) {
            // The start is taken before the item's data is appended. As `instances` may already
            // hold earlier lists, a first run after three entries starts at 3, which lets several
            // passes share one buffer.
            batches.push_back({item, instances.size(), 0, isMirrored});
        }
        instances.push_back(InstanceOf(*item));
        ++batches.back().count;
    }
    return batches;
}

void SortForInstancing(std::vector<const DrawItem*>& items) {
    // Pointers are compared, so the order of materials is arbitrary and only equality matters; the
    // stable sort keeps queue order within a group.
    std::ranges::stable_sort(items, [](const DrawItem* a, const DrawItem* b) {
        return std::tie(a->material, a->mesh) < std::tie(b->material, b->mesh);
    });
}

}  // namespace Platform
