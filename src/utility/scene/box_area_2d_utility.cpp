/*
 * Computes a box's flat size and the eight points at its edge middles and corners. Each point
 * comes from one helper that adds signed fractions of the scaled size to the object's position, so
 * a change there moves them all.
 */
#include "utility/scene/box_area_2d_utility.h"

#include "engine/scene/transform.h"

namespace Morvik::SceneUti::BoxArea2DUtility {
namespace {

/// The centre moved by the given fractions of the scaled size.
Vec2 At(const BoxCollider& box, float alongX, float alongY) {
    const Engine::Vec3 centre = box.GetTransform().Position();
    // Half a size reaches an edge: centre (2, 3), size (4, 2) and fractions (0.5, -0.5) give (4,
    // 2). The object's rotation plays no part.
    return Vec2(centre.x, centre.y) + GetScaledSize(box) * Vec2(alongX, alongY);
}

}  // namespace

Vec2 GetScaledSize(const BoxCollider& box) {
    const Engine::Vec3 scale = box.GetTransform().LocalScale();
    return {box.Size().x * scale.x, box.Size().y * scale.y};
}

Vec2 GetTopPos(const BoxCollider& box) {
    return At(box, 0, 0.5f);
}
Vec2 GetBottomPos(const BoxCollider& box) {
    return At(box, 0, -0.5f);
}
Vec2 GetRightPos(const BoxCollider& box) {
    return At(box, 0.5f, 0);
}
Vec2 GetLeftPos(const BoxCollider& box) {
    return At(box, -0.5f, 0);
}
Vec2 GetTopLeftPos(const BoxCollider& box) {
    return At(box, -0.5f, 0.5f);
}
Vec2 GetTopRightPos(const BoxCollider& box) {
    return At(box, 0.5f, 0.5f);
}
Vec2 GetBottomLeftPos(const BoxCollider& box) {
    return At(box, -0.5f, -0.5f);
}
Vec2 GetBottomRightPos(const BoxCollider& box) {
    return At(box, 0.5f, -0.5f);
}

}  // namespace Morvik::SceneUti::BoxArea2DUtility
