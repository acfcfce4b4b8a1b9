/*
 * Registers the combat types in two places: data assets and scene behaviours go to the type
 * registry, components and their groups to the ECS definition. One public function runs four
 * private helpers, split by subject, and passes each only the registries it fills. Data assets,
 * components and behaviours are registered with a text name, groups by type alone. The code keeps
 * no state of its own; it only fills the two objects it is given.
 */
#include "game/combat/combat_types.h"

#include "engine/content/type_registry.h"
#include "framework/ecs/ecs_definition.h"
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

namespace Kelvane {
namespace {

// `HealthUIComponent` and `GameOverUIShowerComponent` are registered as components only; the other
// four here also have a group.
void RegisterHealthTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs) {
    // The text is what designer data refers to, and it is independent of the C++ name. If the
    // class is renamed, keep the text or change the data with it, or existing data no longer finds
    // the type.
    types.AddData<HVType>("HVType");
    ecs.AddComponent<HealthComponent>("HealthComponent");
    ecs.AddComponent<HealingAreaComponent>("HealingAreaComponent");
    ecs.AddComponent<ResurrectorComponent>("ResurrectorComponent");
    ecs.AddComponent<HealthBarComponent>("HealthBarComponent");
    ecs.AddComponent<HealthUIComponent>("HealthUIComponent");
    ecs.AddComponent<GameOverUIShowerComponent>("GameOverUIShowerComponent");
    ecs.AddGroup<HealthComponentGroup>();
    ecs.AddGroup<HealingAreaComponentGroup>();
    ecs.AddGroup<ResurrectorComponentGroup>();
    ecs.AddGroup<HealthBarComponentGroup>();
}

// Needs only the ECS definition, since effects have no data asset of their own. Each component
// here is paired with a group, so a new effect that is handled through a group needs a line in
// both halves.
void RegisterEffectTypes(Zentho::ECSDefinition& ecs) {
    ecs.AddComponent<SplitAnimationComponent>("SplitAnimationComponent");
    ecs.AddComponent<RagdollFaderComponent>("RagdollFaderComponent");
    ecs.AddComponent<SelfExploderComponent>("SelfExploderComponent");
    ecs.AddComponent<ExplosionComponent>("ExplosionComponent");
    ecs.AddComponent<PFXApplierComponent>("PFXApplierComponent");
    ecs.AddComponent<PFXTargetComponent>("PFXTargetComponent");
    ecs.AddGroup<SplitAnimationComponentGroup>();
    ecs.AddGroup<RagdollFaderComponentGroup>();
    ecs.AddGroup<SelfExploderComponentGroup>();
    ecs.AddGroup<ExplosionComponentGroup>();
    ecs.AddGroup<PFXApplierComponentGroup>();
    ecs.AddGroup<PFXTargetComponentGroup>();
}

// The thief's brain is a component and a group of its own, registered beside the ordinary brain,
// not as a setting of it. Note that its group carries the suffix at the very end of the name.
void RegisterEnemyTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs) {
    // `Enemy` is the data asset and `EnemyComponent` the component; they go to different
    // registries under different names.
    types.AddData<Enemy>("Enemy");
    ecs.AddComponent<EnemyComponent>("EnemyComponent");
    ecs.AddComponent<EnemyBrainComponent>("EnemyBrainComponent");
    ecs.AddComponent<EnemyBrainComponent_Thief>("EnemyBrainComponent_Thief");
    ecs.AddComponent<EnemyMoveComponent>("EnemyMoveComponent");
    ecs.AddComponent<EnemyAttackComponent>("EnemyAttackComponent");
    ecs.AddComponent<EnemyAnimationComponent>("EnemyAnimationComponent");
    ecs.AddComponent<EnemySpawnerComponent>("EnemySpawnerComponent");
    ecs.AddGroup<EnemyComponentGroup>();
    ecs.AddGroup<EnemyBrainComponentGroup>();
    ecs.AddGroup<EnemyBrainComponentGroup_Thief>();
    ecs.AddGroup<EnemyMoveComponentGroup>();
    ecs.AddGroup<EnemyAttackComponentGroup>();
    ecs.AddGroup<EnemyAnimationComponentGroup>();
    ecs.AddGroup<EnemySpawnerComponentGroup>();
}

// These are behaviours attached to scene objects, not ECS components, so they have no groups and
// do not touch the ECS definition.
void RegisterSceneBehaviours(Engine::TypeRegistry& types) {
    types.AddBehaviour<DuObj_Boulder>("DuObj_Boulder");
    types.AddBehaviour<DuObj_HolePiler>("DuObj_HolePiler");
    types.AddBehaviour<DuObj_PlateSpiky>("DuObj_PlateSpiky");
    types.AddBehaviour<DuObj_PlateTrigger>("DuObj_PlateTrigger");
    types.AddBehaviour<Test_AttackPlayer>("Test_AttackPlayer");
    types.AddBehaviour<Test_AttackPlayer_Boss>("Test_AttackPlayer_Boss");
    types.AddBehaviour<Ads_DelayEnableVCam>("Ads_DelayEnableVCam");
    types.AddBehaviour<Ads_DisableNavigationAgentOnEnter>("Ads_DisableNavigationAgentOnEnter");
    types.AddBehaviour<Ads_ForceHealthToOne>("Ads_ForceHealthToOne");
    types.AddBehaviour<Ads_RotateSkybox>("Ads_RotateSkybox");
}

}  // namespace

// The one entry point visible outside; the helpers are in an unnamed namespace, so a new helper
// takes effect only once it is called from here.
void RegisterCombatTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs) {
    RegisterHealthTypes(types, ecs);
    RegisterEffectTypes(ecs);
    RegisterEnemyTypes(types, ecs);
    RegisterSceneBehaviours(types);
}

}  // namespace Kelvane
