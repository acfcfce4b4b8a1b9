/*
 * Checks the behaviours that pass animation events, trigger contacts and collisions on to
 * subscribers. The tests spawn objects from inline YAML, then raise an event by hand or let the
 * engine run until one occurs. Subscribers append to a local list, whose exact content and order
 * are compared at the end; the relayer test reads the active flags of the objects it switches
 * instead.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Kelvane;
using testing::ElementsAre;

class SceneBridges : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    void SetUp() override { Write("settings.yaml", "physicsStepsPerSecond: 60"); }
};

TEST_F(SceneBridges, ABroadcasterForgetsItsSubscribersWhenItsObjectIsDisabled) {
    auto& broadcaster =
        *Spawn("[{name: Model, behaviours: [AnimationEventBroadcaster]}]").GetBehaviour<AnimationEventBroadcaster>();
    std::vector<std::string> heard;
    broadcaster.OnEvent.Add([&](const std::string& name) { heard.push_back("first " + name); });
    broadcaster.TriggerEvent("attack");

    broadcaster.Object().SetActive(false);
    // Enabling the object again does not bring the old subscriber back, so "ignored" reaches
    // nobody and only the one added afterwards hears the last event.
    broadcaster.Object().SetActive(true);
    broadcaster.TriggerEvent("ignored");
    broadcaster.OnEvent.Add([&](const std::string& name) { heard.push_back("again " + name); });
    broadcaster.TriggerEvent("walkVFX_R");
    EXPECT_THAT(heard, ElementsAre("first attack", "again walkVFX_R"));
}

TEST_F(SceneBridges, ABroadcasterHearsTheEventsOfTheClipsOfTheAnimatorBesideIt) {
    // The clip does not loop, so a run of 0.5 s passes the event at 0.2 s just once.
    Write("clips/strike.yaml", "{loop: false, keys: {.: {position: [[0, 0], [0.5, 0]]}}, events: [[0.2, attack]]}");
    Write("animators/striker.yaml", "states: {strike: {clip: strike}}");
    auto& broadcaster =
        *Spawn("[{name: Model, behaviours: [Animator: {controller: striker}, AnimationEventBroadcaster]}]")
             .GetBehaviour<AnimationEventBroadcaster>();
    std::vector<std::string> heard;
    broadcaster.OnEvent.Add([&](const std::string& name) { heard.push_back(name); });
    RunFor(0.5);
    EXPECT_THAT(heard, ElementsAre("attack"));
}

TEST_F(SceneBridges, ARelayerRunsTheCallsOfTheFirstMatchingEntryUntilItsObjectIsDisabled) {
    // Two entries share the name "hit" but switch off different objects, which shows which of them
    // ran. The "step" entry has no calls, and matching it must change nothing.
    SceneObject& model = Spawn(R"(
- name: Model
  behaviours:
    - AnimationEventBroadcaster
    - AnimationEventRelayer:
        events:
          - {eventName: hit, sceneEvent: [{target: /First, call: SceneObject.SetActive, value: false}]}
          - {eventName: hit, sceneEvent: [{target: /Second, call: SceneObject.SetActive, value: false}]}
          - {eventName: step}
- {name: First}
- {name: Second})");
    auto& broadcaster = *model.GetBehaviour<AnimationEventBroadcaster>();
    broadcaster.TriggerEvent("step");
    broadcaster.TriggerEvent("hit");
    EXPECT_FALSE(Find("First").IsActiveSelf());
    EXPECT_TRUE(Find("Second").IsActiveSelf());

    // First is switched on again so that a call still getting through would show as First going
    // inactive.
    Find("First").SetActive(true);
    model.SetActive(false);
    model.SetActive(true);
    broadcaster.TriggerEvent("hit");
    EXPECT_TRUE(Find("First").IsActiveSelf());
}

TEST_F(SceneBridges, ATriggerProxyForwardsWhatComesIntoItsObjectsTriggerAndLeavesIt) {
    SceneObject& zone =
        Spawn("[{name: Zone, behaviours: [SphereCollider: {radius: 2, isTrigger: true}, ColliderTriggerProxy]}]");
    auto& proxy = *zone.GetBehaviour<ColliderTriggerProxy>();
    // The scene names no collider for the proxy; it has to find the one on its own object.
    EXPECT_EQ(proxy.Collider(), zone.GetBehaviour<Collider>());
    std::vector<std::string> heard;
    proxy.OnTriggerEnterEvent.Add([&](Collider& other) { heard.push_back("enter " + other.Object().name); });
    proxy.OnTriggerExitEvent.Add([&](Collider& other) { heard.push_back("exit " + other.Object().name); });

    SceneObject& crate = Spawn("[{name: Crate, position: [0, 3, 0], behaviours: [Rigidbody, BoxCollider]}]");
    RunFor(1);
    // The move alone reports nothing: the exit is heard once a step has run.
    crate.transform.SetPosition({10, 0, 0});
    Step();
    EXPECT_THAT(heard, ElementsAre("enter Crate", "exit Crate"));

    proxy.ClearEvents();
    // Back at the zone's centre the crate would count as entering, so a list still at two entries
    // shows that the subscriber is gone.
    crate.transform.SetPosition(Vec3(0));
    Step();
    EXPECT_THAT(heard, testing::SizeIs(2));
}

TEST_F(SceneBridges, ACollisionProxyForwardsTheCollisionsOfItsBody) {
    // The box is 1 high and centred at -0.5, so its top lies at height 0, below the ball.
    Spawn("[{name: Floor, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [10, 1, 10]}]}]");
    auto& proxy =
        *Spawn("[{name: Ball, position: [0, 1, 0], behaviours: [Rigidbody, SphereCollider, ColliderCollisionProxy]}]")
             .GetBehaviour<ColliderCollisionProxy>();
    std::vector<std::string> heard;
    proxy.OnCollisionEnterEvent.Add(
        [&](const Collision& collision) { heard.push_back(collision.collider->Object().name); });
    RunFor(1);
    // Resting on the floor must not report the same contact again.
    EXPECT_THAT(heard, ElementsAre("Floor"));
}

}  // namespace
}  // namespace Testing
