// Turns the solid shapes of the static world into walkable polygons. Only the navigation code includes this.
#pragma once

#include <vector>

#include "engine/core/math.h"

class dtNavMesh;

namespace Engine {

class Scene;
struct NavigationSizes;

/// The solid shapes of the static world, each a convex volume.
struct StaticGeometry {
    struct Solid {
        /// Outward normal and offset of each face: a point is inside where `dot(normal, point) + offset <= 0` for all.
        std::vector<Vec4> faces;
        Bounds bounds;
    };

    std::vector<Solid> solids;
    Bounds bounds{Vec3(1e30f), Vec3(-1e30f)};

    bool IsEmpty() const { return solids.empty(); }
    /// Adds the convex hull of the corners, given as faces of at least three corners each.
    void AddConvex(const std::vector<Vec3>& corners, const std::vector<std::vector<int>>& faces, const Vec3& inside);
};

/// The solid colliders of these scenes that no body moves.
bool HasStaticGeometry(const Scene& scene);
StaticGeometry CollectStaticGeometry(const std::vector<Scene*>& scenes);

/// Null when nothing in the geometry can be walked on. The caller owns the result (`dtFreeNavMesh`).
dtNavMesh* BakeNavMesh(const StaticGeometry& geometry, const NavigationSizes& sizes);

}  // namespace Engine
