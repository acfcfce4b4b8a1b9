// Designer data of the player reads: every component, behaviour and data asset by its registered name, with its
// keys as they are spelt in content. A misspelt key or an unregistered name fails the test as a complaint.
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/game_types.h"
#include "game/player/gadgets/move_to_floor.h"
#include "game/player/gadgets/player_trigger_detectors.h"
#include "game/player/gadgets/radial_force.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/input/player_input.h"
#include "game/player/input/virtual_pad.h"
#include "game/player/movement/move.h"
#include "game/player/player.h"
#include "game/player/player_animation.h"
#include "game/player/player_tutorial.h"
#include "game/player/skins/player_skin.h"
#include "game/player/skins/skin_panel.h"
#include "game/player/swing/rope_coil.h"
#include "game/player/swing/swing.h"
#include "game/player/swing/swing_grab.h"
#include "game/player/swing/swing_throw.h"
#include "game/player/throwables/grabbable.h"
#include "game/player/throwables/grabbable_spawner.h"
#include "game/player/weapons/bullet.h"
#include "game/player/weapons/close_attack.h"
#include "game/player/weapons/shoot.h"
#include "game/player/weapons/weapon_swapper.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Spawns objects from YAML and compares the fields of their components, behaviours and assets with
// what was written, which pins the link between a content key and a C++ field. SetUp writes small
// templates and assets for the scenes to refer to, and RegisterTypes makes the game's type names
// known to the reader. No master system is built, so the values are those that reading alone left,
// before a game system could change them. A new designer field is covered by adding its key to a
// scene and an expectation after it.
class PlayerTypes : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    void SetUp() override {
        // The names coin, panel, pill and click are used below but not written here, so the
        // shipped content has to be on for them to resolve.
        usesShippedContent = true;
        // A bare SwingModel is enough for swingModelTemplate, which is reached as that behaviour
        // and not just as an object.
        Write("templates/player_test/tip.yaml", "behaviours: [SwingModel]");
        Write("templates/player_test/effect.yaml", "behaviours: [EntityComponent: []]");
        Write("templates/player_test/skin_button.yaml", "behaviours: [PlayerSkinButton]");
        // References leave out the root folder and the extension: player_test/effect as a template
        // is templates/player_test/effect.yaml, while player_test/whip in a skin list is
        // data/player_test/whip.yaml.
        Write("data/player_test/crate.yaml", "{type: GrabbableItem, id: crate, grabbableTemplate: player_test/effect}");
        Write("data/player_test/whip.yaml", R"(
type: PlayerSkin
id: whip
skinTemplate: player_test/effect
icon: coin
fullPreview: panel
minimumLevel: 2)");
        Write("data/player_test/skins.yaml", "{type: PlayerSkinList, skinList: [player_test/whip]}");
    }

    template <class T>
    T& Component(SceneObject& object) const {
        // Reads from the entity behaviour itself, with no ToEntity call or spawn event first.
        // Throwing fails one test, where dereferencing a null pointer would end the whole run.
        T* component = nullptr;
        if (!object.GetBehaviour<EntityComponent>()->TryGetComponentRaw(component)) throw std::runtime_error("none");
        return *component;
    }
};

// One object carries all the components, which works because no system ticks them. Paths in the
// YAML start from that object: a dot is the object itself, Head its child and Ui/Pad a grandchild.
// Where a field wants a behaviour, the one on the object at the path is taken, so "rb: ." gives
// the player's own Rigidbody.
TEST_F(PlayerTypes, AnEntityReadsTheDesignerFieldsOfEveryPlayerComponent) {
    SceneObject& player = Spawn(R"(
- name: Player
  behaviours:
    - Rigidbody
    - EntityComponent:
        - PlayerComponent: {data: 3}
        - LookedAtPosComponent: {lookedAtPos: Head}
        - PlayerDataComponent
        - PlayerTutorialComponent: {firstDialogueCanvas: Hint, swipeToMoveCanvas: Hint}
        - VirtualPadComponent: {panel: Ui/Pad, pad: Ui/Pad, showCurve: [[0, 0], [1, 1.2]]}
        - PlayerInputComponent: {cameraAngle: 30}
        - MoveComponent: {rb: ., walkVFX_R: Dust, initialMoveSpeed: 4000, maxPosY: 0.5}
        - GravityApplierComponent: {points: [Head, Model], gravityForce: 7}
        - SwingComponent:
            baseAttackPower: 6
            swingAreaCollider: Area
            swingAreaCircle: Circle
            swingPosOffset: [0, 3, 1]
            swingModelTemplate: player_test/tip
            hitVFXTemplate: player_test/effect
            swingModelTrailColor: [[0, white], [1, black]]
            ropeCollider: Rope
            ropeStartFollowTarget: Head
            swingingSFXAudioSource: Whoosh
            hitSFX: click
        - SwingGrabComponent: {baseGrabWeight: 2, ropeCoilTemplate: player_test/effect, releaseTargetPosY: Head}
        - SwingThrowComponent: {releasePower: 400, swingAreaArrows: [Circle], whackSFX: Whoosh}
        - SwingObjectCoilComponent: {line: Coil}
        - GrabbableComponent:
            weight: 2
            colliders: [Rope]
            scales: [{applyDamageCountBelow: 0.5, scaleMultiplier: 0.7}]
            meshes: [{renderer: Model, healths: [{applyDamageCountBelow: 0.25}]}]
            rotWhenGrabbed: [0, 90, 0]
            attackColor: '#00FF00'
        - GrabbableSpawnerComponent: {itemTypes: [player_test/crate], spawnPointParent: Head, spawnCooldownDuration: 4}
        - PlayerAnimationComponent: {animator: Model, animationEvent: Model, elbowR_AimConstraint: Head, spine_MaxPosY: 3}
        - CloseAttackComponent: {baseAttackPower: 12, colliderProxy: Area, hitVFXPos: Head, whooshSFX: Whoosh}
        - CloseWeaponComponent: {hitVFXPos: Head}
        - ShootComponent: {tooFarDistance: 15, raycastMask: [Default], bulletTemplate: player_test/effect}
        - ShootWeaponComponent: {shootCooldownDuration: 0.2, bulletSpawnPos: Head}
        - BulletComponent: {targetType: [Enemy, Player], moveSpeed: 60, collateralColliderTrigger: Area}
        - WeaponSwapperComponent: {weaponPos: Head, currentWeaponEC: .}
        - PlayerSkinComponent: {ropeStartTarget: Head, spine_AimConstraint: Head}
        - PlayerSkinSwapperComponent: {modelParent: ., currentSkinEC: ., skinList: player_test/skins}
        - PlayerSkinUIComponent:
            skinList: player_test/skins
            canvas: Ui
            closeButtons: [Ui/Close]
            lockedDescText: Ui/Locked
            skinButtonTemplate: player_test/skin_button
  children:
    - {name: Head, position: [0, 2, 0], behaviours: [AimConstraint]}
    - {name: Model, behaviours: [MeshRenderer, Animator, AnimationEventBroadcaster]}
    - {name: Area, behaviours: [SphereCollider: {radius: 3, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Rope, behaviours: [CapsuleCollider: {radius: 0.1, height: 3, isTrigger: true}]}
    - {name: Circle, behaviours: [WorldSpriteRenderer: {sprite: pill}]}
    - {name: Coil, behaviours: [LineRenderer: {points: [[0, 0, 0], [0, 1, 0]]}]}
    - {name: Dust, behaviours: [ParticleSystem]}
    - {name: Whoosh, behaviours: [AudioSource]}
    - {name: Hint, active: false, behaviours: [SwipeToMoveCanvas]}
    - name: Ui
      behaviours: [Canvas]
      children:
        - {name: Pad, behaviours: [RectTransform: {size: 200}]}
        - {name: Close, behaviours: [RectTransform, Image, Button]}
        - {name: Locked, behaviours: [RectTransform, Label]})");
    // The expected value for several fields that hold a Transform. Comparing addresses shows that
    // a path led to this very object and not to a similar one.
    const Transform& head = Find("Player/Head").transform;

    EXPECT_EQ(Component<PlayerComponent>(player).data, 3);
    EXPECT_EQ(Component<LookedAtPosComponent>(player).lookedAtPos, &head);
    // Hint is inactive in the scene, and a reference to its behaviour must resolve all the same.
    EXPECT_EQ(Component<PlayerTutorialComponent>(player).swipeToMoveCanvas, &Find<SwipeToMoveCanvas>("Player/Hint"));
    // The last key lies at time 1 with the value 1.2, so this reads a written key and does not
    // depend on how the curve is interpolated.
    EXPECT_FLOAT_EQ(Component<VirtualPadComponent>(player).showCurve.Evaluate(1), 1.2f);
    EXPECT_EQ(Component<PlayerInputComponent>(player).cameraAngle, 30);

    const auto& move = Component<MoveComponent>(player);
    EXPECT_EQ(move.rb, player.GetBehaviour<Rigidbody>());
    EXPECT_EQ(move.initialMoveSpeed, 4000);
    EXPECT_EQ(move.maxPosY, 0.5f);
    // The scene leaves rotateSpeed out; a reader that zeroed absent keys would fail here.
    EXPECT_EQ(move.rotateSpeed, 10) << "a default stays";
    EXPECT_EQ(Component<GravityApplierComponent>(player).points.size(), 2u);

    const auto& swing = Component<SwingComponent>(player);
    EXPECT_EQ(swing.baseAttackPower, 6);
    EXPECT_EQ(swing.swingPosOffset, Vec3(0, 3, 1));
    // The template is tip.yaml, whose SwingModel is given no fields, so its trail stays null. The
    // arrow also needs the reference itself to have resolved.
    EXPECT_EQ(swing.swingModelTemplate->trailRenderer, nullptr);
    EXPECT_EQ(swing.ropeCollider, Find("Player/Rope").GetBehaviour<CapsuleCollider>());
    EXPECT_NE(swing.hitSFX, nullptr);
    // With just the base weight set, the current weight has to equal that base. The attack power
    // of CloseAttackComponent is checked the same way below.
    EXPECT_EQ(Component<SwingGrabComponent>(player).CurrentGrabWeight(), 2);
    EXPECT_EQ(Component<SwingThrowComponent>(player).swingAreaArrows.size(), 1u);

    const auto& grabbable = Component<GrabbableComponent>(player);
    EXPECT_EQ(grabbable.weight, 2);
    // The literal needs its f: 0.7 as a double differs from the nearest float, and EXPECT_EQ
    // compares exactly.
    EXPECT_EQ(grabbable.scales.at(0).scaleMultiplier, 0.7f);
    // A list inside a list. at() throws when an entry is absent, so a list that was not read fails
    // the test and is not indexed out of bounds.
    EXPECT_EQ(grabbable.meshes.at(0).healths.at(0).applyDamageCountBelow, 0.25f);
    EXPECT_EQ(grabbable.rotWhenGrabbed, Vec3(0, 90, 0));
    // The hex pair FF is 255, which becomes 1 on the colour's scale of 0 to 1.
    EXPECT_EQ(grabbable.attackColor.g, 1);
    EXPECT_EQ(Component<GrabbableSpawnerComponent>(player).itemTypes.at(0)->id, "crate");

    EXPECT_EQ(Component<PlayerAnimationComponent>(player).spine_MaxPosY, 3);
    EXPECT_EQ(Component<CloseAttackComponent>(player).CurrentAttackPower(), 12);
    EXPECT_EQ(Component<CloseWeaponComponent>(player).hitVFXPos, &head);
    // Layers are written by name and tested by index; Default is layer 0.
    EXPECT_TRUE(Component<ShootComponent>(player).raycastMask.Contains(0));
    EXPECT_EQ(Component<ShootWeaponComponent>(player).shootCooldownDuration, 0.2f);
    // The listed names are flags joined into one value: 1 and 2 make 3, so a reader that kept just
    // one of the two targets would fail.
    EXPECT_EQ(static_cast<int>(Component<BulletComponent>(player).targetType), 3);
    // The dot works for entity references too: the field points back at the entity behaviour that
    // holds the component.
    EXPECT_EQ(Component<WeaponSwapperComponent>(player).currentWeaponEC, player.GetBehaviour<EntityComponent>());
    EXPECT_NE(Component<PlayerSkinComponent>(player).spine_AimConstraint, nullptr);
    EXPECT_EQ(Component<PlayerSkinSwapperComponent>(player).skinList->skinList.size(), 1u);
    EXPECT_EQ(Component<PlayerSkinUIComponent>(player).closeButtons.size(), 1u);
}

TEST_F(PlayerTypes, ASkinListFindsItsSkinsById) {
    Boot();
    const auto& skins = Content::Get().Load<PlayerSkinList>("player_test/skins");
    PlayerSkin* skin = nullptr;
    ASSERT_TRUE(skins.TryGet("whip", skin));
    EXPECT_EQ(skin->minimumLevel, 2);
    EXPECT_NE(skin->icon, nullptr);
    EXPECT_TRUE(skin->skinTemplate);
    // "wh" is the beginning of "whip", so an id must match in full. The pointer still holds the
    // whip from the call above, and the null check that follows shows that a failed lookup clears
    // it.
    EXPECT_FALSE(skins.TryGet("wh", skin));
    EXPECT_EQ(skin, nullptr);
}

// These behaviours sit straight on an object and are found by type and path, with no entity
// involved. The rope writes ../A because its paths start at Rope, and the end points are its
// siblings. RopeCoilTester has no expectation of its own; reading it without a complaint is its
// check.
TEST_F(PlayerTypes, SceneGadgetsReadTheirDesignerFields) {
    Spawn(R"(
- name: Jumper
  behaviours:
    - ValleyJumper: {point1: A, point2: B, swingDuration: 2, block: A, ropeRenderer: Rope, whipWhackSFX: click}
    - MoveToFloor: {layerMask: [Default], offsetY: 1}
    - RadialForce: {force: 12, targetRBs: [B]}
    - PlayerEnterTriggerDetector: {triggerCount: EveryTime, sceneEvent: [{target: A, call: SceneObject.SetActive, value: false}]}
    - PlayerExitTriggerDetector
    - RopeCoilTester: {targetParent: A, line: Rope}
  children:
    - {name: A}
    - {name: B, behaviours: [Rigidbody]}
    - {name: Rope, behaviours: [RopeRenderer: {start: ../A, end: ../B}, LineRenderer]})");
    const auto& jumper = Find<ValleyJumper>("Jumper");
    EXPECT_EQ(jumper.point2, &Find("Jumper/B").transform);
    EXPECT_EQ(jumper.swingDuration, 2);
    EXPECT_EQ(jumper.lerpToEndPosDuration, 0.15f);
    EXPECT_EQ(Find<MoveToFloor>("Jumper").offsetY, 1);
    EXPECT_EQ(Find<RadialForce>("Jumper").targetRBs.at(0), Find("Jumper/B").GetBehaviour<Rigidbody>());

    auto& entered = Find<PlayerEnterTriggerDetector>("Jumper");
    EXPECT_EQ(entered.triggerCount, PlayerTriggerDetector::TriggerCount::EveryTime);
    // Invoked directly, with no collider or player. A turning inactive proves that the target, the
    // call and its value were all bound.
    entered.sceneEvent();
    EXPECT_FALSE(Find("Jumper/A").IsActiveSelf());
    // The exit detector is written without keys, so Once is the default. EveryTime above differs
    // from it and must therefore have been read.
    EXPECT_EQ(Find<PlayerExitTriggerDetector>("Jumper").triggerCount, PlayerTriggerDetector::TriggerCount::Once);
}

}  // namespace
}  // namespace Testing
