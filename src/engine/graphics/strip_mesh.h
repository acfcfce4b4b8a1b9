// Meshes that follow a line of points, built afresh each frame: a flat band that faces the viewer for trails and
// lines, and a round tube for ropes.
#pragma once

#include <vector>

#include "engine/graphics/mesh.h"

namespace Engine {

struct StripPoint {
    Vec3 position{0};
    float width = 0.1f;
    Color color = WHITE;
};

/// A band through the points, turned toward the viewer along its whole length. Fewer than two points make no mesh.
void BuildBand(Mesh& mesh, const std::vector<StripPoint>& points, const Vec3& viewer);

/// A tube of `sides` around the points, its width the diameter.
void BuildTube(Mesh& mesh, const std::vector<StripPoint>& points, int sides);

/// Where the main camera is, for facing the viewer; above the origin without one.
Vec3 ViewerPosition();

}  // namespace Engine
