/*
 * Changes single axes of a transform's position or local angles, and turns a transform to face a
 * point in the plane. The setters and increments pass through World, Local or Euler, which choose
 * the accessor pair, and end in Edit.
 */
#include "utility/scene/transform_utility.h"

namespace Morvik::SceneUti::TransformUtility {
namespace {

using Engine::Vec3;

/// Reads one vector of the transform, changes one axis and writes it back.
template <class Get, class Set>
void Edit(Transform& transform, Get get, Set set, int axis, float value, bool isIncrement) {
    // The whole vector is read and written back so the other two axes keep their values. From (1,
    // 2, 3), axis 1 and value 5 give (1, 5, 3) when setting and (1, 7, 3) when incrementing.
    Vec3 vector = (transform.*get)();
    vector[axis] = isIncrement ? vector[axis] + value : value;
    (transform.*set)(vector);
}

void World(Transform& transform, int axis, float value, bool isIncrement) {
    Edit(transform, &Transform::Position, &Transform::SetPosition, axis, value, isIncrement);
}

void Local(Transform& transform, int axis, float value, bool isIncrement) {
    Edit(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, value, isIncrement);
}

void Euler(Transform& transform, int axis, float value, bool isIncrement) {
    Edit(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, axis, value, isIncrement);
}

}  // namespace

// Axis numbers are 0 for x, 1 for y and 2 for z; the last argument is false to set and true to
// add.
void SetPosX(Transform& t, float x) {
    World(t, 0, x, false);
}
void SetPosY(Transform& t, float y) {
    World(t, 1, y, false);
}
void SetPosZ(Transform& t, float z) {
    World(t, 2, z, false);
}
void IncrementPosX(Transform& t, float x) {
    World(t, 0, x, true);
}
void IncrementPosY(Transform& t, float y) {
    World(t, 1, y, true);
}
void IncrementPosZ(Transform& t, float z) {
    World(t, 2, z, true);
}

void SetLocalPosX(Transform& t, float x) {
    Local(t, 0, x, false);
}
void SetLocalPosY(Transform& t, float y) {
    Local(t, 1, y, false);
}
void SetLocalPosZ(Transform& t, float z) {
    Local(t, 2, z, false);
}
void IncrementLocalPosX(Transform& t, float x) {
    Local(t, 0, x, true);
}
void IncrementLocalPosY(Transform& t, float y) {
    Local(t, 1, y, true);
}
void IncrementLocalPosZ(Transform& t, float z) {
    Local(t, 2, z, true);
}

void SetLocalEulerX(Transform& t, float x) {
    Euler(t, 0, x, false);
}
void SetLocalEulerY(Transform& t, float y) {
    Euler(t, 1, y, false);
}
void SetLocalEulerZ(Transform& t, float z) {
    Euler(t, 2, z, false);
}
void IncrementLocalEulerX(Transform& t, float x) {
    Euler(t, 0, x, true);
}
void IncrementLocalEulerY(Transform& t, float y) {
    Euler(t, 1, y, true);
}
void IncrementLocalEulerZ(Transform& t, float z) {
    Euler(t, 2, z, true);
}

// The factor is 180 / pi, so the result is in degrees, from -180 to 180. From (0, 0), the point
// (1, 1) gives 45 and (0, 1) gives 90; equal points give 0.
float GetAngle(const Vec2& from, const Vec2& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

void Look2D(Transform& transform, const Vec2& target, float angleOffset) {
    const Vec3 position = transform.Position();
    // The offset is the direction the object faces when unrotated. With 90, a target straight
    // above gives 90 - 90 = 0, so no turn.
    const float angle = GetAngle({position.x, position.y}, target) - angleOffset;
    // Replaces the whole rotation, so any earlier tilt about x or y is lost.
    transform.SetRotation(Engine::FromEuler(Vec3(0, 0, angle)));
}

}  // namespace Morvik::SceneUti::TransformUtility
