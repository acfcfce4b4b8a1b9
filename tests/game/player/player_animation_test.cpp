// The player's animation through the bus: layer weights, states, the two aim constraints, and the clips' events that
// become sounds and footstep effects, with a small controller of the test's own.
#include "game/player/player_animation.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "framework/systems/event_invoker.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/player/movement/move.h"
#include "player_system_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// A bus event reaches the animation system, which writes to the hero's animator or to one of the
// two aim constraints. The controller has the layers and parameters that these tests use, and its
// states share a clip that holds Body still, so what changes comes from the system and not from a
// pose.
class PlayerAnimation : public PlayerSystemTest {
protected:
    void SetUp() override {
        PlayerSystemTest::SetUp();
        // The clip and the controller are written to disk before the hero is spawned, because the
        // scene refers to the controller by name and the controller to the clip.
        Write("clips/anim_test/still.yaml", "keys: {Body: {position: [[0, [0, 0, 0]], [1, [0, 0, 0]]]}}");
        // The order of the layers matters: the tests address them by index, with Base as 0, Swing
        // as 1 and Shoot as 2. The last two start with no weight.
        Write("animators/anim_test/hero.yaml", R"(
parameters: {flo_walkSpeed: float, flo_swingRatio: float, boo_closeAttack: bool, flo_shoot: float}
layers:
  - {name: Base, states: {move: {clip: anim_test/still}, jumpSwing: {clip: anim_test/still}}}
  - {name: Swing, weight: 0, states: {hold: {clip: anim_test/still}, release: {clip: anim_test/still}}}
  - {name: Shoot, weight: 0, states: {aim: {clip: anim_test/still}, recoil: {clip: anim_test/still}}})");
        Build<EventInvokerSystem, PlayerAnimationSystem>();
        // The objects the constraints aim at lie beside the model and not inside it, so the
        // animated skeleton does not carry them along.
        Spawn(R"(
- name: Hero
  behaviours:
    - EntityComponent:
        - MoveComponent
        - PlayerAnimationComponent:
            animationEvent: Model
            elbowR_AimConstraint: Model/Elbow
            spine_AimConstraint: Model/Spine
            spine_TargetPos: SpineTarget
            whipWhackSFX: hit
  children:
    - name: Model
      behaviours: [Animator: {controller: anim_test/hero}, AnimationEventBroadcaster]
      children:
        - {name: Body}
        - {name: Elbow, behaviours: [AimConstraint: {sources: [../../ElbowSource], weight: 0}]}
        - {name: Spine, behaviours: [AimConstraint: {sources: [../../SpineTarget], weight: 0}]}
    - {name: ElbowSource}
    - {name: SpineTarget}
    - {name: Swung, position: [3, 2, 1]}
)");
        Announce("Hero");
        Frames(2);
    }

    PlayerAnimationComponent& Hero() const { return Component<PlayerAnimationComponent>("Hero"); }
    Animator& Model() const { return Find<Animator>("Hero/Model"); }
};

// Choosing one layer also takes the weight from the other, at once and without a frame between. A
// value outside the enum, here 7, leaves both at 0.
TEST_F(PlayerAnimation, TheMainLayerChoosesWhichOfTheSwingAndShootLayersCounts) {
    const struct {
        PlayerAnimationMainLayer layer;
        float swing, shoot;
    } cases[] = {
        {PlayerAnimationMainLayer::Swing, 1, 0},
        {PlayerAnimationMainLayer::Shoot, 0, 1},
        {static_cast<PlayerAnimationMainLayer>(7), 0, 0},
    };
    for (const auto& c : cases) {
        Bus().OnSetPlayerAnimationMainLayer(Hero(), c.layer);
        EXPECT_EQ(Model().GetLayerWeight(1), c.swing) << static_cast<int>(c.layer);
        EXPECT_EQ(Model().GetLayerWeight(2), c.shoot) << static_cast<int>(c.layer);
    }
}

// Parameters can be read back as soon as the event returns. A state that is played becomes the
// current one only when the animator updates, so one frame runs before the names are checked.
TEST_F(PlayerAnimation, BusEventsWriteTheParametersAndPlayTheStates) {
    Bus().OnPlayerAnimationWalk(Hero(), 0.7f);
    Bus().OnPlayerAnimationSwing(Hero(), 0.4f);
    Bus().OnPlayerAnimationCloseAttack(Hero());
    Bus().OnPlayerAnimationStartShooting(Hero());
    EXPECT_EQ(Model().GetFloat("flo_walkSpeed"), 0.7f);
    EXPECT_EQ(Model().GetFloat("flo_swingRatio"), 0.4f);
    EXPECT_TRUE(Model().GetBool("boo_closeAttack"));
    // Shooting is a float parameter and not a bool: starting writes 1 and stopping writes 0.
    EXPECT_EQ(Model().GetFloat("flo_shoot"), 1);
    Bus().OnStopPlayerAnimationCloseAttack(Hero());
    Bus().OnPlayerAnimationStopShooting(Hero());
    EXPECT_FALSE(Model().GetBool("boo_closeAttack"));
    EXPECT_EQ(Model().GetFloat("flo_shoot"), 0);

    Bus().OnPlayerAnimationRelease(Hero());
    Bus().OnPlayerAnimationJumpSwing(Hero());
    Bus().OnPlayerAnimationRecoil(Hero());
    Frames(1);
    EXPECT_EQ(Model().CurrentStateName(1), "release");
    EXPECT_EQ(Model().CurrentStateName(0), "jumpSwing");
    EXPECT_EQ(Model().CurrentStateName(2), "recoil");
}

// The elbow does not aim at the swung object directly. The constraint's source is a separate
// object that is moved to the swung object's world position while the aim is on, at a weight of
// 0.5.
TEST_F(PlayerAnimation, TheElbowFollowsWhatTheSwingAimsAtWhileItAims) {
    Transform& swung = Find("Hero/Swung").transform;
    Bus().OnEnablePlayerElbowR_AimConstraint(Hero(), &swung);
    Frames(1);
    EXPECT_EQ(Find<AimConstraint>("Hero/Model/Elbow").weight, 0.5f);
    EXPECT_THAT(Find("Hero/ElbowSource").transform.Position(), IsNear(Vec3(3, 2, 1), 1e-5f));

    Bus().OnDisablePlayerElbowR_AimConstraint(Hero());
    // The swung object moves after the aim is switched off, so a source that was still following
    // would be seen at the new place.
    swung.SetPosition(Vec3(-3, 2, 0));
    Frames(1);
    EXPECT_EQ(Find<AimConstraint>("Hero/Model/Elbow").weight, 0);
    EXPECT_THAT(Find("Hero/ElbowSource").transform.Position(), IsNear(Vec3(3, 2, 1), 1e-5f)) << "left where it was";
}

// The target is kept at least 1 away from the character on the ground plane. A request of (0.3, 0,
// 0.4) is 0.5 away, so it is pushed out to (0.6, 0.8) and given a height of 1. One straight above
// has no direction on the plane and goes to 1 ahead. A request 5 away, like (4, -3), keeps its
// place, and only its height is held between 0.5 and 2.
TEST_F(PlayerAnimation, TheSpineAimsOffTheCharacterWithinItsHeightsAndEasesInAndOut) {
    const struct {
        const char* what;
        Vec3 requested, aimed;
    } cases[] = {
        {"straight above", {0, 5, 0}, {0, 1, 1}},
        {"too close", {0.3f, 0, 0.4f}, {0.6f, 1, 0.8f}},
        {"far and high", {4, 9, -3}, {4, 2, -3}},
        {"far and low", {4, 0, -3}, {4, 0.5f, -3}},
    };
    for (const auto& c : cases) {
        Bus().OnPlayerAnimationSetSpineTargetPos(Hero(), c.requested);
        // Thirteen frames are just over 0.2 s, enough for the weight to reach 1 exactly and stop
        // there.
        Frames(13);
        EXPECT_EQ(Find<AimConstraint>("Hero/Model/Spine").weight, 1) << c.what << ": full after 0.2 s";
        // The target object takes longer than the weight. Altogether a second passes before its
        // position is compared.
        Frames(47);
        EXPECT_THAT(Find("Hero/SpineTarget").transform.Position(), IsNear(c.aimed, 1e-3f)) << c.what;
    }
    Bus().OnPlayerAnimationDisableSpineAimConstraint(Hero());
    // Six frames are 0.1 s, half of the 0.2 s fade, so the weight is halfway down from 1.
    Frames(6);
    EXPECT_NEAR(Find<AimConstraint>("Hero/Model/Spine").weight, 0.5f, 1e-4f);
}

// Each setup connects the clip events again. If it did not drop the earlier connections first,
// every sound and step would be heard several times after three more setups.
TEST_F(PlayerAnimation, ClipEventsSoundAndStepOnceEachAfterSkinChanges) {
    std::vector<std::string> heard;
    Bus().OnPlaySFX.Add([&](AudioClip*, Vec3, bool varied) { heard.push_back(varied ? "varied sfx" : "sfx"); });
    Bus().OnPlayWalkVFXRight.Add([&](MoveComponent&) { heard.push_back("right step"); });
    Bus().OnPlayWalkVFXLeft.Add([&](MoveComponent&) { heard.push_back("left step"); });
    for (int i = 0; i < 3; ++i) Bus().OnResetupPlayerAnimation(Hero());

    // The events are raised on the broadcaster directly, so no clip has to play up to its markers.
    // The name attack is sent too and must lead to no sound and no step.
    auto& broadcaster = Find<AnimationEventBroadcaster>("Hero/Model");
    for (const char* name : {"sfx_whipWhack", "vfx_walkRight", "vfx_walkLeft", "attack"})
        broadcaster.TriggerEvent(name);
    EXPECT_THAT(heard, ElementsAre("sfx", "right step", "left step"));
}

}  // namespace
}  // namespace Testing
