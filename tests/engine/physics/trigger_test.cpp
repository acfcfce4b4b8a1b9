/*
 * Moves, switches and resizes colliders around triggers and checks which enter and exit callbacks
 * follow, and in which order. Callbacks come out of a step and not out of the change itself, so
 * the tests make a change, step, and then read what the Listener behaviours wrote. TakeHeard()
 * empties that shared list, so each check sees just what is new. Both sides of a touch are told,
 * and the object that was spawned first is expected to hear first.
 */
#include "physics_fixture.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

class Triggers : public PhysicsTest {
protected:
    /// A static trigger, two units wide, at the origin.
    SceneObject& SpawnZone() {
        return Spawn("[{name: Zone, behaviours: [BoxCollider: {size: 2, isTrigger: true}, Listener]}]");
    }
};

TEST_F(Triggers, ATriggerReportsEveryColliderThatComesIntoItAndBothHearOfIt) {
    // One entry for each kind of partner, since a physics engine may treat pairs of static,
    // kinematic and moving objects differently. In the last one the collider is on a child, so
    // moving the body has to carry it along.
    const std::pair<const char*, const char*> others[] = {
        {"static", "[{name: Other, position: [5, 0, 0], behaviours: [SphereCollider, Listener]}]"},
        {"another trigger",
         "[{name: Other, position: [5, 0, 0], behaviours: [SphereCollider: {isTrigger: true}, Listener]}]"},
        {"kinematic",
         "[{name: Other, position: [5, 0, 0], behaviours: [Rigidbody: {isKinematic: true}, SphereCollider, "
         "Listener]}]"},
        {"moving body",
         "[{name: Other, position: [5, 0, 0], behaviours: [Rigidbody: {useGravity: false}, SphereCollider, "
         "Listener]}]"},
        {"part of a body", R"(
- name: Body
  position: [5, 0, 0]
  behaviours: [Rigidbody: {useGravity: false}]
  children: [{name: Other, behaviours: [CapsuleCollider, Listener]}])"},
    };
    for (const auto& [what, yaml] : others) {
        SpawnZone();
        SceneObject& other = Spawn(yaml);
        Step();
        other.transform.SetPosition(Vec3(0.5f, 0, 0));
        // The move alone reports nothing; the callbacks wait for the step.
        EXPECT_THAT(Listener::heard, IsEmpty()) << what;
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other", "Other: enter Zone")) << what;

        other.transform.SetPosition(Vec3(0, 5, 0));
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("Zone: exit Other", "Other: exit Zone")) << what;
        // Clears the zone and its partner, or the next case would start with two zones in the same
        // place.
        World::Get().UnloadAllNow();
    }
}

TEST_F(Triggers, ATriggerCarriedByAMovingBodyMeetsWhatStandsStill) {
    Spawn("[{name: Post, behaviours: [BoxCollider, Listener]}]");
    SceneObject& shot = Spawn(R"(
- name: Shot
  position: [-3, 0, 0]
  behaviours: [Rigidbody: {useGravity: false}]
  children: [{name: Tip, behaviours: [SphereCollider: {radius: 0.2, isTrigger: true}, Listener]}])");
    shot.GetBehaviour<Rigidbody>()->SetVelocity({6, 0, 0});
    ASSERT_TRUE(RunUntil([] { return !Listener::heard.empty(); }, 1));
    // Post hears first although Tip is the trigger, as Post was spawned first.
    EXPECT_THAT(TakeHeard(), ElementsAre("Post: enter Tip", "Tip: enter Post"));
    // The tip touches when its centre is 0.2 before the post's face at -0.5, so at -0.7. At 6
    // units a second the shot covers 0.1 in a step, which is the tolerance.
    EXPECT_THAT(shot.transform.Position().x, FloatNear(-0.7f, 0.1f));
}

TEST_F(Triggers, ATriggerIgnoresWhatTheMatrixKeepsApartItsOwnBodyAndWhatIsInNoWorld) {
    Write("templates/probe.yaml", "behaviours: [SphereCollider, Listener]");
    SpawnZone();
    // Ghost stands in the zone, but its layer meets Ground alone and the zone is on Default. Off
    // stands there too, with its collider disabled. Sensor surrounds the sphere of the very body
    // that it belongs to, far from the zone.
    Spawn(R"(
- {name: Ghost, layer: Ghost, behaviours: [SphereCollider, Listener]}
- {name: Off, behaviours: [SphereCollider: {enabled: false}, Listener]}
- name: Body
  position: [20, 0, 0]
  behaviours: [Rigidbody: {useGravity: false}, SphereCollider, Listener]
  children: [{name: Sensor, behaviours: [SphereCollider: {radius: 3, isTrigger: true}, Listener]}])");
    // Loading a template makes its collider without placing it in a world. It would lie at the
    // origin, within the zone, if it counted.
    Content::Get().Load<TemplateAsset>("probe");
    Step(3);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// The broadphase pairs a trigger and a body only where the trigger's layer meets one of the body's parts'.
TEST_F(Triggers, ABodyThatGainsAPartOnALayerThatTheTriggerMeetsIsMetAtOnce) {
    Spawn("[{name: Zone, layer: Ghost, behaviours: [BoxCollider: {size: 2, isTrigger: true}, Listener]}]");
    Spawn(R"(
- name: Crate
  behaviours: [Rigidbody: {useGravity: false}, SphereCollider, Listener]
  children: [{name: Foot, layer: Ground, behaviours: [SphereCollider: {radius: 0.2, enabled: false}, Listener]}])");
    Step(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    // Within the crate's bounds, so the body's bounds do not change.
    Find<SphereCollider>("Crate/Foot").SetEnabled(true);
    // Foot is on Ground, which the zone's Ghost layer meets, while the crate's own Default layer
    // is not met. As the bounds stay the same, the change of layers alone has to bring the pair
    // about.
    Step();
    // Crate has a Listener too and hears nothing: unlike a collision, a trigger is reported to the
    // collider's own object and not to the body's.
    EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Foot", "Foot: enter Zone"));
}

TEST_F(Triggers, SwitchingOffReportsNoExitAndSwitchingOnAgainAFreshEnter) {
    struct Case {
        const char* what;
        void (*switchOff)(SceneObject&, bool off);
        bool withinOneStep;
    };
    // Lambdas that capture nothing turn into plain function pointers, so they fit into the table
    // of cases.
    const auto object = [](SceneObject& other, bool off) { other.SetActive(!off); };
    const auto collider = [](SceneObject& other, bool off) { other.GetBehaviour<Collider>()->SetEnabled(!off); };
    const Case cases[] = {
        {"object", object, false},
        {"collider", collider, false},
        {"object, off and on between two steps", object, true},
        {"collider, off and on between two steps", collider, true},
    };
    for (const Case& test : cases) {
        SpawnZone();
        SceneObject& other =
            Spawn("[{name: Other, behaviours: [Rigidbody: {useGravity: false}, SphereCollider, Listener]}]");
        EXPECT_THAT(Listener::heard, IsEmpty()) << "a spawn reports nothing before the step: " << test.what;
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other", "Other: enter Zone")) << test.what;

        test.switchOff(other, true);
        // Without this step the physics world sees the collider off and on again between two
        // steps, and must still treat it as newly come.
        if (!test.withinOneStep) Step();
        test.switchOff(other, false);
        // Covers two things at once: switching off gave no exit, and switching on gives no enter
        // before the next step.
        EXPECT_THAT(TakeHeard(), IsEmpty()) << test.what;
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other", "Other: enter Zone")) << test.what;
        World::Get().UnloadAllNow();
    }
}

/// Switches a collider of another object off when its own object hears of a trigger.
struct Switcher : Behaviour {
    Ref<Collider> target;
    void Describe(Fields& fields) override { fields("target", target); }
    void OnTriggerEnter(Collider&) override { target->SetEnabled(false); }
};

class TriggerCallbacks : public Triggers {
    void RegisterTypes(TypeRegistry& types) override {
        // The base registers Listener, without which the YAML of these tests would name an unknown
        // behaviour.
        Triggers::RegisterTypes(types);
        types.AddBehaviour<Switcher>("Switcher");
    }
};

TEST_F(TriggerCallbacks, ComeInARepeatableOrderAndDropThoseOfACollidersThatAnEarlierOneSwitchedOff) {
    // The step finds two touches. The one with First is reported first, and its callback on Zone
    // switches off the collider of Second, so the report for Second, already due, reaches neither
    // side.
    Spawn(R"(
- {name: Zone, behaviours: [BoxCollider: {size: 2, isTrigger: true}, Switcher: {target: /Second}, Listener]}
- {name: First, behaviours: [SphereCollider, Listener]}
- {name: Second, behaviours: [SphereCollider, Listener]})");
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter First", "First: enter Zone"));
}

// A walker's sense moves a little every step, and the broadphase hears of it only every few steps: what it meets is
// still what its sphere touches, wherever it has crept to, and whatever size it has become.
TEST_F(Triggers, ASenseThatCreepsInSmallStepsMeetsWhatItsSphereTouchesThere) {
    Spawn("[{name: Post, position: [3, 0, 0], behaviours: [BoxCollider, Listener]}]");
    SceneObject& sense = Spawn("[{name: Sense, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, Listener]}]");
    Step();
    // Steps until something is heard, at most 40 times, and returns the position reached. The list
    // has to be empty beforehand, or the sense would not move at all.
    const auto creepUntilHeard = [&](float step) {
        for (int i = 0; i < 40 && Listener::heard.empty(); ++i) {
            sense.transform.SetPosition(sense.transform.Position() + Vec3(step, 0, 0));
            Step();
        }
        return sense.transform.Position().x;
    };
    // The post's face is at 2.5: the sphere touches it once its centre is past 0.5.
    EXPECT_THAT(creepUntilHeard(0.03f), FloatNear(0.51f, 0.03f));
    EXPECT_THAT(TakeHeard(), ElementsAre("Post: enter Sense", "Sense: enter Post"));
    // A single step back, from 0.51 to 0.48, already breaks the touch, so the exit may not lag
    // behind the enter.
    EXPECT_THAT(creepUntilHeard(-0.03f), FloatNear(0.48f, 0.03f));
    EXPECT_THAT(TakeHeard(), ElementsAre("Post: exit Sense", "Sense: exit Post"));

    // From about 0.48 a radius of 2.2 reaches 2.68, past the face at 2.5, and a radius of 1.8 only
    // 2.28. The sense itself does not move, so the change of size alone has to bring the enter and
    // the exit.
    Find<SphereCollider>("Sense").SetRadius(2.2f);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Post: enter Sense", "Sense: enter Post"));
    Find<SphereCollider>("Sense").SetRadius(1.8f);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Post: exit Sense", "Sense: exit Post"));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Zone and partner are made without a step between them and nothing moves afterwards, so the first
// step has to find the touch by itself. Without this an object spawned inside a trigger would go
// unnoticed until it moved.
TEST_F(Triggers, WhatAlreadyStandsInATriggerWhenBothAreMadeIsReportedAsEntering) {
    const std::pair<const char*, const char*> others[] = {
        {"static", "[{name: Other, behaviours: [SphereCollider, Listener]}]"},
        {"body at rest", "[{name: Other, behaviours: [Rigidbody: {useGravity: false}, SphereCollider, Listener]}]"},
        {"kinematic", "[{name: Other, behaviours: [Rigidbody: {isKinematic: true}, SphereCollider, Listener]}]"},
    };
    for (const auto& [what, yaml] : others) {
        SpawnZone();
        Spawn(yaml);
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other", "Other: enter Zone")) << what;
        World::Get().UnloadAllNow();
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// A sphere trigger settles most of what comes near it by the shapes' own measures; these lie where their bounds
// overlap the sphere, so that only the shapes tell whether they touch.
TEST_F(Triggers, ASphereTriggerMeetsWhatTouchesItsSphereNotItsBounds) {
    struct Case {
        const char* what;
        const char* yaml;
        bool touches;
    };
    // The sense has a radius of 2. A sphere at (1.9, 1.9) is 2.69 away, more than 2 + 0.5, though
    // the bounds overlap. The box at (2.05, 2.05) has its nearest corner at (1.55, 1.55), 2.19
    // away. The placed part ends at 4 - 1.6 = 2.4 and touches. In the last case the part at 1 is
    // inside but on Ghost, and the body's own sphere starts at 2.5.
    const Case cases[] = {
        {"a sphere off the diagonal", "[{name: Other, position: [1.9, 1.9, 0], behaviours: [SphereCollider]}]", false},
        {"a sphere overlapping", "[{name: Other, position: [2.4, 0, 0], behaviours: [SphereCollider]}]", true},
        {"a capsule lying toward the sphere",
         "[{name: Other, position: [2.9, 0, 0], behaviours: [CapsuleCollider: {direction: X}]}]", true},
        {"a capsule standing beside it", "[{name: Other, position: [2.9, 0, 0], behaviours: [CapsuleCollider]}]",
         false},
        {"a capsule turned to lie toward the sphere",
         "[{name: Other, position: [2.9, 0, 0], rotation: [0, 0, 90], behaviours: [CapsuleCollider]}]", true},
        {"a box inside", "[{name: Other, position: [0.5, 0, 0], behaviours: [BoxCollider]}]", true},
        {"a box across the edge", "[{name: Other, position: [2.2, 0, 0], behaviours: [BoxCollider]}]", true},
        {"a box by the corner of the bounds", "[{name: Other, position: [2.05, 2.05, 0], behaviours: [BoxCollider]}]",
         false},
        {"a sphere a hair apart", "[{name: Other, position: [2.505, 0, 0], behaviours: [SphereCollider]}]", false},
        {"a part placed within its body", R"(
- name: Other
  position: [4, 0, 0]
  behaviours: [Rigidbody: {useGravity: false}]
  children: [{name: Part, position: [-1.6, 0, 0], behaviours: [SphereCollider]}])",
         true},
        {"a body whose only part inside is on a layer that the trigger does not meet", R"(
- name: Other
  position: [3, 0, 0]
  behaviours: [Rigidbody: {useGravity: false}, SphereCollider]
  children: [{name: Part, layer: Ghost, position: [-2, 0, 0], behaviours: [SphereCollider]}])",
         false},
    };
    for (const Case& test : cases) {
        Spawn("[{name: Sense, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, Listener]}]");
        Spawn(test.yaml);
        Step();
        const auto heard = TakeHeard();
        // Sense alone has a Listener here, so a touch gives one line and not two.
        EXPECT_EQ(heard.size(), test.touches ? 1U : 0U) << test.what;
        // Once the two move, the sphere weighs them anew, as it does each step while a crowd walks about.
        for (SceneObject* object : {&Find("Sense"), &Find("Other")}) {
            object->transform.SetPosition(object->transform.Position() + Vec3(0, 0, 0.25f));
        }
        Step();
        // Both moved by the same amount, so what touched still touches and what was apart stays
        // apart: a second enter or a stray exit would be wrong.
        EXPECT_THAT(TakeHeard(), IsEmpty()) << test.what;
        World::Get().UnloadAllNow();
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Listeners that a trigger's object gains after a touch began, as a map's do when its entities are announced, ask
// to hear of what is already inside.
TEST_F(Triggers, AReplayTellsTheTriggerAloneOfWhatItTouchesNowAndOnlyOnce) {
    SceneObject& zone = SpawnZone();
    SceneObject& other =
        Spawn("[{name: Other, behaviours: [Rigidbody: {useGravity: false}, SphereCollider, Listener]}]");
    Spawn("[{name: Far, position: [9, 0, 0], behaviours: [SphereCollider, Listener]}]");
    Step();
    // Throws away the ordinary enter reports, so that the checks below see the replay alone.
    TakeHeard();

    zone.GetBehaviour<Collider>()->ReplayTriggerEnters();
    EXPECT_THAT(Listener::heard, IsEmpty()) << "after the step, never from inside the call";
    Step();
    // Other is told nothing, as it already heard of this touch; Far is not named, as it is out of
    // reach.
    EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other"));
    // A replay is used up by one step and does not repeat.
    Step();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // One that leaves before the step is heard to enter, then to leave; one that comes in is reported as usual.
    zone.GetBehaviour<Collider>()->ReplayTriggerEnters();
    other.transform.SetPosition(Vec3(0, 5, 0));
    Find("Far").transform.SetPosition(Vec3(0.5f, 0, 0));
    Step();
    // The replayed enter has to come before the exit, so that a new listener does not hear of
    // something leaving that it never saw come in. Far was not touching when the replay was asked
    // for and is reported once, to both sides.
    EXPECT_THAT(TakeHeard(), ElementsAre("Zone: enter Other", "Zone: exit Other", "Other: exit Zone", "Zone: enter Far",
                                         "Far: enter Zone"));
}

}  // namespace
}  // namespace Testing
