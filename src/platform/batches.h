// Items that can be drawn with one instanced call: the same mesh, material, clip and winding, and no bones. Each
// item's transform and material properties travel as per-instance data, so per-renderer properties never split a run.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_queue.h"

namespace Platform {

struct InstanceData {
    Engine::Mat4 model{1};
    Engine::Vec4 tint{1};
    Engine::Vec4 emission{0};
    /// x: "_DT".
    Engine::Vec4 extra{0};
};

struct Batch {
    /// The first item of the run; the others share its mesh and material.
    const Engine::DrawItem* item = nullptr;
    size_t firstInstance = 0;
    int count = 0;
    /// A transform that mirrors turns the front faces around.
    bool isMirrored = false;
};

/// Joins neighbouring items into runs, and appends their instance data.
std::vector<Batch> MakeBatches(std::span<const Engine::DrawItem* const> items, std::vector<InstanceData>& instances);

/// Orders items so that those that can share a call stand together.
void SortForInstancing(std::vector<const Engine::DrawItem*>& items);

}  // namespace Platform
