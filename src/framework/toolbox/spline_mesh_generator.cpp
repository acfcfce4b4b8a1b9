#include "engine/scene/scene_object.h"
#include "framework/toolbox/spline_mesh.h"

namespace Zentho::SplineMeshGenerator {
namespace {

SplineLoopSet CrossSection(const SplineMeshComponent& component) {
    SplineLoopSet section;
    for (const Curve::Key& key : component.shape.Keys()) {
        section.positions.emplace_back((key.time - 0.5f) * component.splineWidth, key.value * component.splineHeight,
                                       0);
        section.normals.push_back(UP);
        section.uvs.emplace_back(key.time - 0.5f, 0.5f);
    }
    return section;
}

/// Every multiple of the density below the total, then the total itself.
std::vector<float> SectionDistances(const SplineMeshComponent& component) {
    std::vector<float> distances;
    const float step = component.splineDensity;
    for (int i = 0; step > 0 && static_cast<float>(i) * step < component.totalDistance; ++i) {
        distances.push_back(static_cast<float>(i) * step);
    }
    distances.push_back(component.totalDistance);
    return distances;
}

void AddSection(const SplineMeshComponent& component, const SplineLoopSet& section, float distance, Mesh& mesh) {
    const NodePoint point = component.GetPoint(distance, Vec3(0));
    const Transform& space = component.GetTransform();
    const Quat toLocal = glm::inverse(space.Rotation());
    for (size_t i = 0; i < section.positions.size(); ++i) {
        Vertex vertex;
        vertex.position = space.InverseTransformPoint(point.position + point.rotation * section.positions[i]);
        vertex.normal = toLocal * (point.rotation * section.normals[i]);
        vertex.uv = section.uvs[i];
        mesh.vertices.push_back(vertex);
    }
}

/// Each corner's normal is the sum of the faces around it; a corner of no face keeps the one it had. A face's front
/// is the side from which its corners run the way the renderer takes as the front, as in every baked mesh.
void RecalculateNormals(Mesh& mesh) {
    std::vector<Vec3> sums(mesh.vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.vertices[mesh.indices[i]].position;
        const Vec3 face = glm::cross(mesh.vertices[mesh.indices[i + 2]].position - a,
                                     mesh.vertices[mesh.indices[i + 1]].position - a);
        for (size_t corner = 0; corner < 3; ++corner) sums[mesh.indices[i + corner]] += face;
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        if (glm::length(sums[i]) > 1e-12f) mesh.vertices[i].normal = glm::normalize(sums[i]);
    }
}

}  // namespace

void GenerateMeshData(const SplineMeshComponent& component, Mesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    const SplineLoopSet section = CrossSection(component);
    const std::vector<float> distances = SectionDistances(component);
    for (float distance : distances) AddSection(component, section, distance, mesh);
    const auto width = static_cast<std::uint32_t>(section.positions.size());
    for (std::uint32_t s = 0; s + 1 < distances.size(); ++s) {
        const std::uint32_t a = s * width;
        const std::uint32_t b = a + width;
        // Two triangles a quad, turned so that a strip whose cross-section lies flat faces up along its way.
        for (std::uint32_t j = 0; j + 1 < width; ++j) {
            mesh.indices.insert(mesh.indices.end(), {a + j, a + j + 1, b + j, b + j, a + j + 1, b + j + 1});
        }
    }
    RecalculateNormals(mesh);
    mesh.MarkChanged();
}

}  // namespace Zentho::SplineMeshGenerator
