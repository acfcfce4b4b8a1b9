// Which colliders touch, and the trigger and collision callbacks that follow from a change, handed over after the step.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

class btCollisionWorld;

namespace Engine {

class Collider;
struct ColliderProxy;
struct SimObject;

class Contacts {
public:
    /// The object moved or changed shape: the trigger pairs that it is in are tested after the next step.
    void Mark(SimObject& object);
    /// The broadphase found the two near each other, or no longer near.
    void Pair(SimObject& first, SimObject& second);
    void Unpair(SimObject& first, SimObject& second);
    /// The object leaves the simulation.
    void Forget(SimObject& object);
    /// The collider is switched off: what it touched is forgotten without an exit.
    void Forget(const ColliderProxy& proxy);

    /// After a step: tests what moved against the triggers near it, and reads the contacts of the bodies that are
    /// awake. What stands still keeps what it touched without a test.
    void Detect(btCollisionWorld& world);
    void Report();
    /// Queues an enter, heard by the trigger's object alone, for each collider that the trigger touches now.
    void Replay(const ColliderProxy& trigger);

private:
    /// A replayed enter is heard by the first collider of its event only.
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit, ReplayedTriggerEnter };

    /// Two colliders, the one that was switched on first in front.
    struct Touch {
        ColliderProxy* first;
        ColliderProxy* second;
        /// The two serials in one number, which orders touches without a visit to either collider.
        std::uint64_t serials;

        std::strong_ordering operator<=>(const Touch& other) const { return serials <=> other.serials; }
        bool operator==(const Touch& other) const { return serials == other.serials; }
    };

    struct Event {
        Kind kind;
        Ref<Collider> first;
        Ref<Collider> second;
        unsigned firstSerial;
        unsigned secondSerial;
    };

    static Touch Ordered(ColliderProxy& first, ColliderProxy& second);
    /// Each fills `confirmed` anew.
    void TestTriggerPairs(btCollisionWorld& world);
    void ReadCollisions(btCollisionWorld& world);
    /// Reports what was touching and is not in `confirmed` now, and what is and was not touching.
    template <class IsRetested>
    void Reconcile(std::vector<Touch>& touching, bool areTriggers, IsRetested isRetested);
    void Deliver(const Event& event, Collider& receiver, Collider& other) const;
    static bool IsCurrent(const Event& event);

    std::vector<SimObject*> marked;
    std::uint64_t step = 1;
    /// Sorted.
    std::vector<Touch> triggerTouches;
    std::vector<Touch> collisionTouches;
    /// What a step found touching, kept from step to step so that finding it allocates nothing once it has grown.
    std::vector<Touch> confirmed;
    std::vector<std::pair<ColliderProxy*, ColliderProxy*>> triggerPairs;
    std::vector<Event> pending;
    /// The events being delivered; the two lists swap so that neither gives its memory back.
    std::vector<Event> reporting;
};

}  // namespace Engine
