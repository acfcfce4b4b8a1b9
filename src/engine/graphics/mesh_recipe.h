// A mesh as designers write it: a list of shaped, coloured pieces that is baked into flat-shaded triangles at load.
//
//     seed: 3
//     pieces:
//       - Cylinder: {size: [0.3, 1.6, 0.3], position: [0, 0.8, 0], color: bark, segments: 6}
//       - Sphere: {size: 1.8, position: [0, 2.2, 0], color: leaf, jitter: 0.1}
//       - Box: {size: [0.2, 0.3, 0.2], position: [0.4, 0, 0], bevel: 0.04, mirror: X}
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

struct DataNode;
class Fields;
class Mesh;
struct ReadContext;

struct MeshPiece {
    enum class Shape { Box, Cylinder, Cone, Sphere, Lathe, Extrusion };
    /// A mirrored piece is also baked reflected through the mesh's plane across that axis.
    enum class Mirror { None, X, Y, Z };

    Shape shape = Shape::Box;
    Vec3 position{0};
    /// Degrees, applied z, then x, then y.
    Vec3 rotation{0};
    Vec3 scale{1};
    Color color = WHITE;
    Mirror mirror = Mirror::None;
    /// How far, in units, each corner is pushed at random; corners that touch stay together.
    float jitter = 0;
    /// Which of the renderer's bones the piece follows.
    int bone = 0;

    /// Box, cylinder, cone, sphere: the whole extent.
    Vec3 size{1};
    /// Box, extrusion: how much of each edge is cut away.
    float bevel = 0;
    /// Round shapes: corners round the axis.
    int segments = 8;
    /// Cylinder, cone: the top's radius as a share of the bottom's.
    float top = 1;
    /// Lathe: [radius, height] points from one end to the other.
    std::vector<Vec2> profile;
    /// Extrusion: a polygon in the xy plane, made `depth` thick along z.
    std::vector<Vec2> outline;
    float depth = 0.2f;

    void Describe(Fields& fields);

private:
    void DescribeShape(Fields& fields);
};

/// Written `- Sphere: {fields}`, or just `- Sphere`.
void Read(const DataNode& node, MeshPiece& piece, const ReadContext& context);

/// Replaces the mesh's geometry with the baked pieces. The same seed bakes the same mesh.
void BakeMesh(const std::vector<MeshPiece>& pieces, int seed, Mesh& mesh);

}  // namespace Engine
