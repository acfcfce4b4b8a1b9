// The static solid colliders of the loaded scenes, as the triangles that the navigation mesh is baked from.
#include <array>

#include "engine/navigation/nav_bake.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Round things stand in the mesh as prisms of this many sides.
constexpr int ROUND_SIDES = 8;

// A collider that belongs to a rigidbody is left out even if that body is kinematic, since only
// the presence of a body is tested.
bool IsStaticSolid(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !collider.AttachedRigidbody();
}

template <class Visit>
void ForEachStaticSolid(const Scene& scene, Visit&& visit) {
    for (const auto& root : scene.Roots()) {
        root->ForEachBehaviour<Collider>([&](const Collider& collider) {
            if (IsStaticSolid(collider)) visit(collider);
        });
    }
}

void AddBox(StaticGeometry& geometry, const ColliderVolume& volume) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Spreads the low three bits of i over the axes: i = 5 is binary 101, which gives (1, -1,
        // 1).
        const Vec3 sign(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners.push_back(volume.center + volume.rotation * (sign * volume.halfExtents));
    }
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    geometry.AddConvex(corners, {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}},
                       volume.center);
}

Vec3 AxisVector(Axis axis) {
    return axis == Axis::X ? RIGHT : axis == Axis::Y ? UP : FORWARD;
}

/// A prism around the capsule's segment, as long as the capsule from cap to cap.
void AddCapsule(StaticGeometry& geometry, const ColliderVolume& volume) {
    const Vec3 along = volume.rotation * AxisVector(volume.axis);
    // Any axis but the capsule's own is square to it, so the cross product below is a unit vector
    // too and the rim comes out round.
    const Vec3 side = volume.rotation * AxisVector(volume.axis == Axis::Y ? Axis::X : Axis::Y);
    const Vec3 other = glm::cross(along, side);
    // The flat ends lie at the tips of the caps: radius 0.5 and half segment 0.5 give 1, a prism 2
    // long.
    const float halfLength = volume.halfSegment + volume.radius;
    std::vector<Vec3> corners;
    // The first two faces are the ends, filled corner by corner in the loop; the sides are
    // appended behind them.
    std::vector<std::vector<int>> faces(2);
    for (int i = 0; i < ROUND_SIDES; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / ROUND_SIDES;
        const Vec3 rim = (side * std::cos(angle) + other * std::sin(angle)) * volume.radius;
        corners.push_back(volume.center + rim - along * halfLength);
        corners.push_back(volume.center + rim + along * halfLength);
        faces[0].push_back(2 * i);
        faces[1].push_back(2 * i + 1);
        // Wraps so that the last side closes the ring: i = 7 joins corners 14 and 15 to 1 and 0.
        const int next = (i + 1) % ROUND_SIDES;
        faces.push_back({2 * i, 2 * i + 1, 2 * next + 1, 2 * next});
    }
    geometry.AddConvex(corners, faces, volume.center);
}

}  // namespace

// Stores the solid as planes facing outward, which ColumnThrough intersects. Needs at least one
// corner, three or more indices per face, and `inside` within the solid.
void StaticGeometry::AddConvex(const std::vector<Vec3>& corners, const std::vector<std::vector<int>>& faces,
                               const Vec3& inside) {
    Solid& solid = solids.emplace_back();
    solid.bounds = {corners[0], corners[0]};
    for (const Vec3& corner : corners) {
        solid.bounds.min = glm::min(solid.bounds.min, corner);
        solid.bounds.max = glm::max(solid.bounds.max, corner);
    }
    bounds = {glm::min(bounds.min, solid.bounds.min), glm::max(bounds.max, solid.bounds.max)};
    for (const std::vector<int>& face : faces) {
        const Vec3& a = corners[face[0]];
        // The first three corners alone set the plane, so the others must lie in it. Their winding
        // is free, as the next line turns the normal away from `inside`.
        Vec3 normal = Normalized(glm::cross(corners[face[1]] - a, corners[face[2]] - a));
        if (glm::dot(normal, a - inside) < 0) normal = -normal;
        // A face squashed to nothing bounds nothing.
        if (normal != Vec3(0)) solid.faces.emplace_back(normal, -glm::dot(normal, a));
    }
}

bool HasStaticGeometry(const Scene& scene) {
    bool found = false;
    ForEachStaticSolid(scene, [&](const Collider&) { found = true; });
    return found;
}

StaticGeometry CollectStaticGeometry(const std::vector<Scene*>& scenes) {
    StaticGeometry geometry;
    for (const Scene* scene : scenes) {
        ForEachStaticSolid(*scene, [&](const Collider& collider) {
            const ColliderVolume volume = collider.Volume();
            // Every kind but Box becomes a prism, so its radius, half segment and axis must be
            // set.
            volume.kind == ColliderVolume::Kind::Box ? AddBox(geometry, volume) : AddCapsule(geometry, volume);
        });
    }
    return geometry;
}

}  // namespace Engine
