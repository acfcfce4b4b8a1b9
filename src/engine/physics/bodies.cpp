// The physics world's side of rigid bodies: their shape of parts, their settings, and where the simulation has them.
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/clock.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Dividing by nothing would make the body static.
constexpr float MIN_MASS = 1e-4f;
/// Below these speeds, in units and radians per second, a body may fall asleep.
constexpr float SLEEPING_SPEED = 0.05f;

/// Drag takes the share `drag * step` of the velocity each step, in the simulation's terms of a share per second.
btScalar Damping(float drag, float step) {
    const float keptPerStep = 1 / (1 + std::max(drag, 0.0f) * step);
    return 1 - std::pow(keptPerStep, 1 / step);
}

btVector3 Unfrozen(Axes frozen) {
    return {Has(frozen, 0) ? 0.0f : 1.0f, Has(frozen, 1) ? 0.0f : 1.0f, Has(frozen, 2) ? 0.0f : 1.0f};
}

float Content(const ColliderVolume& volume) {
    if (volume.kind == ColliderVolume::Kind::Box)
        return 8 * volume.halfExtents.x * volume.halfExtents.y * volume.halfExtents.z;
    const float disc = PI * volume.radius * volume.radius;
    return disc * (4 * volume.radius / 3 + 2 * volume.halfSegment);
}

/// The centre of the parts, each weighed by its volume.
Vec3 CenterOf(const std::vector<ColliderProxy*>& parts) {
    Vec3 weighed{0}, plain{0};
    float total = 0;
    for (const ColliderProxy* part : parts) {
        const float weight = Content(part->volume);
        weighed += part->volume.center * weight;
        plain += part->volume.center;
        total += weight;
    }
    if (total > 1e-9f) return weighed / total;
    return parts.empty() ? Vec3(0) : plain / static_cast<float>(parts.size());
}

unsigned NextBodyId() {
    static unsigned lastId = 0;
    // Past the largest, ids start again at 1, long after the first bodies are gone.
    lastId = lastId == std::numeric_limits<int>::max() ? 1 : lastId + 1;
    return lastId;
}

btTransform BodyPose(const Vec3& position, const Quat& rotation, const Vec3& centerOfMass) {
    return ToBullet(position + rotation * centerOfMass, rotation);
}

}  // namespace

PhysicsBody::PhysicsBody(Rigidbody& owner)
    : rigidbody(owner), id(NextBodyId()), shape(std::make_unique<btCompoundShape>()) {
    body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, shape.get()));
    body->setUserPointer(&sim);
    body->setSleepingThresholds(SLEEPING_SPEED, SLEEPING_SPEED);
    sim.object = body.get();
    sim.body = this;
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsWorld::Join(Rigidbody& rigidbody) {
    PhysicsBody& body = rigidbody.Body();
    Transform& transform = rigidbody.GetTransform();
    body.body->setCenterOfMassTransform(BodyPose(transform.Position(), transform.Rotation(), body.centerOfMass));
    body.syncedVersion = transform.Version();
    body.movedHandler = transform.OnMoved.Add([this, raw = &body] { Queue(*raw); });
    body.sim.order = ++lastSerial;
    Simulation().addRigidBody(body.body.get());
    body.isInWorld = true;
    bodies.push_back(&body);
    ApplySettings(body);
    contacts->Mark(body.sim);

    // A body added to an object takes over the colliders below it that were static or another body's.
    rigidbody.Object().ForEachBehaviour<Collider>([&](Collider& collider) {
        if (collider.proxy && collider.proxy->body != &body && collider.AttachedRigidbody() == &rigidbody) {
            collider.Rejoin();
        }
    });
}

void PhysicsWorld::Leave(Rigidbody& rigidbody) {
    PhysicsBody& body = *rigidbody.body;
    rigidbody.GetTransform().OnMoved.Remove(body.movedHandler);
    // Its colliders stop touching, as if they were switched off.
    for (const ColliderProxy* part : body.parts) contacts->Forget(*part);
    WakeBodiesNear(*body.body);
    Simulation().removeRigidBody(body.body.get());
    contacts->Forget(body.sim);
    body.isInWorld = false;
    body.targetPosition.reset();
    std::erase(bodies, &body);
}

void PhysicsWorld::Configure(Rigidbody& rigidbody) {
    if (!rigidbody.body) return;
    PhysicsBody& body = *rigidbody.body;
    // The simulation sorts bodies into moving and not moving as they join.
    const bool rejoins = body.isInWorld && body.body->isKinematicObject() != rigidbody.IsKinematic();
    if (rejoins) Simulation().removeRigidBody(body.body.get());
    ApplySettings(body);
    if (rejoins) Simulation().addRigidBody(body.body.get());
    if (body.isInWorld) contacts->Mark(body.sim);
}

void PhysicsWorld::ApplySettings(PhysicsBody& body) {
    const Rigidbody& settings = body.rigidbody;
    btRigidBody& simulated = *body.body;
    const bool isKinematic = settings.IsKinematic();
    const int kinematicFlag = btCollisionObject::CF_KINEMATIC_OBJECT;
    simulated.setCollisionFlags(isKinematic ? simulated.getCollisionFlags() | kinematicFlag
                                            : simulated.getCollisionFlags() & ~kinematicFlag);

    const float mass = std::max(settings.Mass(), MIN_MASS);
    btVector3 inertia(0, 0, 0);
    if (!isKinematic && body.shape->getNumChildShapes() > 0) body.shape->calculateLocalInertia(mass, inertia);
    simulated.setMassProps(isKinematic ? 0 : mass, inertia);
    simulated.updateInertiaTensor();

    const float step = Time::FixedDeltaTime();
    simulated.setDamping(Damping(settings.Drag(), step), Damping(settings.AngularDrag(), step));
    simulated.setLinearFactor(Unfrozen(settings.FreezePosition()));
    simulated.setAngularFactor(Unfrozen(settings.FreezeRotation()));
    const int gravityFlag = BT_DISABLE_WORLD_GRAVITY;
    simulated.setFlags(settings.UseGravity() ? simulated.getFlags() & ~gravityFlag
                                             : simulated.getFlags() | gravityFlag);
    simulated.setGravity(settings.UseGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));

    if (isKinematic) {
        simulated.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        if (simulated.getActivationState() == DISABLE_DEACTIVATION) simulated.forceActivationState(ACTIVE_TAG);
        simulated.activate(true);
    }
}

void PhysicsWorld::Reshape(PhysicsBody& body) {
    btCompoundShape& shape = *body.shape;
    const btTransform objectPose =
        body.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBullet(-body.centerOfMass));
    body.centerOfMass = CenterOf(body.parts);
    const LayerMask before = body.sim.layers;
    body.sim.layers = {};
    for (const ColliderProxy* part : body.parts) body.sim.layers.bits |= 1u << part->layer;
    for (int i = 0; i < shape.getNumChildShapes(); ++i) {
        const ColliderProxy& part = *ProxyOf(*shape.getChildShape(i));
        shape.updateChildTransform(i, ToBullet(part.volume.center - body.centerOfMass, part.volume.rotation), false);
    }
    shape.recalculateLocalAabb();
    body.body->setCenterOfMassTransform(objectPose *
                                        btTransform(btQuaternion::getIdentity(), ToBullet(body.centerOfMass)));
    ApplySettings(body);
    if (!body.isInWorld) return;
    Simulation().updateSingleAabb(body.body.get());
    // The pair filter weighed the body's layers when it first overlapped what is round it: a part on a new layer
    // may meet some of that.
    if ((body.sim.layers.bits & ~before.bits) != 0) PairAgain(*body.body);
    contacts->Mark(body.sim);
}

void PhysicsWorld::Synchronise(PhysicsBody& body) {
    body.isQueued = false;
    if (!body.isInWorld) return;
    Transform& transform = body.rigidbody.GetTransform();
    btRigidBody& simulated = *body.body;
    if (const auto target = std::exchange(body.targetPosition, std::nullopt)) {
        const btTransform pose = BodyPose(*target, transform.Rotation(), body.centerOfMass);
        // A kinematic body keeps the pose that it had before the step, and takes the velocity of the move from it.
        simulated.isKinematicObject() ? simulated.setWorldTransform(pose) : simulated.setCenterOfMassTransform(pose);
        transform.SetPosition(*target);
    } else if (transform.Version() != body.syncedVersion) {
        simulated.setCenterOfMassTransform(BodyPose(transform.Position(), transform.Rotation(), body.centerOfMass));
    } else {
        return;
    }
    body.syncedVersion = transform.Version();
    simulated.activate();
    Simulation().updateSingleAabb(&simulated);
    contacts->Mark(body.sim);
}

}  // namespace Engine
