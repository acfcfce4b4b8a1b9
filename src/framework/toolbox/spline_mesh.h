// A strip of mesh swept along a chain of nodes, such as a path or a fence: each segment is a quadratic curve through
// the node's control point, and the cross-section is a designer's curve.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/vocabulary.h"

namespace Zentho {

struct SplineNode {
    void Describe(Fields& fields);

    Ref<Transform> nodeTransform;
    Ref<Transform> controlPoint;
    /// World units; from the designer, like the spline's total.
    float distanceToNextNode = 0;
};

struct NodePoint {
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
};

/// One cross-section of the strip.
struct SplineLoopSet {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
};

class SplineMeshComponent final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Builds the mesh and hands it to the renderer.
    void Awake() override;

    /// In world space. Past the end of an open spline, its last node; a loop wraps around.
    NodePoint GetPoint(float distance, const Vec3& offset) const;

    /// Built at wake; the renderer draws it.
    std::shared_ptr<Mesh> meshFilter;
    Ref<MeshRenderer> meshRenderer;
    std::vector<SplineNode> nodes;
    float splineWidth = 1;
    float splineHeight = 1;
    /// World units between two cross-sections.
    float splineDensity = 0.2f;
    bool isLoop = false;
    float totalDistance = 0;
    /// Across the strip: key time 0..1 is the width, the value the height.
    Curve shape = Curve::Linear(0, 0, 1, 0);
    /// Of the handles that mark the nodes in an editor.
    float nodeSize = 0.5f;

private:
    /// The node whose segment holds the distance, and the distance left into that segment.
    std::pair<size_t, float> FindSegment(float distance) const;
};

namespace SplineMeshGenerator {

/// Fills the mesh with the strip of the component's spline, in the component's local space.
void GenerateMeshData(const SplineMeshComponent& component, Mesh& mesh);

}  // namespace SplineMeshGenerator
}  // namespace Zentho
