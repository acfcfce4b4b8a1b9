/*
 * Keeps a pose relative to the parent and derives the world pose from it on demand. Writing a new
 * local value marks the transform and everything below it stale; the next world reading composes
 * the matrix again, bringing the parent up to date on the way. World setters convert their
 * argument into the parent's space and go through the local setters.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Divides axis by axis, and takes `fallback` on an axis whose divisor is nothing.
Vec3 Divide(const Vec3& value, const Vec3& divisor, const Vec3& fallback) {
    Vec3 result = fallback;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-9f) result[axis] = value[axis] / divisor[axis];
    }
    return result;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    if (std::exchange(localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != scale) Invalidate();
}

const Mat4& Transform::LocalToWorld() const {
    if (isStale) Refresh();
    return localToWorld;
}

Quat Transform::Rotation() const {
    if (isStale) Refresh();
    return worldRotation;
}

std::uint32_t Transform::Version() const {
    if (isStale) Refresh();
    return version;
}

Vec3 Transform::WorldScale() const {
    const Mat4& matrix = LocalToWorld();
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Transform::Rotate(const Vec3& degrees) {
    SetLocalRotation(glm::normalize(localRotation * FromEuler(degrees)));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* parent = Parent();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes the pose in reverse order: offset, rotation, then scale. On an unrotated root at x =
    // 1 with scale 2, world x = 5 gives (5 - 1) / 2 = 2.
    return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

Transform* Transform::Parent() const {
    return object.Parent() ? &object.Parent()->transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    // Read before the move, since afterwards these would answer for the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    if (parent == Parent() || !object.MoveUnder(parent ? &parent->object : nullptr)) return;

    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Rescales by the ratio of old to new world length. Local 2 under a parent of 3 has length
        // 6; as a root it reads 2, so it becomes 2 * 6 / 2 = 6.
        SetLocalScale(Divide(localScale * scale, WorldScale(), localScale));
    }
    // Comes after the pose is written, so that code run from here finds the object in its final
    // place.
    object.RefreshActivity();
    object.NotifyParentChanged();
}

int Transform::ChildCount() const {
    return static_cast<int>(object.Children().size());
}

Transform& Transform::Child(int index) const {
    return object.Children().at(index)->transform;
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale too, so there is nothing left to mark or announce
    // below.
    if (isStale) return;
    isStale = true;
    OnMoved();
    for (const auto& child : object.Children()) child->transform.Invalidate();
}

void Transform::Refresh() const {
    localToWorld = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* parent = Parent()) {
        // LocalToWorld refreshes the parent if need be; the next line reads its worldRotation
        // directly and relies on that.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * worldRotation;
    }
    isStale = false;
    ++version;
}

}  // namespace Engine
