/*
 * Ties the player's C++ classes to the names under which content refers to them. Behaviours and
 * data assets go into the type registry, while components and their groups go into the ECS
 * definition. One public function runs a helper per area, and each helper only fills the two
 * registries passed to it, with no state of its own. The base class decides which call a type
 * needs.
 */
#include "game/player/player_types.h"

#include "engine/content/type_registry.h"
#include "framework/ecs/ecs_definition.h"
#include "game/player/gadgets/move_to_floor.h"
#include "game/player/gadgets/player_trigger_detectors.h"
#include "game/player/gadgets/radial_force.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/input/input_broadcaster.h"
#include "game/player/input/player_input.h"
#include "game/player/input/virtual_pad.h"
#include "game/player/movement/move.h"
#include "game/player/player.h"
#include "game/player/player_animation.h"
#include "game/player/player_data.h"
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

namespace Kelvane {
namespace {

// A component is registered under a name, its group by type alone. Where a component has a group,
// the group's line follows directly, so a missing partner is easy to spot. `VirtualPadComponent`
// is registered here without one.
void RegisterInputAndMovement(TypeRegistry& types, ECSDefinition& ecs) {
    types.AddBehaviour<InputBroadcasterComponent>("InputBroadcasterComponent");
    ecs.AddComponent<VirtualPadComponent>("VirtualPadComponent");
    ecs.AddComponent<PlayerInputComponent>("PlayerInputComponent");
    ecs.AddGroup<PlayerInputComponentGroup>();
    ecs.AddComponent<MoveComponent>("MoveComponent");
    ecs.AddGroup<MoveComponentGroup>();
    ecs.AddComponent<GravityApplierComponent>("GravityApplierComponent");
    ecs.AddGroup<GravityApplierComponentGroup>();
}

// `PlayerTutorialComponent` derives from `IComponent` and goes to the ECS definition, while
// `SwipeToMoveCanvas`, which it refers to, derives from `Behaviour` and goes to the type registry.
// The tutorial component gets no group here; its system holds a single reference to it instead.
void RegisterPlayerEntity(TypeRegistry& types, ECSDefinition& ecs) {
    ecs.AddComponent<PlayerComponent>("PlayerComponent");
    ecs.AddComponent<LookedAtPosComponent>("LookedAtPosComponent");
    ecs.AddComponent<PlayerDataComponent>("PlayerDataComponent");
    ecs.AddGroup<PlayerDataComponentGroup>();
    // The string is not tied to the class by the compiler: renaming the class leaves the string as
    // it was, and a mistyped string still builds. Change it only together with the data that uses
    // it.
    ecs.AddComponent<PlayerTutorialComponent>("PlayerTutorialComponent");
    types.AddBehaviour<SwipeToMoveCanvas>("SwipeToMoveCanvas");
    ecs.AddComponent<PlayerAnimationComponent>("PlayerAnimationComponent");
    ecs.AddGroup<PlayerAnimationComponentGroup>();
}

void RegisterSwingAndThrowables(TypeRegistry& types, ECSDefinition& ecs) {
    types.AddBehaviour<SwingModel>("SwingModel");
    ecs.AddComponent<SwingComponent>("SwingComponent");
    ecs.AddGroup<SwingComponentGroup>();
    ecs.AddComponent<SwingGrabComponent>("SwingGrabComponent");
    ecs.AddGroup<SwingGrabComponentGroup>();
    ecs.AddComponent<SwingThrowComponent>("SwingThrowComponent");
    ecs.AddGroup<SwingThrowComponentGroup>();
    ecs.AddComponent<SwingObjectCoilComponent>("SwingObjectCoilComponent");
    // This group's name does not follow that of the component above it, unlike the other pairs
    // here, so a search for the component's name will not find it.
    ecs.AddGroup<RopeCoilComponentGroup>();
    // Each operation pairs a text name with a member function. The compiler checks the function
    // pointer but not the text, so renaming the method must leave the text alone if existing data
    // is to keep finding it.
    types.AddBehaviour<RopeCoilTester>("RopeCoilTester")
        .Operation("LineToTargets", &RopeCoilTester::LineToTargets)
        .Operation("ResetLinePos", &RopeCoilTester::ResetLinePos);
    ecs.AddComponent<GrabbableComponent>("GrabbableComponent");
    ecs.AddGroup<GrabbableComponentGroup>();
    types.AddData<GrabbableItem>("GrabbableItem");
    ecs.AddComponent<GrabbableSpawnerComponent>("GrabbableSpawnerComponent");
    ecs.AddGroup<GrabbableSpawnerComponentGroup>();
}

// `PlayerSkin` and `PlayerSkinList` derive from `Asset`, so they are added as data, not as
// components. The worn model's component and the player's swapper each have a group, while the
// skin panel has none, because its system serves one panel through a reference.
void RegisterWeaponsAndSkins(TypeRegistry& types, ECSDefinition& ecs) {
    ecs.AddComponent<CloseAttackComponent>("CloseAttackComponent");
    ecs.AddGroup<CloseAttackComponentGroup>();
    ecs.AddComponent<CloseWeaponComponent>("CloseWeaponComponent");
    ecs.AddComponent<ShootComponent>("ShootComponent");
    ecs.AddGroup<ShootComponentGroup>();
    ecs.AddComponent<ShootWeaponComponent>("ShootWeaponComponent");
    ecs.AddComponent<BulletComponent>("BulletComponent");
    ecs.AddGroup<BulletComponentGroup>();
    ecs.AddComponent<WeaponSwapperComponent>("WeaponSwapperComponent");
    ecs.AddGroup<WeaponSwapperComponentGroup>();
    types.AddData<PlayerSkin>("PlayerSkin");
    types.AddData<PlayerSkinList>("PlayerSkinList");
    ecs.AddComponent<PlayerSkinComponent>("PlayerSkinComponent");
    ecs.AddGroup<PlayerSkinComponentGroup>();
    ecs.AddComponent<PlayerSkinSwapperComponent>("PlayerSkinSwapperComponent");
    ecs.AddGroup<PlayerSkinSwapperComponentGroup>();
    ecs.AddComponent<PlayerSkinUIComponent>("PlayerSkinUIComponent");
    types.AddBehaviour<PlayerSkinButton>("PlayerSkinButton");
}

// Only behaviours are registered here, which is why this helper does not take the ECS definition.
void RegisterGadgets(TypeRegistry& types) {
    types.AddBehaviour<ValleyJumper>("ValleyJumper").Operation("Activate", &ValleyJumper::Activate);
    types.AddBehaviour<MoveToFloor>("MoveToFloor");
    types.AddBehaviour<RadialForce>("RadialForce");
    types.AddBehaviour<PlayerEnterTriggerDetector>("PlayerEnterTriggerDetector");
    types.AddBehaviour<PlayerExitTriggerDetector>("PlayerExitTriggerDetector");
}

}  // namespace

// The helpers have internal linkage, so this is the one way to reach them from outside: a type
// added to a helper needs no further change, but a new helper has to be called here.
void RegisterPlayerTypes(TypeRegistry& types, ECSDefinition& ecs) {
    RegisterPlayerEntity(types, ecs);
    RegisterInputAndMovement(types, ecs);
    RegisterSwingAndThrowables(types, ecs);
    RegisterWeaponsAndSkins(types, ecs);
    RegisterGadgets(types);
}

}  // namespace Kelvane
