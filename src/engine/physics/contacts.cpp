#include "engine/physics/contacts.h"

#include <algorithm>
#include <tuple>

#include <btBulletCollisionCommon.h>

#include "engine/core/process_wide.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using FoundPairs = std::vector<std::pair<ColliderProxy*, ColliderProxy*>>;

/// Whether two touching colliders make a trigger pair.
bool Counts(const ColliderProxy& a, const ColliderProxy& b) {
    return (a.isTrigger || b.isTrigger) && (!a.body || a.body != b.body) &&
           ProcessWide<Layers>().Meet(a.layer, b.layer);
}

/// Gathers every pair of a trigger and a collider that the two objects bring together.
struct TriggerTest : btCollisionWorld::ContactResultCallback {
    explicit TriggerTest(FoundPairs& into) : found(into) { found.clear(); }

    FoundPairs& found;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        ColliderProxy* a = PhysicsWorld::ProxyOf(*first->getCollisionShape());
        ColliderProxy* b = PhysicsWorld::ProxyOf(*second->getCollisionShape());
        if (a && b && Counts(*a, *b) && point.getDistance() <= 0) found.emplace_back(a, b);
        return 0;
    }
};

/// Where a shape reaches, a little wider than the simulation's own bounds, so that no rounding of the exact test can
/// find a touch that these rule out.
struct Bounds {
    Bounds(const btCollisionShape& shape, const btTransform& pose) {
        constexpr btScalar SLACK = 0.01f;
        shape.getAabb(pose, min, max);
        min -= btVector3(SLACK, SLACK, SLACK);
        max += btVector3(SLACK, SLACK, SLACK);
    }
    explicit Bounds(const SimObject& object)
        : Bounds(*object.object->getCollisionShape(), object.object->getWorldTransform()) {}

    bool Meet(const Bounds& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }

    /// Whether all of it lies inside the sphere: its corner farthest from the centre does.
    bool IsWithin(const btVector3& center, btScalar radius) const {
        btVector3 farthest = (min - center).absolute();
        farthest.setMax((max - center).absolute());
        return farthest.length2() < radius * radius;
    }

    btVector3 min, max;
};

/// Settles the plain cases of a trigger pair without the exact test, which builds a collision algorithm each time:
/// colliders on layers that never meet, bounds apart, and a trigger sphere clearly touching or clearly missing a
/// sphere or a capsule, or holding another shape whole, as a crowd stands inside one another's senses. What lies
/// within a hair of touching is left to the exact test. Knows one object of the pairs, so that its bounds are taken
/// once.
class TriggerShortcut {
public:
    explicit TriggerShortcut(const SimObject& tested) : object(tested), bounds(tested) {}

    /// Whether the pair is settled; if so, what touches is added to `found`.
    bool Settle(const SimObject& other, FoundPairs& found) const {
        if (!LayersMeet(object, other)) return true;
        const Bounds near(other);
        if (!bounds.Meet(near)) return true;
        if (IsSphereTrigger(object)) return SettleWithSphere(object, other, near, found);
        if (IsSphereTrigger(other)) return SettleWithSphere(other, object, bounds, found);
        return false;
    }

private:
    enum class Verdict { Touching, Apart, Unsure };

    /// Further than the exact test could ever be off.
    static constexpr btScalar CLEARLY = 0.01f;

    /// A trigger pair holds at least one lone collider.
    static bool LayersMeet(const SimObject& a, const SimObject& b) {
        const ColliderProxy& lone = a.lone ? *a.lone : *b.lone;
        const SimObject& other = a.lone ? b : a;
        return (ProcessWide<Layers>().meets[lone.layer].bits & other.layers.bits) != 0;
    }

    static bool IsSphereTrigger(const SimObject& object) {
        return object.lone && object.lone->isTrigger &&
               object.object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    }

    /// Settled where each collider of `other` that would count is clearly in or out of the sphere.
    static bool SettleWithSphere(const SimObject& sphere, const SimObject& other, const Bounds& otherBounds,
                                 FoundPairs& found) {
        ColliderProxy& trigger = *sphere.lone;
        const btVector3& center = sphere.object->getWorldTransform().getOrigin();
        const btScalar radius = static_cast<const btSphereShape&>(*sphere.object->getCollisionShape()).getRadius();
        const btCollisionShape& shape = *other.object->getCollisionShape();
        const btTransform& pose = other.object->getWorldTransform();
        if (other.lone) {
            const Verdict verdict = Against(center, radius, shape, pose, otherBounds);
            if (verdict == Verdict::Touching && Counts(trigger, *other.lone)) found.emplace_back(&trigger, other.lone);
            return verdict != Verdict::Unsure;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        const size_t before = found.size();
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            const btCollisionShape& child = *compound.getChildShape(i);
            ColliderProxy* part = PhysicsWorld::ProxyOf(child);
            if (!part || !Counts(trigger, *part)) continue;
            const btTransform childPose = pose * compound.getChildTransform(i);
            const Verdict verdict = Against(center, radius, child, childPose, Bounds(child, childPose));
            if (verdict == Verdict::Unsure) {
                found.resize(before);
                return false;
            }
            if (verdict == Verdict::Touching) found.emplace_back(&trigger, part);
        }
        return true;
    }

    /// A sphere against one shape of a collider.
    static Verdict Against(const btVector3& center, btScalar radius, const btCollisionShape& shape,
                           const btTransform& pose, const Bounds& shapeBounds) {
        btScalar gap = 0;
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            gap = center.distance(pose.getOrigin()) - radius - static_cast<const btSphereShape&>(shape).getRadius();
        } else if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
            const btScalar along =
                btClamped(axis.dot(center - pose.getOrigin()), -capsule.getHalfHeight(), capsule.getHalfHeight());
            gap = center.distance(pose.getOrigin() + axis * along) - radius - capsule.getRadius();
        } else {
            return shapeBounds.IsWithin(center, radius) ? Verdict::Touching : Verdict::Unsure;
        }
        return gap < -CLEARLY ? Verdict::Touching : gap > CLEARLY ? Verdict::Apart : Verdict::Unsure;
    }

    const SimObject& object;
    const Bounds bounds;
};

bool IsAwake(ColliderProxy& proxy) {
    return proxy.Sim().object->isActive();
}

SceneObject& CollisionReceiver(Collider& collider) {
    Rigidbody* body = collider.AttachedRigidbody();
    return body ? body->Object() : collider.Object();
}

}  // namespace

void Contacts::Mark(SimObject& object) {
    if (std::exchange(object.markedStep, step) != step) marked.push_back(&object);
}

void Contacts::Pair(SimObject& first, SimObject& second) {
    const bool hasTrigger = (first.lone && first.lone->isTrigger) || (second.lone && second.lone->isTrigger);
    if (!hasTrigger || std::ranges::count(first.triggerPartners, &second) > 0) return;
    first.triggerPartners.push_back(&second);
    second.triggerPartners.push_back(&first);
    Mark(first);
    Mark(second);
}

void Contacts::Unpair(SimObject& first, SimObject& second) {
    if (std::erase(first.triggerPartners, &second) + std::erase(second.triggerPartners, &first) == 0) return;
    Mark(first);
    Mark(second);
}

void Contacts::Forget(SimObject& object) {
    for (SimObject* partner : std::exchange(object.triggerPartners, {})) Unpair(*partner, object);
    std::erase(marked, &object);
    object.markedStep = 0;
}

void Contacts::Forget(const ColliderProxy& proxy) {
    const auto involves = [&proxy](const Touch& touch) { return touch.first == &proxy || touch.second == &proxy; };
    std::erase_if(triggerTouches, involves);
    std::erase_if(collisionTouches, involves);
}

void Contacts::Detect(btCollisionWorld& world) {
    const auto isMarked = [this](ColliderProxy& proxy) { return proxy.Sim().markedStep == step; };
    TestTriggerPairs(world);
    Reconcile(triggerTouches, true,
              [&](const Touch& touch) { return isMarked(*touch.first) || isMarked(*touch.second); });
    ReadCollisions(world);
    Reconcile(collisionTouches, false,
              [](const Touch& touch) { return IsAwake(*touch.first) || IsAwake(*touch.second); });
    // A replay, queued before the step, comes before an exit of the same two that the step found.
    std::ranges::sort(pending, {}, [](const Event& event) {
        return std::tuple(std::min(event.firstSerial, event.secondSerial),
                          std::max(event.firstSerial, event.secondSerial), event.kind != Kind::ReplayedTriggerEnter);
    });
    marked.clear();
    ++step;
}

Contacts::Touch Contacts::Ordered(ColliderProxy& first, ColliderProxy& second) {
    ColliderProxy& front = first.serial < second.serial ? first : second;
    ColliderProxy& back = &front == &first ? second : first;
    return {&front, &back, std::uint64_t{front.serial} << 32 | back.serial};
}

void Contacts::TestTriggerPairs(btCollisionWorld& world) {
    TriggerTest test(triggerPairs);
    for (SimObject* object : marked) {
        const TriggerShortcut shortcut(*object);
        for (SimObject* partner : object->triggerPartners) {
            // A pair of two marked objects is tested once, and always in the same direction.
            if (partner->markedStep == step && partner->order < object->order) continue;
            if (shortcut.Settle(*partner, test.found)) continue;
            const bool isFirst = object->order < partner->order;
            world.contactPairTest(isFirst ? object->object : partner->object,
                                  isFirst ? partner->object : object->object, test);
        }
    }
    confirmed.clear();
    for (const auto& [a, b] : test.found) confirmed.push_back(Ordered(*a, *b));
}

void Contacts::ReadCollisions(btCollisionWorld& world) {
    confirmed.clear();
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        if (!a.isActive() && !b.isActive()) continue;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderProxy* first = PhysicsWorld::ProxyOf(a, point.m_index0);
            ColliderProxy* second = PhysicsWorld::ProxyOf(b, point.m_index1);
            if (!first || !second) continue;
            // The points of a manifold mostly join the same two colliders: each is kept once, ahead of the sort.
            const Touch touch = Ordered(*first, *second);
            if (confirmed.empty() || confirmed.back() != touch) confirmed.push_back(touch);
        }
    }
}

template <class IsRetested>
void Contacts::Reconcile(std::vector<Touch>& touching, bool areTriggers, IsRetested isRetested) {
    std::ranges::sort(confirmed);
    confirmed.erase(std::unique(confirmed.begin(), confirmed.end()), confirmed.end());
    const auto report = [&](Kind kind, const Touch& touch) {
        pending.push_back(
            {kind, &touch.first->collider, &touch.second->collider, touch.first->serial, touch.second->serial});
    };

    std::erase_if(touching, [&](const Touch& touch) {
        if (!isRetested(touch) || std::ranges::binary_search(confirmed, touch)) return false;
        report(areTriggers ? Kind::TriggerExit : Kind::CollisionExit, touch);
        return true;
    });
    const size_t before = touching.size();
    for (const Touch& touch : confirmed) {
        if (std::ranges::binary_search(touching.begin(), touching.begin() + before, touch)) continue;
        report(areTriggers ? Kind::TriggerEnter : Kind::CollisionEnter, touch);
        touching.push_back(touch);
    }
    // Sorting in place takes no memory, unlike a merge; most steps begin nothing new and have nothing to sort.
    if (touching.size() != before) std::ranges::sort(touching);
}

void Contacts::Report() {
    std::swap(pending, reporting);
    for (const Event& event : reporting) {
        if (IsCurrent(event)) Deliver(event, *event.first, *event.second);
        if (IsCurrent(event) && event.kind != Kind::ReplayedTriggerEnter) Deliver(event, *event.second, *event.first);
    }
    reporting.clear();
}

void Contacts::Replay(const ColliderProxy& trigger) {
    for (const Touch& touch : triggerTouches) {
        if (touch.first != &trigger && touch.second != &trigger) continue;
        const ColliderProxy& other = touch.first == &trigger ? *touch.second : *touch.first;
        pending.push_back(
            {Kind::ReplayedTriggerEnter, &trigger.collider, &other.collider, trigger.serial, other.serial});
    }
}

void Contacts::Deliver(const Event& event, Collider& receiver, Collider& other) const {
    const bool isTrigger = event.kind != Kind::CollisionEnter && event.kind != Kind::CollisionExit;
    const SceneObject& object = isTrigger ? receiver.Object() : CollisionReceiver(receiver);
    const Collision collision{&other, other.AttachedRigidbody()};
    // A callback may add behaviours, or switch either collider off, which drops the rest.
    for (size_t i = 0; i < object.Behaviours().size() && IsCurrent(event); ++i) {
        Behaviour& behaviour = *object.Behaviours()[i];
        switch (event.kind) {
            case Kind::TriggerEnter:
            case Kind::ReplayedTriggerEnter: behaviour.OnTriggerEnter(other); break;
            case Kind::TriggerExit: behaviour.OnTriggerExit(other); break;
            case Kind::CollisionEnter: behaviour.OnCollisionEnter(collision); break;
            case Kind::CollisionExit: behaviour.OnCollisionExit(collision); break;
        }
    }
}

bool Contacts::IsCurrent(const Event& event) {
    const auto isOn = [](const Collider* collider, unsigned serial) {
        return collider && collider->proxy && collider->proxy->serial == serial;
    };
    return isOn(event.first, event.firstSerial) && isOn(event.second, event.secondSerial);
}

}  // namespace Engine
