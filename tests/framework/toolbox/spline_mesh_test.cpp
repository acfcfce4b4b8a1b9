/*
 * Samples points along a spline of nodes and control points, then checks the strip mesh built from
 * it: its size, its space and the way it faces. Points are asked for by distance travelled, which
 * picks the segment and the place within it. GetPoint can be called right after spawning, while
 * the mesh tests run a frame first so that the mesh is there.
 */
#include "framework/toolbox/spline_mesh.h"

#include "engine/graphics/draw_queue.h"
#include "framework/framework_test.h"

namespace Testing {
namespace {

/// Three nodes along +x, 4 units apart, each control point halfway and 2 units up; the last segment is empty.
class SplineTest : public FrameworkTest {
protected:
    SplineMeshComponent& SpawnSpline(bool isLoop, float total) {
        Write("materials/path.yaml", "{shading: Lit}");
        // The text passes through fmt::format, so literal braces are doubled and the two single
        // pairs take isLoop and total. Control points are children of their nodes: B's lies at 4 +
        // 2 = 6 on x.
        Spawn(fmt::format(R"(
- name: Path
  position: [0, 0, 5]
  behaviours:
    - MeshRenderer: {{material: path}}
    - SplineMeshComponent:
        meshRenderer: .
        isLoop: {}
        totalDistance: {}
        splineDensity: 1
        splineWidth: 2
        nodes:
          - {{nodeTransform: /A, controlPoint: /A/C, distanceToNextNode: 4}}
          - {{nodeTransform: /B, controlPoint: /B/C, distanceToNextNode: 4}}
          - {{nodeTransform: /D, controlPoint: /D/C, distanceToNextNode: 0}}
- {{name: A, position: [0, 0, 0], children: [{{name: C, position: [2, 2, 0]}}]}}
- {{name: B, position: [4, 0, 0], children: [{{name: C, position: [2, 2, 0]}}]}}
- {{name: D, position: [8, 0, 0], children: [{{name: C, position: [0, 0, 0]}}]}})",
                          isLoop, total));
        return Find<SplineMeshComponent>("Path");
    }
};

TEST_F(SplineTest, APointFollowsTheCurveOfItsSegmentAndStopsAtTheEndOfAnOpenSpline) {
    const SplineMeshComponent& spline = SpawnSpline(false, 8);
    const struct {
        float distance;
        Vec3 expected;
    } cases[] = {{0, {0, 0, 0}}, {2, {2, 1, 0}}, {4, {4, 0, 0}}, {6, {6, 1, 0}}, {8, {8, 0, 0}}, {20, {8, 0, 0}}};
    for (const auto& c : cases) {
        EXPECT_THAT(spline.GetPoint(c.distance, Vec3(0)).position, IsNear(c.expected, 1e-4f)) << c.distance;
    }
    EXPECT_THAT(spline.GetPoint(2, Vec3(0, 0, 1)).position, IsNear(Vec3(2, 1, 1), 1e-4f)) << "the offset moves it";
}

TEST_F(SplineTest, ALoopWrapsAroundAndAnEmptySegmentGivesNoNaN) {
    const SplineMeshComponent& spline = SpawnSpline(true, 12);
    // 14 wraps round the total of 12 to 2, the middle of the first segment.
    EXPECT_THAT(spline.GetPoint(14, Vec3(0)).position, IsNear(Vec3(2, 1, 0), 1e-4f));
    // The first two segments end at 8, so 8.5 falls in the last one, whose length of 0 must not be
    // divided by.
    const NodePoint onEmpty = spline.GetPoint(8.5f, Vec3(0));
    EXPECT_FALSE(glm::any(glm::isnan(onEmpty.position)));
    EXPECT_FALSE(glm::any(glm::isnan(onEmpty.rotation)));
    // A negative distance wraps as well: -2 + 12 = 10.
    EXPECT_THAT(spline.GetPoint(-2, Vec3(0)).position, IsNear(spline.GetPoint(10, Vec3(0)).position, 1e-4f));
}

TEST_F(SplineTest, TheMeshHasACrossSectionPerDensityStepAndDraws) {
    SplineMeshComponent& spline = SpawnSpline(false, 8);
    Step();
    const Mesh& mesh = *spline.meshFilter;
    ASSERT_EQ(mesh.vertices.size(), 9u * 2) << "sections at 0..7 and at 8, two keys across";
    // Nine sections leave eight gaps, each filled by two triangles of three indices.
    EXPECT_EQ(mesh.indices.size(), 8u * 6);
    // Node A is at z 0 and Path at z 5, which gives z -5 in local space; world positions here
    // would be shifted twice when drawn.
    EXPECT_THAT(mesh.vertices[0].position, IsNear(Vec3(-1, 0, -5), 1e-4f)) << "in the object's own space";
    for (const Vertex& vertex : mesh.vertices) EXPECT_FALSE(glm::any(glm::isnan(vertex.normal)));

    DrawQueue queue;
    spline.meshRenderer->Collect(queue);
    ASSERT_EQ(queue.items.size(), 1u);
    EXPECT_EQ(queue.items[0].mesh, &mesh);
}

// A strip laid flat across its way, as a path or a mooring line is, shows its face to a camera above it: each
// triangle runs the renderer's front way round seen from above, and the normals that light it point up.
TEST_F(SplineTest, AFlatStripFacesUpWithItsTrianglesAndItsNormals) {
    Write("materials/path.yaml", "{shading: Lit}");
    Spawn(R"(
- name: Path
  behaviours:
    - MeshRenderer: {material: path}
    - SplineMeshComponent:
        meshRenderer: .
        totalDistance: 4
        splineDensity: 1
        splineWidth: 2
        nodes:
          - {nodeTransform: /A, controlPoint: /A/C, distanceToNextNode: 4}
          - {nodeTransform: /B, controlPoint: /B/C}
- {name: A, children: [{name: C, position: [0, 0, 2]}]}
- {name: B, position: [0, 0, 4], children: [{name: C}]})");
    SplineMeshComponent& spline = Find<SplineMeshComponent>("Path");
    Step();
    const Mesh& mesh = *spline.meshFilter;
    ASSERT_EQ(mesh.indices.size(), 4u * 6);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position;
        // The third corner is crossed before the second, so swapping two indices of a triangle
        // would turn this vector downward.
        const Vec3 front = glm::cross(mesh.vertices[mesh.indices[i + 2]].position - a,
                                      mesh.vertices[mesh.indices[i + 1]].position - a);
        EXPECT_GT(front.y, 0) << "triangle " << i / 3;
    }
    for (const Vertex& vertex : mesh.vertices) EXPECT_THAT(vertex.normal, IsNear(Vec3(0, 1, 0), 1e-4f));
}

}  // namespace
}  // namespace Testing
