// Triangles with the colour of each corner. Designer meshes are recipes under content/meshes/ that are baked at
// load; effects, ropes, trails and the interface build theirs every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    /// Multiplied with the material's colour; the low-poly look takes its colours from here.
    Color color = WHITE;
    Vec2 uv{0};
    /// For a mesh that follows bones: which of the renderer's bones moves this corner.
    std::uint8_t bone = 0;
};

/// A `Ref` to a mesh reads as empty once it is destroyed, so a copy kept elsewhere (on the GPU) can tell.
class Mesh : public Asset, public Referable {
public:
    std::vector<Vertex> vertices;
    /// Three a triangle, counter-clockwise seen from the front.
    std::vector<std::uint32_t> indices;
    Bounds bounds{Vec3(0), Vec3(0)};

    /// Reads a recipe of pieces and bakes it.
    void Describe(Fields& fields) override;

    /// Call after changing the geometry: it recomputes the bounds and tells the platform to upload it again.
    void MarkChanged();
    std::uint32_t Version() const { return version; }

private:
    std::uint32_t version = 1;
};

}  // namespace Engine
