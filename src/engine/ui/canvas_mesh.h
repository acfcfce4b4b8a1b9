// Gathers a canvas's shapes into batches, one for each run of shapes that share a material and a clip rectangle,
// and hands a batch's mesh to the platform again only when its shapes changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"

namespace Engine {

class Material;

struct CanvasBatch {
    Mesh mesh;
    const Material* material = nullptr;
    Vec4 clip{0};
};

class CanvasMeshBuilder {
public:
    explicit CanvasMeshBuilder(std::vector<std::unique_ptr<CanvasBatch>>& canvasBatches) : batches(canvasBatches) {}
    CanvasMeshBuilder(const CanvasMeshBuilder&) = delete;
    /// Drops the batches that were not filled again.
    ~CanvasMeshBuilder();

    /// What the following shapes are drawn with. Null: plain coloured shapes.
    void Use(const Material* material, const Vec4& clip);
    /// Corners counter-clockwise from the bottom left, with their texture coordinates (v from the top).
    void Quad(const Vec3 (&corners)[4], const Vec2 (&uvs)[4], const Color& color);
    /// A fan around the first point.
    void Fan(const std::vector<Vec3>& points, const std::vector<Vec2>& uvs, const Color& color);

private:
    void Finish();
    void Start();
    uint32_t AddVertex(const Vec3& position, const Vec2& uv, const Color& color);

    std::vector<std::unique_ptr<CanvasBatch>>& batches;
    size_t filled = 0;
    const Material* material = nullptr;
    Vec4 clip{0};
    bool isOpen = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
