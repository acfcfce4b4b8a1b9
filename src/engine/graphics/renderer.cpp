/*
 * Keeps the process-wide list of enabled renderers and gathers from it what a frame draws.
 * CollectDrawItems calls each renderer's Collect, then completes the items it added with its
 * bounds and shadow setting. MeshRenderer is the plain case: one item for one mesh.
 */
#include "engine/graphics/renderer.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct RendererList {
    WalkList<Renderer> renderers;
};

/// The corners of a box, carried through a transform, and boxed again.
Bounds Transformed(const Bounds& local, const Mat4& transform) {
    // Starts inside out, so that the first corner sets both ends.
    Bounds world{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick max or min for x, y and z: corner 5, binary 101, is
        // max x, min y, max z.
        const Vec3 point((corner & 1 ? local.max : local.min).x, (corner & 2 ? local.max : local.min).y,
                         (corner & 4 ? local.max : local.min).z);
        const Vec3 moved = transform * Vec4(point, 1);
        world.min = glm::min(world.min, moved);
        world.max = glm::max(world.max, moved);
    }
    return world;
}

}  // namespace

WalkList<Renderer>& Renderers() {
    return ProcessWide<RendererList>().renderers;
}

void CollectDrawItems(DrawQueue& queue) {
    Renderers().ForEach([&queue](Renderer& renderer) {
        // Items from this index on belong to this renderer.
        const size_t first = queue.items.size();
        renderer.Collect(queue);
        if (queue.items.size() == first) return;
        const std::optional<Bounds> bounds = renderer.WorldBounds();
        for (size_t i = first; i < queue.items.size(); ++i) {
            DrawItem& item = queue.items[i];
            // Bounds that an item brought itself are kept.
            if (!item.bounds) item.bounds = bounds;
            // Both must agree, so the renderer can turn an item's shadow off but not on.
            item.castsShadows = item.castsShadows && renderer.castsShadows;
        }
    });
}

void Renderer::Describe(Fields& fields) {
    DescribeUntinted(fields);
    fields("color", properties.tint);
}

void Renderer::DescribeUntinted(Fields& fields) {
    fields("material", material);
    fields("emission", properties.emission);
    fields("castsShadows", castsShadows);
    fields("sortOrder", sortOrder);
}

void Renderer::OnEnable() {
    Renderers().Add(this);
}

std::string Renderer::ContentFault() const {
    return NeedsMaterial() && !material ? "it draws nothing without a 'material'" : "";
}

bool Renderer::LacksMaterial() {
    if (material) return false;
    // The exchange returns the old flag while setting it, so each renderer warns once, not every
    // frame; the flag is not cleared if a material is set later.
    if (!std::exchange(isLackReported, true)) Log::Warning("'{}' draws nothing: it has no material", Object().name);
    return true;
}

void Renderer::OnDisable() {
    Renderers().Remove(this);
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
}

void MeshRenderer::Collect(DrawQueue& queue) {
    // The mesh is tested first, so a renderer with no mesh stays silent about its material.
    if (!mesh || LacksMaterial()) return;
    DrawItem& item = queue.Add(*mesh, *material, GetTransform().LocalToWorld());
    item.properties = properties;
    item.sortOrder = sortOrder;
}

std::optional<Bounds> MeshRenderer::WorldBounds() const {
    if (!mesh) return std::nullopt;
    // The box holds the turned mesh but may be looser than it: a unit cube turned 45 degrees about
    // y gets a box about 1.41 wide in x and z.
    return Transformed(mesh->bounds, GetTransform().LocalToWorld());
}

}  // namespace Engine
