/*
 * Packs quads and fans into batches that outlive the builder. `Use` closes the open batch when the
 * material or clip changes, shapes append to one vertex and index list, and `Finish` puts that
 * list into the canvas's next batch, reusing those of the last build in order.
 */
#include "engine/ui/canvas_mesh.h"

#include "engine/ui/interface_material.h"

namespace Engine {
namespace {

// Normals are left out, as `AddVertex` gives each vertex the same one.
bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Vertex& x, const Vertex& y) {
        return x.position == y.position && x.uv == y.uv && x.color == y.color;
    });
}

}  // namespace

CanvasMeshBuilder::~CanvasMeshBuilder() {
    // The last batch has no later `Use` to close it, and must be counted before the surplus is
    // cut.
    Finish();
    batches.resize(filled);
}

void CanvasMeshBuilder::Use(const Material* next, const Vec4& nextClip) {
    if (!next) next = &PlainInterfaceMaterial();
    if (isOpen && next == material && nextClip == clip) return;
    Finish();
    material = next;
    clip = nextClip;
    isOpen = true;
}

void CanvasMeshBuilder::Quad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Color& color) {
    if (!isOpen) Use(nullptr, clip);
    const uint32_t first = AddVertex(corners[0], uvs[0], color);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], uvs[i], color);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void CanvasMeshBuilder::Fan(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Color& color) {
    if (!isOpen) Use(nullptr, clip);
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < points.size(); ++i) AddVertex(points[i], uvs[i], color);
    // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 2; i < points.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

uint32_t CanvasMeshBuilder::AddVertex(const Vec3& position, const Vec2& uv, const Color& color) {
    vertices.push_back({.position = position, .normal = {0, 0, -1}, .color = color, .uv = uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void CanvasMeshBuilder::Finish() {
    if (!isOpen) return;
    isOpen = false;
    // A material that drew no triangles takes no batch.
    if (indices.empty()) return;
    if (filled == batches.size()) batches.push_back(std::make_unique<CanvasBatch>());
    CanvasBatch& batch = *batches[filled++];
    batch.material = material;
    batch.clip = clip;
    // An unchanged batch keeps its mesh unmarked; otherwise the swap leaves the old contents here,
    // to be cleared below.
    if (!SameVertices(batch.mesh.vertices, vertices) || batch.mesh.indices != indices) {
        batch.mesh.vertices.swap(vertices);
        batch.mesh.indices.swap(indices);
        batch.mesh.MarkChanged();
    }
    vertices.clear();
    indices.clear();
}

}  // namespace Engine
