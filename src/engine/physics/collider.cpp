/*
 * Turns a collider's local centre and size into a volume in world units, and tells the physics
 * world when they change. Volume applies the object's pose and leaves the sizes to the subclass's
 * Measure; ClosestPoint and GetBounds work from that result, so neither needs a proxy. A changed
 * centre or size queues the proxy for an update, while a changed trigger flag or body makes the
 * collider leave and join again. Without a proxy the setters just store their value.
 */
#include "engine/physics/collider.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/content/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Vec3 AxisVector(Axis axis) {
    Vec3 vector{0};
    vector[static_cast<int>(axis)] = 1;
    return vector;
}

/// The larger world scale of the two axes across a capsule's length.
float AcrossScale(const Vec3& worldScale, Axis along) {
    const int axis = static_cast<int>(along);
    // The remainder wraps round to the other two axes: for Y, index 1, it picks 2 and 0, which are
    // Z and X.
    return std::max(worldScale[(axis + 1) % 3], worldScale[(axis + 2) % 3]);
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    // The exchange yields the old flag, so setting the same value again does not rejoin and so
    // keeps the current touches.
    if (std::exchange(isTrigger, trigger) != trigger && proxy) Rejoin();
}

void Collider::SetCenter(const Vec3& localCenter) {
    center = localCenter;
    Resize();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return Object().GetBehaviourInParents<Rigidbody>();
}

ColliderVolume Collider::Volume() const {
    const Transform& transform = GetTransform();
    ColliderVolume volume;
    volume.center = transform.TransformPoint(center);
    volume.rotation = transform.Rotation();
    Measure(transform.WorldScale(), volume);
    return volume;
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
    const ColliderVolume volume = Volume();
    if (volume.kind == ColliderVolume::Kind::Box) {
        // The conjugate of a unit quaternion is its inverse, so this brings the point into the
        // box's own axes, where clamping each component finds the nearest point.
        const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
        return volume.center + volume.rotation * glm::clamp(local, -volume.halfExtents, volume.halfExtents);
    }
    const Vec3 along = volume.rotation * AxisVector(volume.axis);
    const float onSegment = std::clamp(glm::dot(point - volume.center, along), -volume.halfSegment, volume.halfSegment);
    const Vec3 spine = volume.center + along * onSegment;
    const Vec3 outward = point - spine;
    // A point exactly on the spine has length 0 and is returned here, so Normalized does not get a
    // zero vector.
    return glm::length(outward) <= volume.radius ? point : spine + Normalized(outward) * volume.radius;
}

Bounds Collider::GetBounds() const {
    const ColliderVolume volume = Volume();
    const glm::mat3 rotation = glm::mat3_cast(volume.rotation);
    Vec3 halfSize;
    if (volume.kind == ColliderVolume::Kind::Box) {
        for (int axis = 0; axis < 3; ++axis)
            halfSize[axis] = glm::dot(glm::abs(glm::row(rotation, axis)), volume.halfExtents);
    } else {
        halfSize = glm::abs(rotation * AxisVector(volume.axis)) * volume.halfSegment + Vec3(volume.radius);
    }
    return {volume.center - halfSize, volume.center + halfSize};
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
}

void Collider::ReplayTriggerEnters() {
    if (proxy && proxy->isTrigger) PhysicsWorld::Get().ReplayTriggerEnters(*proxy);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Join(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Leave(*this);
}

void Collider::OnParentChanged() {
    // The body it joined with, which may differ from the one now found above it. Moving about
    // beneath the same body needs no rejoin.
    const Rigidbody* joined = proxy && proxy->body ? &proxy->body->rigidbody : nullptr;
    if (proxy && joined != AttachedRigidbody()) Rejoin();
}

void Collider::Resize() {
    if (proxy) PhysicsWorld::Get().Queue(*proxy);
}

void Collider::Rejoin() {
    PhysicsWorld::Get().Leave(*this);
    PhysicsWorld::Get().Join(*this);
}

void BoxCollider::SetSize(const Vec3& localSize) {
    size = localSize;
    Resize();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
    fields.Check(glm::all(glm::greaterThanEqual(size, Vec3(0))), "size", "may not be negative");
}

void BoxCollider::Measure(const Vec3& worldScale, ColliderVolume& volume) const {
    volume.kind = ColliderVolume::Kind::Box;
    volume.halfExtents = size * worldScale / 2.0f;
}

void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    Resize();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields.Check(radius >= 0, "radius", "may not be negative");
}

void SphereCollider::Measure(const Vec3& worldScale, ColliderVolume& volume) const {
    volume.kind = ColliderVolume::Kind::Capsule;
    // The half segment keeps its default of 0, which makes the capsule a sphere and its axis
    // irrelevant.
    volume.radius = radius * std::max({worldScale.x, worldScale.y, worldScale.z});
}

void CapsuleCollider::SetRadius(float localRadius) {
    radius = localRadius;
    Resize();
}

void CapsuleCollider::SetHeight(float localHeight) {
    height = localHeight;
    Resize();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction = axis;
    Resize();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
    fields.Enum("direction", direction, {{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
    fields.Check(radius >= 0, "radius", "may not be negative");
    fields.Check(height >= 0, "height", "may not be negative");
}

void CapsuleCollider::Measure(const Vec3& worldScale, ColliderVolume& volume) const {
    volume.kind = ColliderVolume::Kind::Capsule;
    volume.axis = direction;
    volume.radius = radius * AcrossScale(worldScale, direction);
    // Needs the scaled radius from the line above. At scale 1, radius 0.5 and height 2 give 2 / 2
    // - 0.5 = 0.5; height 0.6 would give -0.2 and is raised to 0, as ClosestPoint clamps between
    // minus and plus this value.
    volume.halfSegment = std::max(0.0f, height * worldScale[static_cast<int>(direction)] / 2 - volume.radius);
}

}  // namespace Engine
