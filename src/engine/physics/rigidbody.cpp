/*
 * Turns calls on a body into calls on its Bullet counterpart, which `Body()` makes and configures
 * on first use. Velocities are written straight to it and forces go by way of `Push`; both wake
 * the body, since Bullet does not integrate one that sleeps. Enabling joins the physics world and
 * disabling leaves it.
 */
#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/content/fields.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

const std::vector<EnumName<Axes>> AXIS_NAMES{{"X", Axes::X}, {"Y", Axes::Y}, {"Z", Axes::Z}};

/// `arm` leads from the centre of mass to where the force acts.
void Push(btRigidBody& body, const Vec3& force, const btVector3& arm, ForceMode mode) {
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Bullet divides by the mass, which this cancels: an acceleration of 3 on a mass of 2 goes in
    // as a force of 6.
    const btVector3 weighed = ToBullet(ignoresMass ? force * body.getMass() : force);
    const bool actsOverStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // A force gathers until the step uses it, while an impulse changes the velocity at once.
    actsOverStep ? body.applyForce(weighed, arm) : body.applyImpulse(weighed, arm);
    body.activate();
}

}  // namespace

// Defined here, where `PhysicsBody` is complete; the header only declares it, and `unique_ptr`
// needs the whole type to delete it.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    Configure();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(Body().body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    btRigidBody& simulated = *Body().body;
    // Bullet weighs forces by this factor but not a velocity that is set: with a factor of (1, 0,
    // 1), (2, 5, 0) becomes (2, 0, 0).
    simulated.setLinearVelocity(ToBullet(velocity) * simulated.getLinearFactor());
    simulated.activate();
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(Body().body->getAngularVelocity()) * RAD_TO_DEG;
}

void Rigidbody::SetAngularVelocity(const Vec3& degreesPerSecond) {
    btRigidBody& simulated = *Body().body;
    simulated.setAngularVelocity(ToBullet(degreesPerSecond * DEG_TO_RAD) * simulated.getAngularFactor());
    simulated.activate();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (!isKinematic) Push(*Body().body, force, btVector3(0, 0, 0), mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    // Moves still queued would leave the centre of mass, and so the arm, out of date.
    PhysicsWorld::Get().Synchronise();
    btRigidBody& simulated = *Body().body;
    if (!isKinematic) Push(simulated, force, ToBullet(position) - simulated.getCenterOfMassPosition(), mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    PhysicsWorld::Get().Synchronise();
    const Vec3 center = FromBullet(Body().body->getCenterOfMassPosition());
    const float distance = glm::distance(center, position);
    if (radius > 0 && distance > radius) return;
    // Only the direction uses the lowered point: 3 units to the side with a modifier of 4 gives
    // 0.6 sideways and 0.8 along `UP`.
    const Vec3 away = Normalized(center - (position - UP * upwardsModifier));
    // At distance 4 of a radius of 10, the share is 0.6.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    // A body right at the point has no direction away from it, and is thrown up.
    AddForce((away == Vec3(0) ? UP : away) * force * share, mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
    PhysicsBody& physicsBody = Body();
    // Outside the world no step would carry out the move, so the transform takes it at once.
    if (!physicsBody.isInWorld) return GetTransform().SetPosition(position);
    physicsBody.targetPosition = position;
    PhysicsWorld::Get().Queue(physicsBody);
}

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields.Flags("freezePosition", freezePosition, AXIS_NAMES);
    fields.Flags("freezeRotation", freezeRotation, AXIS_NAMES);
    fields.Check(mass > 0, "mass", "must be above 0");
    fields.Check(drag >= 0, "drag", "may not be negative");
    fields.Check(angularDrag >= 0, "angularDrag", "may not be negative");
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Join(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Leave(*this);
}

PhysicsBody& Rigidbody::Body() const {
    if (!body) {
        body = std::make_unique<PhysicsBody>(const_cast<Rigidbody&>(*this));
        // `body` is already set here, so a call to `Body()` during configuration finds it instead
        // of making another.
        PhysicsWorld::Get().Configure(body->rigidbody);
    }
    return *body;
}

void Rigidbody::Configure() {
    // Without a simulated body there is nothing to update; `Body()` applies the settings when it
    // makes one.
    if (body) PhysicsWorld::Get().Configure(*this);
}

}  // namespace Engine
