/*
 * Rebuilds a mesh for each line, trail and rope whenever it is collected, and queues it for
 * drawing. Each `Collect` gathers world-space strip points, shapes them into a band or a tube in
 * `drawn`, and hands that to `AddStrip`. Trails also carry state between frames: `AdvanceTrails`
 * reaches the enabled ones through a process-wide list and updates the points that `Collect` later
 * reads.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/core/walk_list.h"
#include "engine/graphics/strip_mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr int ROPE_SIDES = 5;

struct TrailList {
    WalkList<TrailRenderer> trails;
};

void AddStrip(Renderer& renderer, DrawQueue& queue, const Mesh& mesh) {
    // Too few points can leave nothing to draw.
    if (mesh.indices.empty()) return;
    // The queue keeps the mesh's address, so `drawn` is a member that outlives `Collect`. The
    // transform is the identity because the points are already in the world. The material is
    // dereferenced here, which is why callers check `LacksMaterial` first.
    DrawItem& item = queue.Add(mesh, *renderer.material, Mat4(1));
    item.properties = renderer.properties;
    item.sortOrder = renderer.sortOrder;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::DescribeUntinted(fields);
    fields("color", color);
    fields("points", points);
    fields("width", width);
    fields("worldSpace", worldSpace);
}

void LineRenderer::Collect(DrawQueue& queue) {
    if (LacksMaterial()) return;
    std::vector<StripPoint> strip;
    for (const Vec3& point : points) {
        strip.push_back({worldSpace ? point : GetTransform().TransformPoint(point), width, color});
    }
    BuildBand(drawn, strip, ViewerPosition());
    AddStrip(*this, queue, drawn);
}

TrailRenderer::TrailRenderer() {
    castsShadows = false;
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::DescribeUntinted(fields);
    fields("color", color);
    fields("time", time);
    fields("width", width);
    fields("minVertexDistance", minVertexDistance);
    fields("emitting", emitting);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    ProcessWide<TrailList>().trails.Add(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    ProcessWide<TrailList>().trails.Remove(this);
}

void TrailRenderer::Advance(float deltaTime) {
    // Ageing comes before the new point is added, so that one starts at age 0. It also goes on
    // while `emitting` is off, which lets the trail run out.
    for (Point& point : points) point.age += deltaTime;
    std::erase_if(points, [this](const Point& point) { return point.age >= time; });
    if (!emitting) return;
    const Vec3 here = GetTransform().Position();
    // The newest point is at the front. At the default distance of 0.05, a move of 0.03 leaves
    // nothing, and the next 0.03 in the same direction leaves a point.
    if (points.empty() || glm::distance(points.front().position, here) >= minVertexDistance) {
        points.insert(points.begin(), {here, 0});
    }
}

float TrailRenderer::Length() const {
    float length = 0;
    // While emitting, the trail starts at the object itself; otherwise it starts at the newest
    // point, whose own step then adds 0.
    Vec3 last = emitting ? GetTransform().Position() : (points.empty() ? Vec3(0) : points.front().position);
    for (const Point& point : points) {
        length += glm::distance(last, point.position);
        last = point.position;
    }
    return length;
}

void TrailRenderer::Collect(DrawQueue& queue) {
    if (LacksMaterial()) return;
    std::vector<Vec3> line;
    // The object's position heads the line, so the band stays attached between points. `Length`
    // measures this same line, and so `along` ends at `total`.
    if (emitting) line.push_back(GetTransform().Position());
    for (const Point& point : points) line.push_back(point.position);
    const float total = Length();
    std::vector<StripPoint> strip;
    float along = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) along += glm::distance(line[i - 1], line[i]);
        const float t = Ratio(along, total, 0);
        strip.push_back({line[i], width.Evaluate(t), color.Evaluate(t)});
    }
    BuildBand(drawn, strip, ViewerPosition());
    AddStrip(*this, queue, drawn);
}

void RopeRenderer::Describe(Fields& fields) {
    Renderer::DescribeUntinted(fields);
    fields("color", color);
    fields("start", start);
    fields("end", end);
    fields("length", length);
    fields("sag", sag);
    fields("segments", segments);
    fields("width", width);
    fields.Check(segments >= 1, "segments", "must be at least 1");
}

float RopeRenderer::Sag() const {
    if (!start || !end) return 0;
    // A shallow hanging rope is close to a parabola, whose length exceeds its chord L by 8 d^2 / 3L at depth d.
    const float chord = glm::distance(start->Position(), end->Position());
    const float slack = std::max(0.0f, length - chord);
    // Solves that formula for d. A chord of 3 and a length of 4 leave a slack of 1, so d is the
    // root of 9/8, about 1.06, before `sag` is added.
    return sag + std::sqrt(3 * chord * slack / 8);
}

std::vector<Vec3> RopeRenderer::Points() const {
    if (!start || !end) return {};
    const Vec3 from = start->Position();
    const Vec3 to = end->Position();
    const float depth = Sag();
    // Code can set `segments` without the check in `Describe`, and 0 would divide by zero below.
    const int count = std::max(segments, 1);
    std::vector<Vec3> points;
    // Both ends are included, so 12 segments give 13 points.
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The factor 4t(1 - t) is 0 at both ends, 0.75 a quarter of the way along and 1 in the
        // middle, so the ends stay fixed and the middle drops by the full depth.
        points.push_back(Lerp(from, to, t) - UP * (4 * t * (1 - t) * depth));
    }
    return points;
}

void RopeRenderer::Collect(DrawQueue& queue) {
    if (LacksMaterial()) return;
    std::vector<StripPoint> strip;
    for (const Vec3& point : Points()) strip.push_back({point, width, color});
    BuildTube(drawn, strip, ROPE_SIDES);
    AddStrip(*this, queue, drawn);
}

void AdvanceTrails(float deltaTime) {
    // `WalkList` lets a trail be disabled during the walk, and one enabled during it waits for the
    // next call.
    ProcessWide<TrailList>().trails.ForEach([deltaTime](TrailRenderer& trail) { trail.Advance(deltaTime); });
}

}  // namespace Engine
