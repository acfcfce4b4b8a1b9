#include "engine/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/process_wide.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

SimObject& SimOfProxy(const btBroadphaseProxy* proxy) {
    return *PhysicsWorld::SimOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

PhysicsBody* BodyOf(const SimObject& object) {
    return object.body ? object.body : object.lone->body;
}

bool IsMoving(const SimObject& object) {
    return object.body && !object.body->body->isStaticOrKinematicObject();
}

/// What the pair filter weighs of an object, kept in the two filter words of its broadphase handle, which nothing else
/// here reads: the filter runs for every overlap of bounds that the broadphase meets, many times a step, and the
/// handle is at hand there while the object is a few steps away. The group holds a lone collider's layer and kind,
/// the mask the body that the object belongs to, if any.
constexpr int FILTER_LAYER = 0x1f;
constexpr int FILTER_LONE = 0x20;
constexpr int FILTER_TRIGGER = 0x40;
static_assert(Layers::MAX_COUNT - 1 <= FILTER_LAYER);

int FilterGroup(const SimObject& object) {
    if (!object.lone) return 0;
    return object.lone->layer | FILTER_LONE | (object.lone->isTrigger ? FILTER_TRIGGER : 0);
}

int FilterMask(const SimObject& object) {
    const PhysicsBody* body = BodyOf(object);
    return body ? static_cast<int>(body->id) : 0;
}

/// Whether the bounds that the broadphase has of an object hold these.
bool Holds(const btBroadphaseProxy& handle, const btVector3& min, const btVector3& max) {
    for (int axis = 0; axis < 3; ++axis) {
        if (min[axis] < handle.m_aabbMin[axis] || max[axis] > handle.m_aabbMax[axis]) return false;
    }
    return true;
}

/// Lets in the pairs that can touch: a trigger and anything, or two solids of which one is moved by the simulation,
/// never two of one body. A lone collider and a body pair if its layer meets one of the body's parts' layers, which
/// are weighed again part by part; two bodies always pair.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const int body = proxy0->m_collisionFilterMask;
        if (body != 0 && body == proxy1->m_collisionFilterMask) return false;
        const int a = proxy0->m_collisionFilterGroup;
        const int b = proxy1->m_collisionFilterGroup;
        const bool hasTrigger = ((a | b) & FILTER_TRIGGER) != 0;
        if (!hasTrigger && !IsMoving(SimOfProxy(proxy0)) && !IsMoving(SimOfProxy(proxy1))) return false;
        const Layers& layers = ProcessWide<Layers>();
        if ((a & b & FILTER_LONE) != 0) return layers.Meet(a & FILTER_LAYER, b & FILTER_LAYER);
        if (((a | b) & FILTER_LONE) == 0) return true;
        const bool isFirstLone = (a & FILTER_LONE) != 0;
        const int layer = (isFirstLone ? a : b) & FILTER_LAYER;
        return (layers.meets[layer].bits & SimOfProxy(isFirstLone ? proxy1 : proxy0).layers.bits) != 0;
    }
};

/// Offers the broadphase's pair cache every object whose bounds meet a body's, for the pair filter to weigh afresh.
struct PairOffer : btBroadphaseAabbCallback {
    PairOffer(btOverlappingPairCache& pairCache, btBroadphaseProxy& offered) : cache(pairCache), body(offered) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy != &body) cache.addOverlappingPair(const_cast<btBroadphaseProxy*>(proxy), &body);
        return true;
    }

    btOverlappingPairCache& cache;
    btBroadphaseProxy& body;
};

bool PartsMeet(const btCollisionShape* first, const btCollisionShape* second) {
    const ColliderProxy* a = PhysicsWorld::ProxyOf(*first);
    const ColliderProxy* b = PhysicsWorld::ProxyOf(*second);
    return !a || !b || ProcessWide<Layers>().Meet(a->layer, b->layer);
}

/// Triggers only sense: their pairs are tested after the step, and never simulated.
struct Dispatcher : btCollisionDispatcher {
    explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        setNearCallback(&NearCallback);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return a->hasContactResponse() && b->hasContactResponse() && btCollisionDispatcher::needsCollision(a, b);
    }

    /// A crowd's senses make many trigger pairs, which the handles' filter words pass by without a visit to either
    /// object; the step's other pairs go on as before.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const int groups = pair.m_pProxy0->m_collisionFilterGroup | pair.m_pProxy1->m_collisionFilterGroup;
        if ((groups & FILTER_TRIGGER) == 0) defaultNearCallback(pair, dispatcher, info);
    }
};

/// Keeps each object's list of the trigger pairs that it is in.
struct PairTracker : btOverlappingPairCallback {
    explicit PairTracker(Contacts& contactList) : contacts(contactList) {}

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override {
        contacts.Pair(SimOfProxy(proxy0), SimOfProxy(proxy1));
        return nullptr;
    }
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher*) override {
        contacts.Unpair(SimOfProxy(proxy0), SimOfProxy(proxy1));
        return nullptr;
    }
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) override {
        contacts.Forget(SimOfProxy(proxy));
    }

    Contacts& contacts;
};

/// Wakes the bodies that rest on, or are about to meet, something that the simulation does not move.
struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

/// The world's walks over every object, made to pass the standing colliders by. A lone collider is static and never
/// wakes, so each walk did nothing for it but visit it, and a world of many trees paid for each of them every step.
/// What may move, the bodies, is still met in the order of the world's array, as the plain walks meet it: that order
/// numbers the islands, and so orders the solver's bodies and contacts.
class SteppedWorld : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                 btCollisionConfiguration* configuration);

    // Each object joins with the pair filter's words, which the broadphase weighs as the object joins.
    void addCollisionObject(btCollisionObject* object, int = 0, int = 0) override {
        const SimObject& sim = *PhysicsWorld::SimOf(*object);
        btDiscreteDynamicsWorld::addCollisionObject(object, FilterGroup(sim), FilterMask(sim));
        Joined(*object);
    }
    void addRigidBody(btRigidBody* body) override {
        const SimObject& sim = *PhysicsWorld::SimOf(*body);
        btDiscreteDynamicsWorld::addRigidBody(body, FilterGroup(sim), FilterMask(sim));
        Joined(*body);
    }
    void addRigidBody(btRigidBody* body, int, int) override { addRigidBody(body); }
    void removeRigidBody(btRigidBody* body) override {
        btDiscreteDynamicsWorld::removeRigidBody(body);
        Left(*body);
    }
    void removeCollisionObject(btCollisionObject* object) override {
        btDiscreteDynamicsWorld::removeCollisionObject(object);
        Left(*object);
    }

    void updateAabbs() override {
        if (m_forceUpdateAllAabbs) return btDiscreteDynamicsWorld::updateAabbs();
        for (btCollisionObject* object : Movers()) {
            if (object->isActive()) updateSingleAabb(object);
        }
    }

    void saveKinematicState(btScalar timeStep) override {
        for (btCollisionObject* object : Movers()) {
            btRigidBody* body = btRigidBody::upcast(object);
            if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
                body->saveKinematicState(timeStep);
            }
        }
    }

    /// The objects that are not static, or may wake, in the order of the world's array.
    const std::vector<btCollisionObject*>& Movers() {
        if (areMoversUnsorted) {
            std::ranges::sort(movers, {}, &btCollisionObject::getWorldArrayIndex);
            areMoversUnsorted = false;
        }
        return movers;
    }

private:
    static bool MayMove(const btCollisionObject& object) {
        return btRigidBody::upcast(&object) || !object.isStaticObject();
    }

    void Joined(btCollisionObject& object) {
        if (!MayMove(object)) {
            // As the islands leave a static object after its first step.
            object.setCompanionId(-2);
            return;
        }
        if (std::ranges::find(movers, &object) != movers.end()) return;
        movers.push_back(&object);
        areMoversUnsorted = true;
    }

    void Left(btCollisionObject& object) {
        // Taking an object out moves the world's last object into its place.
        std::erase(movers, &object);
        areMoversUnsorted = true;
    }

    std::vector<btCollisionObject*> movers;
    bool areMoversUnsorted = false;
};

/// Numbers the islands as the plain manager does, walking only what may move: what is static or kinematic joins no
/// island, and a static object keeps the marks that its first step gave it.
class SteppedIslands : public btSimulationIslandManager {
public:
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
        int index = 0;
        for (btCollisionObject* object : static_cast<SteppedWorld&>(*world).Movers()) {
            if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
            object->setCompanionId(-1);
            object->setHitFraction(1);
        }
        initUnionFind(index);
        findUnions(dispatcher, world);
    }

    void storeIslandActivationState(btCollisionWorld* world) override {
        int index = 0;
        for (btCollisionObject* object : static_cast<SteppedWorld&>(*world).Movers()) {
            if (object->isStaticOrKinematicObject()) {
                object->setIslandTag(-1);
                object->setCompanionId(-2);
                continue;
            }
            object->setIslandTag(getUnionFind().find(index));
            getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
            object->setCompanionId(-1);
            ++index;
        }
    }
};

SteppedWorld::SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                           btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(SteppedIslands), 16)) SteppedIslands();
}

}  // namespace

struct PhysicsWorld::Library {
    explicit Library(Contacts& contacts) : pairs(contacts) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&pairs);
        // Only what is awake has its bounds brought up to date by the step; the rest is updated where it changes.
        world.setForceUpdateAllAabbs(false);
        gCompoundChildShapePairCallback = &PartsMeet;
        gCompoundCompoundChildShapePairCallback = &PartsMeet;
    }
    ~Library() {
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }

    // The broadphase calls the first two, so they outlive it.
    PairFilter filter;
    PairTracker pairs;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

ColliderProxy::ColliderProxy(Collider& owner, unsigned serialNumber) : collider(owner), serial(serialNumber) {}

ColliderProxy::~ColliderProxy() = default;

SimObject& ColliderProxy::Sim() {
    return IsPart() ? body->sim : sim;
}

PhysicsWorld& PhysicsWorld::Get() {
    return ProcessWide<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : contacts(std::make_unique<Contacts>()) {
    library = std::make_unique<Library>(*contacts);
    SetGravity(gravity);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Join(Collider& collider) {
    auto& proxy = collider.proxy = std::make_unique<ColliderProxy>(collider, ++lastSerial);
    proxy->isTrigger = collider.IsTrigger();
    proxy->layer = collider.Object().layer;
    Rigidbody* rigidbody = collider.AttachedRigidbody();
    proxy->body = rigidbody ? &rigidbody->Body() : nullptr;
    proxy->volume = collider.Volume();
    proxy->body && !proxy->isTrigger ? JoinAsPart(*proxy) : JoinAlone(*proxy);

    Transform& transform = collider.GetTransform();
    proxy->movedHandler = transform.OnMoved.Add([this, raw = proxy.get()] { Queue(*raw); });
    transform.Version();
}

void PhysicsWorld::JoinAsPart(ColliderProxy& proxy) {
    PhysicsBody& body = *proxy.body;
    proxy.volume = InFrameOf(body.rigidbody.GetTransform(), proxy.volume);
    proxy.shape = MakeShape(proxy.volume, proxy);
    body.shape->addChildShape(btTransform::getIdentity(), proxy.shape.get());
    body.parts.push_back(&proxy);
    Reshape(body);
}

void PhysicsWorld::JoinAlone(ColliderProxy& proxy) {
    proxy.shape = MakeShape(proxy.volume, proxy);
    proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                             (proxy.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object.setUserPointer(&proxy.sim);
    proxy.sim.object = &object;
    proxy.sim.lone = &proxy;
    proxy.sim.order = proxy.serial;
    proxy.sim.layers.bits = 1u << proxy.layer;
    library->world.addCollisionObject(&object);
    // Static objects never fall asleep or wake: they cost nothing while they stand still.
    object.setActivationState(ISLAND_SLEEPING);
    if (!proxy.isTrigger) WakeBodiesNear(object);
    contacts->Mark(proxy.sim);
}

void PhysicsWorld::Leave(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy;
    contacts->Forget(proxy);
    collider.GetTransform().OnMoved.Remove(proxy.movedHandler);
    if (proxy.IsPart()) {
        PhysicsBody& body = *proxy.body;
        body.shape->removeChildShape(proxy.shape.get());
        std::erase(body.parts, &proxy);
        Reshape(body);
    } else {
        if (!proxy.isTrigger) WakeBodiesNear(*proxy.object);
        library->world.removeCollisionObject(proxy.object.get());
        contacts->Forget(proxy.sim);
    }
    collider.proxy.reset();
}

void PhysicsWorld::Queue(ColliderProxy& proxy) {
    if (!std::exchange(proxy.isQueued, true)) queuedColliders.emplace_back(&proxy.collider);
}

void PhysicsWorld::Queue(PhysicsBody& body) {
    if (!std::exchange(body.isQueued, true)) queuedBodies.emplace_back(&body.rigidbody);
}

void PhysicsWorld::Synchronise() {
    Synchronise(true);
}

void PhysicsWorld::Synchronise(bool withTriggers) {
    // Bodies first, so that their parts are measured against the pose that the bodies will have.
    for (size_t i = 0; i < queuedBodies.size(); ++i) {
        if (Rigidbody* rigidbody = queuedBodies[i]; rigidbody && rigidbody->body) Synchronise(*rigidbody->body);
    }
    queuedBodies.clear();
    size_t kept = 0;
    for (size_t i = 0; i < queuedColliders.size(); ++i) {
        Collider* collider = queuedColliders[i];
        if (!collider || !collider->proxy) continue;
        if (collider->proxy->isTrigger && !withTriggers) {
            if (kept != i) queuedColliders[kept] = std::move(queuedColliders[i]);
            ++kept;
            continue;
        }
        Synchronise(*collider->proxy);
    }
    queuedColliders.resize(kept);
}

void PhysicsWorld::Synchronise(ColliderProxy& proxy) {
    proxy.isQueued = false;
    ColliderVolume volume = proxy.collider.Volume();
    if (proxy.IsPart()) volume = InFrameOf(proxy.body->rigidbody.GetTransform(), volume);
    const bool isResized = !IsSameSize(volume, proxy.volume);
    if (!isResized && IsSamePose(volume, proxy.volume)) return;
    proxy.volume = volume;
    if (isResized) proxy.shape = Reshaped(proxy);
    proxy.IsPart() ? Reshape(*proxy.body) : Place(proxy, isResized);
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Reshaped(ColliderProxy& proxy) {
    auto shape = MakeShape(proxy.volume, proxy);
    if (proxy.IsPart()) {
        proxy.body->shape->removeChildShape(proxy.shape.get());
        proxy.body->shape->addChildShape(btTransform::getIdentity(), shape.get());
    } else {
        proxy.object->setCollisionShape(shape.get());
        library->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy.object->getBroadphaseHandle(),
                                                                           &library->dispatcher);
    }
    return shape;
}

void PhysicsWorld::Place(ColliderProxy& proxy, bool isResized) {
    btCollisionObject& object = *proxy.object;
    if (proxy.isTrigger) {
        object.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
        PlaceTriggerBounds(object, isResized);
        contacts->Mark(proxy.sim);
        return;
    }
    WakeBodiesNear(object);
    object.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
    library->world.updateSingleAabb(&object);
    WakeBodiesNear(object);
    contacts->Mark(proxy.sim);
}

void PhysicsWorld::PlaceTriggerBounds(btCollisionObject& object, bool isResized) {
    // What a trigger touches is tested against its shape where it stands, so bounds wider than it only let a few more
    // pairs be tested; a walker's wide sense meets many objects in the broadphase, and is sent there every few steps
    // instead of every step.
    constexpr btScalar SLACK = 0.5f;
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    btBroadphaseProxy& handle = *object.getBroadphaseHandle();
    if (!isResized && Holds(handle, min, max)) return;
    const btVector3 slack(SLACK, SLACK, SLACK);
    library->broadphase.setAabb(&handle, min - slack, max + slack, &library->dispatcher);
}

void PhysicsWorld::Simulate(float deltaTime) {
    // The step never simulates a trigger, and what it senses is tested after the step: a trigger that moves with a
    // body goes to the broadphase once, where the step has put the body, and not a second time before it.
    Synchronise(false);
    library->world.stepSimulation(deltaTime, 0);
    WriteBack();
    Synchronise();
    contacts->Detect(library->world);
}

void PhysicsWorld::ReportContacts() {
    contacts->Report();
}

void PhysicsWorld::ReplayTriggerEnters(const ColliderProxy& trigger) {
    contacts->Replay(trigger);
}

void PhysicsWorld::WriteBack() {
    for (PhysicsBody* body : bodies) {
        const btRigidBody& simulated = *body->body;
        if (simulated.isStaticOrKinematicObject() || !simulated.isActive()) continue;
        const Quat rotation = FromBullet(simulated.getWorldTransform().getRotation());
        Transform& transform = body->rigidbody.GetTransform();
        transform.SetPosition(FromBullet(simulated.getWorldTransform().getOrigin()) - rotation * body->centerOfMass);
        transform.SetRotation(rotation);
        body->syncedVersion = transform.Version();
        contacts->Mark(body->sim);
    }
}

void PhysicsWorld::PairAgain(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    PairOffer offer(*library->broadphase.getOverlappingPairCache(), *object.getBroadphaseHandle());
    library->broadphase.aabbTest(min, max, offer);
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    Waker waker;
    library->broadphase.aabbTest(min, max, waker);
}

void PhysicsWorld::SetGravity(const Vec3& newGravity) {
    gravity = newGravity;
    library->world.setGravity(ToBullet(gravity));
}

btDiscreteDynamicsWorld& PhysicsWorld::Simulation() {
    return library->world;
}

ColliderProxy* PhysicsWorld::ProxyOf(const btCollisionObject& object, int part) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound()) return ProxyOf(shape);
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    return part >= 0 && part < compound.getNumChildShapes() ? ProxyOf(*compound.getChildShape(part)) : nullptr;
}

ColliderProxy* PhysicsWorld::ProxyOf(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
}

SimObject* PhysicsWorld::SimOf(const btCollisionObject& object) {
    return static_cast<SimObject*>(object.getUserPointer());
}

}  // namespace Engine
