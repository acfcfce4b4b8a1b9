/*
 * Answers ray and sphere queries against the Bullet world, and passes gravity through to it. Each
 * query first synchronises the world, so that colliders moved since the last step are met where
 * they stand now. Bullet then calls back in two stages: `needsCollision` turns away whole objects
 * by their lone collider, and `addSingleResult` weighs the very collider that was met, which for a
 * body is one of its parts.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation.h"

namespace Engine {
namespace {

/// Rays and probes pass triggers, and see only solids on the layers asked for.
bool IsSought(const ColliderProxy* proxy, LayerMask layers) {
    return proxy && !proxy->isTrigger && layers.Contains(proxy->layer);
}

/// An object of one trigger is passed without looking at its shape; a body's parts are weighed one by one.
bool MaySeek(const btBroadphaseProxy* proxy, LayerMask layers) {
    const SimObject* object = PhysicsWorld::SimOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return object && (!object->lone || IsSought(object->lone, layers));
}

struct NearestHit : btCollisionWorld::RayResultCallback {
    explicit NearestHit(LayerMask mask) : layers(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MaySeek(proxy, layers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isNormalInWorld) override {
        // For a compound, Bullet puts the index of the child that was hit into the triangle index.
        // A plain shape brings no shape info, and `ProxyOf` then reads the shape itself.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* proxy = PhysicsWorld::ProxyOf(*result.m_collisionObject, part);
        // Handing back the old fraction leaves the ray as long as it was, so a trigger part that
        // is passed does not hide a solid behind it.
        if (!IsSought(proxy, layers) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = &proxy->collider;
        normal = isNormalInWorld ? result.m_hitNormalLocal
                                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    LayerMask layers;
    Collider* collider = nullptr;
    // Bullet's constructor leaves this unset, so it may be read only once `collider` is set.
    btVector3 normal;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    explicit Overlaps(LayerMask mask) : layers(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MaySeek(proxy, layers); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        for (const btCollisionObjectWrapper* side : {first, second}) {
            ColliderProxy* proxy = PhysicsWorld::ProxyOf(*side->getCollisionShape());
            // Bullet also reports points across a small gap, with a positive distance. The probe's
            // own shape has no user pointer, so its side gives a null proxy and drops out.
            if (point.getDistance() <= 0 && IsSought(proxy, layers)) found.push_back(proxy);
        }
        return 0;
    }

    LayerMask layers;
    std::vector<ColliderProxy*> found;
};

}  // namespace

namespace Physics {

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask layerMask) {
    const Vec3 unit = Normalized(direction);
    // The negated comparison refuses a NaN distance too.
    if (unit == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Synchronise();
    const btVector3 from = ToBullet(origin);
    // The cap keeps the end point finite when the distance is infinite.
    const btVector3 to = ToBullet(origin + unit * std::min(maxDistance, 1e6f));
    NearestHit nearest(layerMask);
    world.Simulation().rayTest(from, to, nearest);
    if (!nearest.collider) return std::nullopt;
    const float fraction = nearest.m_closestHitFraction;
    // The fraction is a share of the capped ray: 0.25 of a ray of 20 units gives a distance of 5.
    return RaycastHit{nearest.collider, FromBullet(from.lerp(to, fraction)), Normalized(FromBullet(nearest.normal)),
                      fraction * glm::distance(FromBullet(from), FromBullet(to))};
}

std::vector<Collider*> OverlapSphere(const Vec3& position, float radius, LayerMask layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Synchronise();
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(position, NO_ROTATION));
    Overlaps overlaps(layerMask);
    world.Simulation().contactTest(&probe, overlaps);

    std::ranges::sort(overlaps.found, {}, &ColliderProxy::serial);
    // `unique` drops only neighbours, so it relies on the sort: serials 7, 3, 7 become 3, 7, 7 and
    // then 3, 7.
    overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()), overlaps.found.end());
    std::vector<Collider*> colliders;
    for (ColliderProxy* proxy : overlaps.found) colliders.push_back(&proxy->collider);
    return colliders;
}

Vec3 Gravity() {
    return PhysicsWorld::Get().Gravity();
}

void SetGravity(const Vec3& gravity) {
    PhysicsWorld::Get().SetGravity(gravity);
}

}  // namespace Physics
}  // namespace Engine
