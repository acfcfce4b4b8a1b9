// How colliders' volumes become shapes of the simulation, and how the two kinds of numbers convert.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The smallest size that a shape takes, so that a collider scaled to nothing stays a valid shape.
constexpr float MIN_SIZE = 1e-3f;
/// Below this a part is taken to be where it was; the pose that a moving body writes back differs by rounding.
constexpr float SAME_POSE = 1e-4f;

bool IsNear(const Vec3& a, const Vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(SAME_POSE)));
}

}  // namespace

bool IsSameSize(const ColliderVolume& a, const ColliderVolume& b) {
    return a.kind == b.kind && a.axis == b.axis && IsNear(a.halfExtents, b.halfExtents) &&
           IsNear({a.radius, a.halfSegment, 0}, {b.radius, b.halfSegment, 0});
}

bool IsSamePose(const ColliderVolume& a, const ColliderVolume& b) {
    return IsNear(a.center, b.center) && std::abs(glm::dot(a.rotation, b.rotation)) >= 1 - 1e-6f;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderVolume& volume, ColliderProxy& proxy) {
    std::unique_ptr<btCollisionShape> shape;
    const float radius = std::max(volume.radius, MIN_SIZE);
    if (volume.kind == ColliderVolume::Kind::Box) {
        const Vec3 halfExtents = glm::max(volume.halfExtents, Vec3(MIN_SIZE));
        shape = std::make_unique<btBoxShape>(ToBullet(halfExtents));
        // The margin lies inside the box, so it may not be thicker than the box is.
        shape->setMargin(std::min(shape->getMargin(), std::min({halfExtents.x, halfExtents.y, halfExtents.z}) / 2));
    } else if (volume.halfSegment <= 0) {
        shape = std::make_unique<btSphereShape>(radius);
    } else if (volume.axis == Axis::X) {
        shape = std::make_unique<btCapsuleShapeX>(radius, 2 * volume.halfSegment);
    } else if (volume.axis == Axis::Y) {
        shape = std::make_unique<btCapsuleShape>(radius, 2 * volume.halfSegment);
    } else {
        shape = std::make_unique<btCapsuleShapeZ>(radius, 2 * volume.halfSegment);
    }
    shape->setUserPointer(&proxy);
    return shape;
}

ColliderVolume InFrameOf(const Transform& transform, ColliderVolume volume) {
    const Quat inverse = glm::conjugate(transform.Rotation());
    volume.center = inverse * (volume.center - transform.Position());
    volume.rotation = glm::normalize(inverse * volume.rotation);
    return volume;
}

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Engine
