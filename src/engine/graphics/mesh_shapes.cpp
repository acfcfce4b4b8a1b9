#include "engine/graphics/mesh_shapes.h"

namespace Engine::Shapes {
namespace {

Vec3 FaceNormal(const Face& face) {
    Vec3 sum(0);
    for (size_t i = 0; i < face.size(); ++i) sum += glm::cross(face[i], face[(i + 1) % face.size()]);
    return sum;
}

Vec3 Centroid(const Face& face) {
    Vec3 sum(0);
    for (const Vec3& corner : face) sum += corner;
    return sum / static_cast<float>(face.size());
}

/// For a convex shape about the origin: turns the face so that it looks away from the centre.
void AddOutward(Faces& faces, Face face) {
    if (glm::dot(FaceNormal(face), Centroid(face)) < 0) std::ranges::reverse(face);
    faces.push_back(std::move(face));
}

/// A point on the ring of `radius` at height y; angle 0 lies on +z, and the angle turns toward +x.
Vec3 OnRing(const Vec2& radius, float y, int step, int segments) {
    const float angle = 2 * PI * static_cast<float>(step) / static_cast<float>(segments);
    return {radius.x * std::sin(angle), y, radius.y * std::cos(angle)};
}

/// A corner of a bevelled box: on the side of axis `full`, short of the other sides by the bevel.
Vec3 BoxPoint(const Vec3& half, float bevel, const Vec3& signs, int full) {
    Vec3 point = (half - bevel) * signs;
    point[full] = half[full] * signs[full];
    return point;
}

Vec3 Signs(int bits) {
    return {bits & 1 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f, bits & 4 ? 1.0f : -1.0f};
}

/// The flat side of `axis` toward `sign`.
Face BoxSide(const Vec3& half, float bevel, int axis, float sign) {
    Face face;
    for (const Vec2& turn : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        Vec3 signs(0);
        signs[axis] = sign;
        signs[(axis + 1) % 3] = turn.x;
        signs[(axis + 2) % 3] = turn.y;
        face.push_back(BoxPoint(half, bevel, signs, axis));
    }
    return face;
}

/// The strip cut off the edge where the sides of `axis` and `next` meet, running along the third axis.
Face BoxChamfer(const Vec3& half, float bevel, Vec3 signs, int axis, int next) {
    const int along = 3 - axis - next;
    signs[along] = 1;
    Vec3 back = signs;
    back[along] = -1;
    return {BoxPoint(half, bevel, signs, axis), BoxPoint(half, bevel, signs, next), BoxPoint(half, bevel, back, next),
            BoxPoint(half, bevel, back, axis)};
}

}  // namespace

Faces BevelledBox(const Vec3& size, float bevel) {
    Faces faces;
    const Vec3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        AddOutward(faces, BoxSide(half, bevel, axis, 1));
        AddOutward(faces, BoxSide(half, bevel, axis, -1));
        for (int bits = 0; bits < 4; ++bits) {
            const Vec3 pair = Signs(bits);
            Vec3 signs(0);
            signs[axis] = pair.x;
            signs[(axis + 1) % 3] = pair.y;
            AddOutward(faces, BoxChamfer(half, bevel, signs, axis, (axis + 1) % 3));
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs = Signs(corner);
        AddOutward(faces,
                   {BoxPoint(half, bevel, signs, 0), BoxPoint(half, bevel, signs, 1), BoxPoint(half, bevel, signs, 2)});
    }
    return faces;
}

Faces Cylinder(const Vec3& size, float top, int segments) {
    Faces faces;
    const Vec2 radius(size.x * 0.5f, size.z * 0.5f);
    const float half = size.y * 0.5f;
    Face bottomLid;
    Face topLid;
    for (int i = 0; i < segments; ++i) {
        bottomLid.push_back(OnRing(radius, -half, i, segments));
        topLid.push_back(OnRing(radius * top, half, i, segments));
        AddOutward(faces, {OnRing(radius, -half, i, segments), OnRing(radius, -half, i + 1, segments),
                           OnRing(radius * top, half, i + 1, segments), OnRing(radius * top, half, i, segments)});
    }
    AddOutward(faces, bottomLid);
    AddOutward(faces, topLid);
    return faces;
}

Faces Sphere(const Vec3& size, int segments) {
    Faces faces;
    const int rings = std::max(2, segments / 2);
    const auto ring = [&](int index) {
        const float latitude = PI * (static_cast<float>(index) / static_cast<float>(rings) - 0.5f);
        return std::pair{Vec2(size.x, size.z) * (0.5f * std::cos(latitude)), size.y * 0.5f * std::sin(latitude)};
    };
    for (int r = 0; r < rings; ++r) {
        const auto [lowRadius, lowY] = ring(r);
        const auto [highRadius, highY] = ring(r + 1);
        for (int i = 0; i < segments; ++i) {
            AddOutward(faces, {OnRing(lowRadius, lowY, i, segments), OnRing(lowRadius, lowY, i + 1, segments),
                               OnRing(highRadius, highY, i + 1, segments), OnRing(highRadius, highY, i, segments)});
        }
    }
    return faces;
}

Faces Lathe(const std::vector<Vec2>& profile, int segments) {
    Faces faces;
    const auto at = [segments](const Vec2& point, int step) { return OnRing(Vec2(point.x), point.y, step, segments); };
    for (size_t p = 0; p + 1 < profile.size(); ++p) {
        for (int i = 0; i < segments; ++i) {
            faces.push_back(
                {at(profile[p], i), at(profile[p], i + 1), at(profile[p + 1], i + 1), at(profile[p + 1], i)});
        }
    }
    // A lid looks away from the profile point next to it.
    const auto lid = [&](const Vec2& end, const Vec2& neighbour) {
        Face face;
        for (int i = 0; i < segments; ++i) face.push_back(at(end, i));
        if ((glm::dot(FaceNormal(face), UP) > 0) != (end.y > neighbour.y)) std::ranges::reverse(face);
        if (end.x != 0 && end.y != neighbour.y) faces.push_back(std::move(face));
    };
    if (profile.front() == profile.back()) return faces;  // a ring, such as a coil of rope
    lid(profile.front(), profile[1]);
    lid(profile.back(), profile[profile.size() - 2]);
    return faces;
}

float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

}  // namespace Engine::Shapes
