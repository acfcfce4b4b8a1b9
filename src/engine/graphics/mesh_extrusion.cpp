// The extruded outline: a polygon that may be concave, so its faces are cut into triangles by clipping ears.
#include <array>

#include "engine/graphics/mesh_shapes.h"

namespace Engine::Shapes {
namespace {

using Outline = std::vector<Vec2>;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// Touching the rim counts as inside, or an ear could cut across a corner that lies on its long side.
bool IsInside(const Vec2& point, const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

bool IsEar(const Outline& outline, const std::vector<size_t>& left, size_t at) {
    const Vec2& a = outline[left[(at + left.size() - 1) % left.size()]];
    const Vec2& b = outline[left[at]];
    const Vec2& c = outline[left[(at + 1) % left.size()]];
    if (Cross(b - a, c - b) <= 0) return false;
    return std::ranges::none_of(left, [&](size_t i) {
        const Vec2& point = outline[i];
        return point != a && point != b && point != c && IsInside(point, a, b, c);
    });
}

/// Triangles of a counter-clockwise outline, each counter-clockwise; a tangled outline gives up on what is left.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<size_t> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() > 2) {
        size_t at = 0;
        while (at < left.size() && !IsEar(outline, left, at)) ++at;
        if (at == left.size()) break;
        triangles.push_back({left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return triangles;
}

/// Each corner moved inward by `distance` from both of its edges; a sharp corner moves no more than three times that.
Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    const auto inward = [](const Vec2& from, const Vec2& to) {
        const Vec2 along = Normalized(to - from);
        return Vec2(-along.y, along.x);
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& previous = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2& next = outline[(i + 1) % outline.size()];
        const Vec2 first = inward(previous, outline[i]);
        const Vec2 second = inward(outline[i], next);
        Vec2 miter = (first + second) / std::max(1 + glm::dot(first, second), 1e-3f);
        if (glm::length(miter) > 3) miter = Normalized(miter) * 3.0f;
        inset.push_back(outline[i] + miter * distance);
    }
    return inset;
}

void AddWall(Faces& faces, const Outline& low, float lowZ, const Outline& high, float highZ) {
    for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        faces.push_back({Vec3(low[i], lowZ), Vec3(low[next], lowZ), Vec3(high[next], highZ), Vec3(high[i], highZ)});
    }
}

/// The front looks toward +z, the back toward -z.
void AddFace(Faces& faces, const Outline& outline, float z, bool isFront) {
    for (const auto& triangle : Triangulate(outline)) {
        Face face{Vec3(outline[triangle[0]], z), Vec3(outline[triangle[1]], z), Vec3(outline[triangle[2]], z)};
        if (!isFront) std::ranges::reverse(face);
        faces.push_back(std::move(face));
    }
}

}  // namespace

Faces Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    Outline rim = outline;
    if (SignedArea(rim) < 0) std::ranges::reverse(rim);
    const Outline face = Inset(rim, bevel);
    const float half = depth * 0.5f;
    Faces faces;
    AddFace(faces, face, -half, false);
    AddFace(faces, face, half, true);
    if (bevel <= 0) {
        AddWall(faces, rim, -half, rim, half);
        return faces;
    }
    AddWall(faces, face, -half, rim, bevel - half);
    AddWall(faces, rim, bevel - half, rim, half - bevel);
    AddWall(faces, rim, half - bevel, face, half);
    return faces;
}

}  // namespace Engine::Shapes
