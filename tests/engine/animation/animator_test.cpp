/*
 * Drives animators through whole frames and checks the state they are in, the pose they write and
 * the events they raise. The first fixture writes its own clips and controller as YAML, spawns a
 * hero with a Body child, and reads blends off the height of that child; a listener on the same
 * object records events in order. Tests set parameters or call Play, then step the clock, since
 * transitions are taken during a step. The last tests run the same kind of checks on the shipped
 * hero model and its controller.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_hooks.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Hears the clip events of its animator, and may act on one.
struct Listener : Behaviour, AnimationEventReceiver {
    std::vector<std::string> heard;
    // Runs inside the animator's own update, so a handler that calls Play changes the state while
    // it is being stepped.
    std::function<void(const std::string&)> onEvent;

    void OnAnimationEvent(const std::string& eventName) override {
        heard.push_back(eventName);
        if (onEvent) onEvent(eventName);
    }
};

class Animating : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { types.AddBehaviour<Listener>("Listener"); }

    // Idle keeps Body at height 0 and walk at height 2, so the height shows the share of each in a
    // blend. Strike keys only the rotation, lasts 0.5 s and does not loop.
    void SetUp() override {
        Write("clips/idle.yaml", "keys: {Body: {position: [[0, [0, 0, 0]], [1, [0, 0, 0]]]}}");
        Write("clips/walk.yaml", R"(
keys: {Body: {position: [[0, [0, 2, 0]], [1, [0, 2, 0]]]}}
events: [[0.25, step_right], [0.75, step_left]])");
        Write("clips/strike.yaml", R"(
loop: false
keys: {Body: {rotation: [[0, [0, 0, 0]], [0.5, [0, 90, 0]]]}}
events: [[0.3, attack]])");
        Write("animators/hero.yaml", R"(
parameters: {speed: float, attack: trigger, stunned: bool}
states:
  idle: {clip: idle}
  walk: {clip: walk}
  strike: {clip: strike}
transitions:
  - {from: idle, to: walk, when: [speed > 0.5], fade: 0.2}
  - {from: walk, to: idle, when: speed < 0.5, fade: 0}
  - {from: any, to: strike, when: [attack, '!stunned'], fade: 0}
  - {from: strike, to: idle, exitTime: 1, fade: 0})");
    }

    Animator& Hero(const std::string& controller = "hero") {
        Spawn("[{name: Hero, behaviours: [Animator: {controller: " + controller +
              "}, Listener], children: [{name: Body}]}]");
        return Find<Animator>("Hero");
    }
    // The listener has to sit on the animator's object, which must be named Hero for these
    // lookups.
    Listener& Ears() { return Find<Listener>("Hero"); }
    Vec3 BodyPosition() { return Find("Hero/Body").transform.LocalPosition(); }
};

TEST_F(Animating, TransitionsFollowConditionsAndExitTimeAndATriggerIsTakenOnce) {
    Animator& hero = Hero();
    Step();
    EXPECT_EQ(hero.CurrentStateName(), "idle");

    hero.SetFloat("speed", 1);
    Step();
    EXPECT_EQ(hero.CurrentStateName(), "walk");
    EXPECT_EQ(hero.GetFloat("speed"), 1);

    hero.SetTrigger("attack");
    EXPECT_TRUE(hero.GetTrigger("attack"));
    // A transition from any state takes the trigger and spends it in the same step.
    Step();
    EXPECT_EQ(hero.CurrentStateName(), "strike");
    EXPECT_FALSE(hero.GetTrigger("attack"));

    // The strike waits for the end of its clip, then goes back to idle, and the spent trigger does not strike again.
    RunFor(0.4);
    EXPECT_EQ(hero.CurrentStateName(), "strike");
    RunFor(0.2);
    // The strike has had 0.6 s and ended at 0.5. It went to idle, and speed is still 1, so idle
    // has already passed on to walk.
    EXPECT_EQ(hero.CurrentStateName(), "walk");
}

TEST_F(Animating, AConditionThatFailsHoldsTheTransitionBack) {
    Animator& hero = Hero();
    hero.SetBool("stunned", true);
    hero.SetTrigger("attack");
    // Both conditions of the strike must hold. The trigger is spent only when its transition is
    // taken, so it is still set after three frames of waiting.
    Step(3);
    EXPECT_EQ(hero.CurrentStateName(), "idle");
    EXPECT_TRUE(hero.GetTrigger("attack"));
}

TEST_F(Animating, ACrossFadeBlendsThePoseByItsElapsedShare) {
    Animator& hero = Hero();
    Step();
    hero.SetFloat("speed", 1);
    Step();
    // The frame that takes the transition only starts the fade, so the new state has no share yet.
    EXPECT_EQ(hero.CurrentStateWeight(), 0);

    Step(6);  // 0.1 s of a 0.2 s fade
    EXPECT_NEAR(hero.CurrentStateWeight(), 0.5f, 1e-3f);
    // Half of walk's height 2 and half of idle's height 0 make 1.
    EXPECT_NEAR(BodyPosition().y, 1, 1e-3f);

    Step(6);
    EXPECT_EQ(hero.CurrentStateWeight(), 1);
    EXPECT_NEAR(BodyPosition().y, 2, 1e-4f);
}

TEST_F(Animating, PlayCutsToAStateAndKeepsOneThatIsAlreadyPlaying) {
    Animator& hero = Hero();
    // Play takes effect at once, without a step.
    hero.Play("walk", -1, 0.5f);
    EXPECT_EQ(hero.CurrentStateName(), "walk");
    EXPECT_EQ(hero.CurrentNormalizedTime(), 0.5f);
    // Without a start time, playing the current state again changes nothing; with an explicit
    // time, as below, it jumps there.
    hero.Play("walk");
    EXPECT_EQ(hero.CurrentNormalizedTime(), 0.5f);
    hero.Play(Animator::Id("walk"), 0, 0);
    EXPECT_EQ(hero.CurrentNormalizedTime(), 0);

    hero.Play("swim");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("no state 'swim'")));
}

TEST_F(Animating, EventsAreRaisedOnceAPassAlsoInALongFrame) {
    Animator& hero = Hero();
    // Speed stays above 0.5 because walk would otherwise leave for idle at the first step.
    hero.SetFloat("speed", 1);
    hero.Play("walk");
    Step(1, 0.1);  // at most 0.1 s a frame: 0.1
    EXPECT_THAT(Ears().heard, ElementsAre());
    Step(1, 0.1);
    // The clip goes from 0.2 to 0.3 here and passes the event at 0.25.
    Step(1, 0.1);
    EXPECT_THAT(Ears().heard, ElementsAre("step_right"));
    Step(6, 0.1);  // to 0.9
    EXPECT_THAT(Ears().heard, ElementsAre("step_right", "step_left"));

    // At speed 20 a frame of 0.1 s covers 2 s, from 0.9 to 2.9. That passes step_right at 1.25 and
    // 2.25 and step_left at 1.75 and 2.75, which makes three of each in all.
    hero.speed = 20;  // 2 passes in one frame
    Step(1, 0.1);
    EXPECT_EQ(std::ranges::count(Ears().heard, "step_right"), 3);
    EXPECT_EQ(std::ranges::count(Ears().heard, "step_left"), 3);
}

TEST_F(Animating, ALayerOfWeightZeroRaisesNoEventsAndWritesNoPose) {
    Write("animators/layered.yaml", R"(
layers:
  - {name: Base, states: {idle: {clip: idle}}}
  - {name: Upper, weight: 0, states: {walk: {clip: walk}}})");
    Animator& hero = Hero("layered");
    // One second is a full pass of walk, long enough for both of its events had the layer counted.
    RunFor(1);
    EXPECT_THAT(Ears().heard, ElementsAre());
    EXPECT_EQ(BodyPosition().y, 0);

    hero.SetLayerWeight(1, 0.5f);
    // Half a second reaches the event at 0.25 but not the one at 0.75. At weight 0.5 the layer
    // lifts Body halfway from idle's 0 to walk's 2.
    RunFor(0.5);
    EXPECT_THAT(Ears().heard, ElementsAre("step_right"));
    EXPECT_NEAR(BodyPosition().y, 1, 1e-4f);
}

TEST_F(Animating, AStateReplacedFromInsideItsOwnEventFinishesItsStepSafely) {
    Animator& hero = Hero();
    hero.SetFloat("speed", 1);
    hero.Play("strike");
    Ears().onEvent = [&hero](const std::string& name) {
        if (name == "attack") hero.Play("walk");
    };
    // The attack event comes at 0.3 s and starts walk from inside the callback. The remaining 0.3
    // s carry walk past its event at 0.25, so step_right shows that the new state really runs.
    RunFor(0.6);
    EXPECT_EQ(hero.CurrentStateName(), "walk");
    EXPECT_THAT(Ears().heard, ElementsAre("attack", "step_right"));
}

TEST_F(Animating, ClipsKeyActivityAndTheTintOfDescendants) {
    Write("clips/blink.yaml", R"(
keys:
  Body: {active: [[0, true], [0.5, false]]}
  Glow: {color: [[0, '#000000'], [1, '#FFFFFF']], opacity: [[0, 1], [1, 0]]})");
    Write("animators/blink.yaml", "states: {blink: {clip: blink}}");
    Spawn(R"([{name: Hero, behaviours: [Animator: {controller: blink}],
              children: [{name: Body}, {name: Glow, behaviours: [LineRenderer]}]}])");
    RunFor(0.25);
    EXPECT_TRUE(Find("Hero/Body").IsActiveSelf());
    const Color tint = Find<LineRenderer>("Hero/Glow").properties.tint;
    EXPECT_NEAR(tint.r, 0.25f, 1e-3f);
    // Colours blend straight from key to key; other keys ease in and out.
    EXPECT_GT(tint.a, 0.75f);
    EXPECT_LT(tint.a, 1);
    // At 0.75 s the key at 0.5 has switched Body off. The clip loops after 1 s, so a longer run
    // could meet the first key again.
    RunFor(0.5);
    EXPECT_FALSE(Find("Hero/Body").IsActiveSelf());
}

TEST_F(Animating, ColourAndOpacityKeyedOnAMeshRenderersObjectAreItsTintAndWhatItDraws) {
    // The opacity is listed first: it still wins over the alpha of the colour keys.
    Write("clips/flash.yaml", R"(
loop: false
keys: {Body: {opacity: [[0, 1], [0.3, 0.5]], color: [[0, white], [0.1, '#FF0000'], [0.3, white]]}})");
    Write("animators/flash.yaml", "states: {flash: {clip: flash}}");
    Spawn(R"([{name: Hero, behaviours: [Animator: {controller: flash}],
              children: [{name: Body, behaviours: [MeshRenderer]}, {name: Twin, behaviours: [MeshRenderer]}]}])");
    Mesh mesh;
    Material material;
    for (const char* path : {"Hero/Body", "Hero/Twin"}) {
        Find<MeshRenderer>(path).mesh = &mesh;
        Find<MeshRenderer>(path).material = &material;
    }
    // Builds a new queue on each call, so the tints are those of this moment.
    const auto drawn = [] {
        DrawQueue queue;
        CollectDrawItems(queue);
        std::vector<Color> tints;
        for (const DrawItem& item : queue.items) tints.push_back(item.properties.tint);
        return tints;
    };

    RunFor(0.05);
    const Color halfway = Find<MeshRenderer>("Hero/Body").properties.tint;
    EXPECT_NEAR(halfway.r, 1, 1e-3f);
    EXPECT_NEAR(halfway.g, 0.5f, 0.05f);
    // The colour keys are opaque, so an alpha below 1 can come only from the opacity keys.
    EXPECT_LT(halfway.a, 1);
    EXPECT_GT(halfway.a, 0.9f);
    RunFor(0.05);
    EXPECT_NEAR(Find<MeshRenderer>("Hero/Body").properties.tint.g, 0, 1e-3f);
    // Each renderer draws its own tint though both share the mesh and the material.
    EXPECT_THAT(drawn(), testing::UnorderedElementsAre(Find<MeshRenderer>("Hero/Body").properties.tint, WHITE));
    // At 0.4 s the clip is over; as it does not loop, the last keys hold: white at half opacity.
    RunFor(0.3);
    EXPECT_EQ(Find<MeshRenderer>("Hero/Body").properties.tint, WHITE.WithAlpha(0.5f));
}

TEST_F(Animating, ControllerFaultsNameThePlaceAndTheNearestName) {
    Write("animators/faulty.yaml", R"(
parameters: {speed: float}
states: {idle: {clip: idle}}
transitions:
  - {from: idle, to: idel, when: [sped > 1]}
  - {from: idle, to: idle})");
    const std::string faults = FaultsOf("[{behaviours: [Animator: {controller: faulty}]}]");
    EXPECT_THAT(faults, HasSubstr("faulty.yaml:5"));
    EXPECT_THAT(faults, HasSubstr("'idel'"));
    EXPECT_THAT(faults, HasSubstr("'sped'"));
    EXPECT_THAT(faults, HasSubstr("would never wait"));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Replaces the SetUp of Animating without calling it, so the small test clips and controllers are
// not written. The Listener type is still registered through the base.
class ShippedHero : public Animating {
    void SetUp() override { usesShippedContent = true; }
};

TEST_F(ShippedHero, IdlesBreathingWalksOnItsFeetStrikesWithAnAttackEventAndGoesBackToMoving) {
    Spawn("[{name: Hero, template: characters/hero_model, behaviours: [Listener]}]");
    Animator& hero = Find<Animator>("Hero");
    // Read before the first frame, after which the pose belongs to the animation.
    const Vec3 restingBody = Find("Hero/Body").transform.LocalPosition();
    RunFor(1);
    EXPECT_EQ(hero.CurrentStateName(), "move");
    EXPECT_GT(Find("Hero/Body").transform.LocalPosition().y, restingBody.y) << "the idle breathes";

    const Vec3 restingFoot = Find("Hero/FootL").transform.LocalPosition();
    hero.SetFloat("flo_walkSpeed", 1);
    float farthestStep = 0;
    // Samples a second of walking in ten places and keeps the largest distance, since a foot
    // swings back and a single sample could catch it near its rest.
    for (int i = 0; i < 10; ++i) {
        RunFor(0.1);
        farthestStep =
            std::max(farthestStep, LengthSquared(Find("Hero/FootL").transform.LocalPosition() - restingFoot));
    }
    EXPECT_GT(farthestStep, 0.1f * 0.1f) << "the feet step";
    // The flag is held for 0.1 s only, so that the strike is not started again when it ends. The
    // 1.1 s that follow let it finish and return to move.
    hero.SetBool("boo_closeAttack", true);
    RunFor(0.1);
    hero.SetBool("boo_closeAttack", false);
    RunFor(1.1);
    EXPECT_THAT(Ears().heard, testing::Contains("sfx_walkLeft"));
    EXPECT_THAT(Ears().heard, testing::Contains("attack"));
    EXPECT_EQ(hero.CurrentStateName(), "move");
}

TEST_F(ShippedHero, AFlinchFlashesTheBodyAndHeadWarmRedAndLeavesThemWhite) {
    Spawn("[{name: Hero, template: characters/hero_model}]");
    RunFor(0.1);
    Find<Animator>("Hero").Play("damaged");
    RunFor(0.05);
    for (const char* path : {"Hero/Body", "Hero/Body/Head"}) {
        const Color flash = Find<MeshRenderer>(path).properties.tint;
        EXPECT_GT(flash.r, 0.95f) << path;
        EXPECT_LT(flash.b, 0.4f) << path;
        EXPECT_GT(flash.g, flash.b) << path << " is a warm red";
    }
    // The flash is limited to the parts that the clip keys; the foot keeps its white.
    EXPECT_EQ(Find<MeshRenderer>("Hero/FootL").properties.tint, WHITE);
    RunFor(0.6);
    EXPECT_EQ(Find<Animator>("Hero").CurrentStateName(), "move");
    // Compared exactly: the tint must return all the way to white and not merely fade close to it.
    EXPECT_EQ(Find<MeshRenderer>("Hero/Body").properties.tint, WHITE);
    EXPECT_EQ(Find<MeshRenderer>("Hero/Body/Head").properties.tint, WHITE);
}

TEST_F(ShippedHero, StartingParametersReplaceTheControllersDefaults) {
    Spawn("[{name: Hero, template: characters/hero_model, set: {Animator: {parameters: {flo_walkSpeed: 1}}}}]");
    EXPECT_EQ(Find<Animator>("Hero").GetFloat("flo_walkSpeed"), 1);
}

}  // namespace
}  // namespace Testing
