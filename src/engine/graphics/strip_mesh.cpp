/*
 * Builds meshes along a line of points. BuildBand and BuildTube both clear the mesh, add one ring
 * of corners for each point, and have JoinRings fill the gaps between neighbouring rings with
 * triangles. A band's ring is two corners set square to the view, a tube's is a closed circle.
 * JoinRings finds corners by position alone, so the rings must be stored in order and be of equal
 * size.
 */
#include "engine/graphics/strip_mesh.h"

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The direction of the line at a point, from its neighbours.
Vec3 TangentAt(const std::vector<StripPoint>& points, size_t i) {
    // The first and last points stand in for the neighbour they lack, so the direction there is
    // that of the end segment.
    const Vec3& before = points[i > 0 ? i - 1 : i].position;
    const Vec3& after = points[i + 1 < points.size() ? i + 1 : i].position;
    const Vec3 tangent = Normalized(after - before);
    // Neighbours at the same place give no direction, so a fixed one keeps the corners finite.
    return LengthSquared(tangent) > 0 ? tangent : FORWARD;
}

/// Any unit vector square to the given one, preferring one that lies level.
Vec3 Square(const Vec3& direction, const Vec3& preferred) {
    const Vec3 side = Normalized(glm::cross(direction, preferred));
    // Reached when the two vectors are parallel or one is zero. The axis is chosen so as not to
    // lie nearly along the direction, which would make the cross product vanish again.
    return LengthSquared(side) > 0 ? side
                                   : Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? RIGHT : UP));
}

void Begin(Mesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
}

/// Joins ring `ring` to the next, both of `count` corners, wrapping round where the rings are closed.
void JoinRings(Mesh& mesh, std::uint32_t ring, std::uint32_t count, bool isClosed) {
    const std::uint32_t first = ring * count;
    const std::uint32_t next = first + count;
    // An open ring has one side fewer than corners: a band's two corners give one quad. A closed
    // ring of 3 gives three, the last joining corner 2 to corner 0.
    for (std::uint32_t k = 0; k + (isClosed ? 0 : 1) < count; ++k) {
        const std::uint32_t k1 = (k + 1) % count;
        // Two triangles for each quad, wound the same way: for ring 0 of a band they are 0, 2, 1
        // and 1, 2, 3.
        mesh.indices.insert(mesh.indices.end(), {first + k, next + k, first + k1, first + k1, next + k, next + k1});
    }
}

}  // namespace

void BuildBand(Mesh& mesh, const std::vector<StripPoint>& points, const Vec3& viewer) {
    Begin(mesh);
    // Also keeps the division by the number of points less one from being by zero.
    if (points.size() >= 2) {
        for (size_t i = 0; i < points.size(); ++i) {
            const StripPoint& point = points[i];
            const Vec3 toViewer = Normalized(viewer - point.position);
            const Vec3 side = Square(TangentAt(points, i), toViewer) * (point.width * 0.5f);
            const Vec3 normal = LengthSquared(toViewer) > 0 ? toViewer : UP;
            // Runs from 0 to 1 by index, not by distance: with five points the second is at 0.25
            // however far away it lies.
            const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            mesh.vertices.push_back({point.position - side, normal, point.color, {0, along}});
            mesh.vertices.push_back({point.position + side, normal, point.color, {1, along}});
        }
        for (std::uint32_t ring = 0; ring + 1 < points.size(); ++ring) JoinRings(mesh, ring, 2, false);
    }
    // Marked for an empty mesh too, since clearing it is a change.
    mesh.MarkChanged();
}

void BuildTube(Mesh& mesh, const std::vector<StripPoint>& points, int sides) {
    Begin(mesh);
    // Fewer than three sides would enclose nothing.
    const auto count = static_cast<std::uint32_t>(std::max(sides, 3));
    if (points.size() >= 2) {
        for (size_t i = 0; i < points.size(); ++i) {
            const StripPoint& point = points[i];
            const Vec3 tangent = TangentAt(points, i);
            const Vec3 across = Square(tangent, UP);
            // Together with `across` this spans the plane square to the line, in which the circle
            // below is laid out.
            const Vec3 over = glm::cross(tangent, across);
            for (std::uint32_t k = 0; k < count; ++k) {
                const float angle = 2 * PI * static_cast<float>(k) / static_cast<float>(count);
                const Vec3 normal = across * std::cos(angle) + over * std::sin(angle);
                mesh.vertices.push_back({point.position + normal * (point.width * 0.5f), normal, point.color});
            }
        }
        for (std::uint32_t ring = 0; ring + 1 < points.size(); ++ring) JoinRings(mesh, ring, count, true);
    }
    mesh.MarkChanged();
}

Vec3 ViewerPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetTransform().Position() : Vec3(0, 100, 0);
}

}  // namespace Engine
