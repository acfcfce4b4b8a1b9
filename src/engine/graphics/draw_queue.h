// What one frame draws, as data: every renderer adds its items, and the platform draws them. Nothing here needs a
// window or a GPU.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// Where an item is drawn: in the world through the camera, or on a screen canvas in pixels from the bottom left.
enum class DrawSpace { World, Screen };

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    /// From the mesh's space to the world, or, on a screen canvas, to pixels.
    Mat4 transform{1};
    MaterialProperties properties;
    DrawSpace space = DrawSpace::World;
    /// Higher is drawn later; for canvases and transparent things.
    int sortOrder = 0;
    /// For an item of `Screen` space: the pixel rectangle outside which it is cut, min then max.
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
    /// Where the mesh follows bones: their transforms, indexed by `Vertex::bone`.
    std::vector<Mat4> bones;
    /// In the world, for culling; none is never culled. Filled from `Renderer::WorldBounds` where a renderer leaves it.
    std::optional<Bounds> bounds;
    /// Also needs the material to cast shadows.
    bool castsShadows = true;
};

struct DrawQueue {
    std::vector<DrawItem> items;

    DrawItem& Add(const Mesh& mesh, const Material& material, const Mat4& transform) {
        return items.emplace_back(DrawItem{&mesh, &material, transform});
    }
    void Clear() { items.clear(); }
};

}  // namespace Engine
