/*
 * Checks that YAML text ends up in the right fields of the combat components and behaviours. The
 * fixture registers the game's types and writes a few small assets. The tests then spawn a scene
 * or load an asset and compare its fields with the written values, while the last one feeds in bad
 * YAML and looks at the reported faults. No test here advances time, so what is covered is reading
 * and reference resolution rather than gameplay. Scene text and expectations mirror each other and
 * have to change together.
 */
#include "game/combat/combat_types.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/effects/pfx_applier.h"
#include "game/combat/effects/pfx_target.h"
#include "game/combat/effects/ragdoll_fader.h"
#include "game/combat/effects/self_exploder.h"
#include "game/combat/effects/split_animation.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_animation.h"
#include "game/combat/enemies/enemy_attack.h"
#include "game/combat/enemies/enemy_brain.h"
#include "game/combat/enemies/enemy_move.h"
#include "game/combat/enemies/enemy_spawner.h"
#include "game/combat/hazards/boulder.h"
#include "game/combat/hazards/hole_piler.h"
#include "game/combat/hazards/pressure_plates.h"
#include "game/combat/health/game_over.h"
#include "game/combat/health/healing_area.h"
#include "game/combat/health/health.h"
#include "game/combat/health/health_bar.h"
#include "game/combat/health/resurrector.h"
#include "game/combat/staged_scenes.h"
#include "game/flow/scene_bridges/animation_events.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Kelvane;

class CombatTypes : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    // These files back the paths used in the scenes: hv/wood is data/hv/wood.yaml, while fx/puff
    // in a template field is templates/fx/puff.yaml. Path and id are separate things, as wood
    // shows: it is loaded as hv/wood but reports the id hv_wood.
    void SetUp() override {
        Write("data/hv/wood.yaml", "{type: HVType, id: hv_wood}");
        Write("data/enemies/thief.yaml", "{type: Enemy, id: thief, enemyTemplate: enemies/thief}");
        // The 2 differs from the 7 given to EnemyComponent in the big scene, so a test can tell
        // that it is looking at the template's own component.
        Write("templates/enemies/thief.yaml", "behaviours: [EntityComponent: [EnemyComponent: {data: 2}]]");
        Write("templates/fx/puff.yaml", "behaviours: [EntityComponent: []]");
    }

    // Components live inside the object's EntityComponent, not among its behaviours, so the lookup
    // goes through it and the object must carry one. An absent component throws, which ends the
    // test with a failure instead of handing back a reference made from a null pointer.
    template <class T>
    static T& Authored(SceneObject& object) {
        T* component = nullptr;
        if (!object.GetBehaviour<EntityComponent>()->TryGetComponentRaw(component)) throw std::runtime_error("absent");
        return *component;
    }
};

// Every component of one entity, with fields of each kind: numbers, flags, colours, curves, object paths,
// behaviours, templates, assets, scene events and nested records.
constexpr const char* EVERYTHING = R"(
- name: Camp
  behaviours:
    - Rigidbody
    - BoxCollider
    - ColliderTriggerProxy
    - Animator
    - NavMeshAgent
    - AimConstraint
    - EntityComponent:
        - HealthComponent:
            isSaveable: true
            id: camp_1
            baseMaxHealth: 30
            hvTypes: [hv/wood]
            rigidbody: .
            model: Model
            modelAfterDied: Wreck
            colliders: [.]
            healthBarTemplate: fx/puff
            healthBarPos: Model
            sceneEvent_OnDied: [{target: Wreck, call: SceneObject.SetActive, value: true}]
            damagedColor: [1, 0.5, 0, 1]
            damagedScaleCurve: [[0, 1.2], [1, 1]]
            meshByHealth: [{renderer: Model, meshesByHealth: [{healthBelow: 0.5}]}]
            ressurectedAnimationDuration: 3
        - HealingAreaComponent: {colliderProxy: ., cooldownDuration: 2, targetType: [Enemy]}
        - ResurrectorComponent: {cooldownDuration: 30, resurrectPos: Wreck}
        - HealthBarComponent: {fillParent: Model, koVFXTemplate: fx/puff, koRotationCurve: [[0, 0], [1, 2]]}
        - HealthUIComponent: {healthBarTemplate: fx/puff}
        - GameOverUIShowerComponent: {gameOverUI: Wreck, delayReloadDuration: 1}
        - SplitAnimationComponent: {parts: [Model, Wreck], splitAnimationDuration: 2}
        - RagdollFaderComponent: {parts: [.], forceTarget: ., force: 30}
        - SelfExploderComponent: {partTranforms: [Model], explosionRadius: 8}
        - ExplosionComponent: {targetType: [Player], attackPower: 40, colliderProxy: ., pfxTemplate: fx/puff}
        - PFXApplierComponent: {isInitiallyActive: true, isAutoApply: false, colliderProxy: .}
        - PFXTargetComponent: {pos: [Model, Wreck]}
        - EnemyComponent: {data: 7}
        - EnemyBrainComponent: {attackDistance: 4, targetCollider: .}
        - EnemyBrainComponent_Thief: {isInitiallyActive: false}
        - EnemyMoveComponent: {agent: ., updatePathInterval: 0.25}
        - EnemyAttackComponent: {attackableType: [Player, Enemy], attackPower: 12, collider: .}
        - EnemyAnimationComponent: {animator: ., animationEvent: Model, rigBuilder: Model, headAim: .}
        - EnemySpawnerComponent:
            spawnProperties: [{enemyType: enemies/thief, probability: 300}]
            maxEnemyToSpawn: 4
            sceneEvent_onDeactivated: [{target: Wreck, call: SceneObject.SetActive, value: false}]
            startSpawningCollider: .
            spawnPos: [{pos: Model, colliderProxy: .}, {pos: Wreck}]
  children:
    - {name: Model, behaviours: [MeshRenderer, AnimationEventBroadcaster]}
    - {name: Wreck, active: false}
)";

// Spawns one entity holding all the components and reads each back. Numbers in the scene are
// chosen per component, so a value that lands in the wrong place is likely to show.
TEST_F(CombatTypes, AnEntityReadsEveryComponentOfHealthEnemiesAndEffects) {
    SceneObject& camp = Spawn(EVERYTHING);
    Transform& model = camp.Find("Model")->transform;
    // Wreck is authored with active: false, so this lookup and the references to Wreck below also
    // show that inactive children can be found by path.
    SceneObject& wreck = *camp.Find("Wreck");

    const auto& health = Authored<HealthComponent>(camp);
    EXPECT_EQ(health.id, "camp_1");
    EXPECT_EQ(health.baseMaxHealth, 30);
    // An assertion, not an expectation, because the next line indexes the list and must not run on
    // an empty one.
    ASSERT_EQ(health.hvTypes.size(), 1u);
    EXPECT_EQ(health.hvTypes[0]->ID(), "hv_wood");
    // The path "." means the object that owns the component, and the type of the field picks the
    // behaviour on it: here the Rigidbody, in the ragdoll's parts the collider.
    EXPECT_EQ(health.rigidbody.Get(), camp.GetBehaviour<Rigidbody>());
    EXPECT_EQ(health.model.Get(), &model);
    // The same path, Wreck, gives a scene object here but a transform in resurrectPos below, again
    // according to the field's type.
    EXPECT_EQ(health.modelAfterDied.Get(), &wreck);
    EXPECT_TRUE(health.healthBarTemplate);
    EXPECT_EQ(health.sceneEvent_OnDied.Count(), 1u);
    // Colours are listed as red, green, blue, alpha, so green is the second number of [1, 0.5, 0,
    // 1].
    EXPECT_FLOAT_EQ(health.damagedColor.g, 0.5f);
    // Curve keys are pairs of time and value: [[0, 1.2], [1, 1]] starts at 1.2 and ends at 1.
    EXPECT_FLOAT_EQ(health.damagedScaleCurve.Evaluate(0), 1.2f);
    ASSERT_EQ(health.meshByHealth.size(), 1u);
    EXPECT_FLOAT_EQ(health.meshByHealth[0].meshesByHealth.at(0).healthBelow, 0.5f);
    // The scene does not set this field, so the check pins its default and shows that reading
    // leaves unmentioned fields alone.
    EXPECT_EQ(health.colorPropertyName, "_Color");

    EXPECT_EQ(Authored<HealingAreaComponent>(camp).targetType, TargetType::Enemy);
    EXPECT_EQ(Authored<ResurrectorComponent>(camp).resurrectPos.Get(), &wreck.transform);
    EXPECT_FLOAT_EQ(Authored<HealthBarComponent>(camp).koRotationCurve.Evaluate(1), 2);
    EXPECT_TRUE(Authored<HealthUIComponent>(camp).healthBarTemplate);
    EXPECT_FLOAT_EQ(Authored<GameOverUIShowerComponent>(camp).delayReloadDuration, 1);
    EXPECT_EQ(Authored<SplitAnimationComponent>(camp).parts.size(), 2u);
    // The scene adds a BoxCollider, and both sides reach it through the base type Collider.
    EXPECT_EQ(Authored<RagdollFaderComponent>(camp).parts.at(0).Get(), camp.GetBehaviour<Collider>());
    EXPECT_FLOAT_EQ(Authored<SelfExploderComponent>(camp).explosionRadius, 8);
    EXPECT_EQ(Authored<ExplosionComponent>(camp).targetType, TargetType::Player);
    EXPECT_FALSE(Authored<PFXApplierComponent>(camp).isAutoApply);
    EXPECT_EQ(Authored<PFXTargetComponent>(camp).pos.at(1).Get(), &wreck.transform);

    EXPECT_EQ(Authored<EnemyComponent>(camp).data, 7);
    EXPECT_FLOAT_EQ(Authored<EnemyBrainComponent>(camp).attackDistance, 4);
    EXPECT_FALSE(Authored<EnemyBrainComponent_Thief>(camp).isInitiallyActive);
    EXPECT_EQ(Authored<EnemyMoveComponent>(camp).agent.Get(), camp.GetBehaviour<NavMeshAgent>());
    // A list of names becomes a set of flags joined by a bitwise or, while a list with one name,
    // as in HealingAreaComponent, gives just that flag.
    EXPECT_EQ(Authored<EnemyAttackComponent>(camp).attackableType, TargetType::Player | TargetType::Enemy);
    // The path names a child here, so the broadcaster must come from Model and not from Camp,
    // where the animator of the same component is found.
    EXPECT_EQ(Authored<EnemyAnimationComponent>(camp).animationEvent.Get(),
              model.Object().GetBehaviour<AnimationEventBroadcaster>());

    const auto& spawner = Authored<EnemySpawnerComponent>(camp);
    ASSERT_EQ(spawner.spawnProperties.size(), 1u);
    EXPECT_EQ(spawner.spawnProperties[0].EnemyType()->ID(), "thief");
    // The value comes back as 300, so probabilities are not clamped to 1 or 100 when read.
    EXPECT_EQ(spawner.spawnProperties[0].Probability(), 300);
    ASSERT_EQ(spawner.spawnPos.size(), 2u);
    // The second entry gives a pos but no colliderProxy, so a partly filled record must still be
    // kept, and in its written order.
    EXPECT_EQ(spawner.spawnPos[1]->pos.Get(), &wreck.transform);
    EXPECT_EQ(spawner.sceneEvent_onDeactivated.Count(), 1u);
}

// Follows the chain from an enemy kind to its template without spawning anything: the path
// enemies/thief loads the asset, whose enemyTemplate field leads to the template with the marker
// value 2.
TEST_F(CombatTypes, AnEnemyKindNamesTheTemplateThatItsSpawnsTake) {
    Boot();
    const Enemy& thief = Content::Get().Load<Enemy>("enemies/thief");
    EXPECT_EQ(thief.ID(), "thief");
    EnemyComponent* marker = nullptr;
    // The component is read from the template itself. The assertion guards the next line, which
    // would otherwise go through a null marker.
    ASSERT_TRUE(thief.EnemyTemplate()->TryGetComponentRaw(marker));
    EXPECT_EQ(marker->data, 2);
    EXPECT_EQ(Content::Get().Load<HVType>("hv/wood").ID(), "hv_wood");
}

// Covers behaviours that sit directly on scene objects, with no EntityComponent around them. The
// objects are siblings, so their paths climb one level first, as in ../End.
TEST_F(CombatTypes, HazardsAndStagingBehavioursReadTheirFields) {
    Spawn(R"(
- name: Boulder
  behaviours: [Rigidbody, SphereCollider, DuObj_Boulder: {endPos: ../End, rollSpeed: 4, damage: 15}]
- name: Hole
  behaviours: [DuObj_HolePiler: {piler: [../Boulder], walls: [../End, ../Boulder]}]
- name: Spikes
  behaviours: [DuObj_PlateSpiky: {plate: ., spikes: ../End, spikesAnimationCurve: [[0, 0], [0.5, 1], [1, 0]]}]
- name: Switch
  behaviours:
    - DuObj_PlateTrigger:
        triggerMode: Script
        initialPressStatus: Pressed
        onTriggered: [{target: ../End, call: SceneObject.SetActive, value: false}]
- name: Stage
  behaviours:
    - Test_AttackPlayer
    - Animator
    - Test_AttackPlayer_Boss: {animator: .}
    - Ads_DelayEnableVCam: {delay: 2}
    - Ads_DisableNavigationAgentOnEnter: {forceDownPower: 20}
    - Ads_ForceHealthToOne: {currentHealth: 1}
    - Ads_RotateSkybox: {delay: 0.5, skyboxColor: [0.5, 0.5, 1, 1], rotateSelf: [0, 1, 0]}
- {name: End})");
    // End is declared last although earlier objects point to it, so references must be resolved
    // after the whole scene has been built.
    SceneObject& end = Find("End");

    const auto& boulder = Find<DuObj_Boulder>("Boulder");
    EXPECT_EQ(boulder.endPos.Get(), &end.transform);
    EXPECT_EQ(boulder.damage, 15);
    EXPECT_EQ(Find<DuObj_HolePiler>("Hole").walls.size(), 2u);
    // The curve is 0 at both ends and 1 at its middle key, so sampling at 0.5 tells it apart from
    // an empty curve or one that lost that key.
    EXPECT_FLOAT_EQ(Find<DuObj_PlateSpiky>("Spikes").spikesAnimationCurve.Evaluate(0.5f), 1);
    const auto& plate = Find<DuObj_PlateTrigger>("Switch");
    // Enum fields are written by the name of the value, and an unknown name is a fault, as the
    // last test shows with Stay.
    EXPECT_EQ(plate.triggerMode, DuObj_PlateTrigger::TriggerMode::Script);
    EXPECT_EQ(plate.initialPressStatus, DuObj_PlateTrigger::PressStatus::Pressed);
    EXPECT_EQ(plate.onTriggered.Count(), 1u);

    EXPECT_NE(Find<Test_AttackPlayer_Boss>("Stage").animator.Get(), nullptr);
    EXPECT_FLOAT_EQ(Find<Ads_DelayEnableVCam>("Stage").delay, 2);
    EXPECT_FLOAT_EQ(Find<Ads_DisableNavigationAgentOnEnter>("Stage").forceDownPower, 20);
    EXPECT_EQ(Find<Ads_ForceHealthToOne>("Stage").currentHealth, 1);
    const auto& sky = Find<Ads_RotateSkybox>("Stage");
    // Blue is the third number of [0.5, 0.5, 1, 1] and differs from red and green, so a shift
    // towards those channels would be caught.
    EXPECT_FLOAT_EQ(sky.skyboxColor.b, 1);
    EXPECT_EQ(sky.rotateSelf, Vec3(0, 1, 0));
}

// Bad input must produce a report that helps whoever wrote the YAML: a misspelt field leads to the
// correct name, and an unknown value is quoted.
TEST_F(CombatTypes, AMisspeltFieldOrUnknownKindIsReported) {
    // Each pair holds the YAML and a text its report must contain. In the first, baseMaxHealth is
    // not part of the misspelt baseMaxHeath, so merely echoing the input would not pass.
    const std::pair<const char*, const char*> cases[] = {
        {"[behaviours: [EntityComponent: [HealthComponent: {baseMaxHeath: 3}]]]", "baseMaxHealth"},
        {"[behaviours: [EntityComponent: [EnemyAttackComponent: {attackableType: [Player, Boss]}]]]", "Boss"},
        {"[behaviours: [DuObj_PlateTrigger: {triggerMode: Stay}]]", "Stay"},
    };
    // The YAML is printed on failure to show which case it was, and the loop goes on to the
    // remaining cases.
    for (const auto& [yaml, named] : cases) EXPECT_THAT(FaultsOf(yaml), testing::HasSubstr(named)) << yaml;
}

}  // namespace
}  // namespace Testing
