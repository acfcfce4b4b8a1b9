/*
 * Builds a fresh set of systems on each call and hands the caller sole ownership through a vector
 * of unique pointers. The position of a push is all that fixes a system's rank; nothing sorts the
 * list or looks for duplicates afterwards. Since a system adds its bus handlers in its own set-up,
 * as the interscene system does in SetupEvents, walking the list in order also makes the handlers
 * of one event line up in that order. Moving a line can therefore change behaviour without any
 * other code changing.
 */
#include "game/flow/game_systems.h"

#include "framework/systems/auto_disable.h"
#include "framework/systems/event_invoker.h"
#include "framework/systems/haptics.h"
#include "framework/systems/pool.h"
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
#include "game/combat/health/game_over.h"
#include "game/combat/health/healing_area.h"
#include "game/combat/health/health.h"
#include "game/combat/health/health_bar.h"
#include "game/combat/health/resurrector.h"
#include "game/economy/harvest/pickup_spawners.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/inventory/bag.h"
#include "game/economy/inventory/carried_stack.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_counters.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/payment/converters.h"
#include "game/economy/payment/pay_in_points.h"
#include "game/economy/payment/price_panels.h"
#include "game/economy/payment/signs.h"
#include "game/economy/progression/branches.h"
#include "game/economy/progression/experience.h"
#include "game/economy/progression/quest_panel.h"
#include "game/economy/progression/quests.h"
#include "game/economy/progression/upgrade_stations.h"
#include "game/economy/progression/upgrades.h"
#include "game/flow/analytics_bridge.h"
#include "game/flow/interscene.h"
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
#include "game/world/camera/camera_pos_detector.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_vfx.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/dungeons/dungeon_map_panel.h"
#include "game/world/interface/pop_ups.h"
#include "game/world/interface/tutorial_arrow.h"
#include "game/world/locations/location.h"
#include "game/world/locations/location_icons.h"
#include "game/world/music.h"
#include "game/world/post_process.h"
#include "game/world/quality_controller.h"
#include "game/world/sound_effects.h"

namespace Kelvane {

// Systems are added here, in their place, as they are built; the list never holds a placeholder. The number is each
// system's place in the finished game's list.
std::vector<std::unique_ptr<AGameSystem>> CreateGameSystems(InputBroadcasterComponent* inputBroadcaster) {
    // Each element is a base pointer that owns a separately allocated system. When the vector
    // grows it moves the pointers and leaves the systems where they are, so an address taken by a
    // system, such as the `this` given to an event's Add, stays valid through later pushes.
    std::vector<std::unique_ptr<AGameSystem>> systems;
    // The trailing number equals the size of the vector before that push: this one goes into an
    // empty vector and gets 0, the next finds one element and gets 1. Putting a system in the
    // middle shifts all those after it, so their numbers have to be changed with it.
    systems.push_back(std::make_unique<PoolSystem>());                              // 0
    systems.push_back(std::make_unique<HapticsSystem>());                           // 1
    systems.push_back(std::make_unique<EventInvokerSystem>());                      // 2
    // Input stands ahead of what may act on it: pad at 3, broadcaster at 4, player input at 18,
    // movement at 19. Within one tick the turns come in that sequence, so a value passed down this
    // chain can arrive in the same tick. With movement placed before player input, it could only
    // use what was left from the tick before.
    systems.push_back(std::make_unique<VirtualPadSystem>());                        // 3
    // The one system here built with an argument. The pointer is passed on as it came, null
    // included, and this function neither tests it nor takes ownership of it.
    systems.push_back(std::make_unique<InputBroadcasterSystem>(inputBroadcaster));  // 4
    systems.push_back(std::make_unique<AutoDisableSystem>());                       // 5
    systems.push_back(std::make_unique<PostProcessSystem>());                       // 6
    systems.push_back(std::make_unique<QualityControllerSystem>());                 // 7
    // At start this system has its turn before the player system at 17 and those after it. Its
    // StartGame may move the player and ask for maps to be loaded, so systems further down start
    // with the player already back at the stored position. It must find the player through the bus
    // by then, which means that answer has to be in place before the start phase reaches place 8.
    systems.push_back(std::make_unique<IntersceneManagerSystem>());                 // 8
    systems.push_back(std::make_unique<PlayerDataSystem>());                        // 9
    systems.push_back(std::make_unique<PlayerTutorialSystem>());                    // 10
    // A system sees what an earlier one wrote in the same tick, but a later one's work only at its
    // next turn. The camera at 11 runs before movement at 19, so in a given kind of tick it has
    // finished before movement writes anything.
    systems.push_back(std::make_unique<CameraSystem>());                            // 11
    systems.push_back(std::make_unique<CameraPosDetectorSystem>());                 // 12
    systems.push_back(std::make_unique<CameraVFXSystem>());                         // 13
    systems.push_back(std::make_unique<CameraVFXOverlaySenderSystem>());            // 14
    systems.push_back(std::make_unique<SFXSystem>());                               // 15
    systems.push_back(std::make_unique<BGMSystem>());                               // 16
    systems.push_back(std::make_unique<PlayerSystem>());                            // 17
    systems.push_back(std::make_unique<PlayerInputSystem>());                       // 18
    systems.push_back(std::make_unique<MoveSystem>());                              // 19
    systems.push_back(std::make_unique<GravityApplierSystem>());                    // 20
    systems.push_back(std::make_unique<PlayerAnimationSystem>());                   // 21
    systems.push_back(std::make_unique<CloseAttackSystem>());                       // 22
    systems.push_back(std::make_unique<WeaponSwapperSystem>());                     // 23
    systems.push_back(std::make_unique<ShootSystem>());                             // 24
    systems.push_back(std::make_unique<BulletSystem>());                            // 25
    systems.push_back(std::make_unique<SwingSystem>());                             // 26
    systems.push_back(std::make_unique<SwingGrabSystem>());                         // 27
    systems.push_back(std::make_unique<SwingThrowSystem>());                        // 28
    systems.push_back(std::make_unique<SwingObjectCoilSystem>());                   // 29
    systems.push_back(std::make_unique<GrabbableSystem>());                         // 30
    systems.push_back(std::make_unique<HealthSystem>());                            // 31
    systems.push_back(std::make_unique<HealingAreaSystem>());                       // 32
    systems.push_back(std::make_unique<ResurrectorSystem>());                       // 33
    // Spawners have no common side relative to what they are named after. This one, at 34, follows
    // the grabbable system at 30, which has thus already had its turn in the tick when the spawner
    // runs. The upgrade pole spawner at 62 comes before the pole system at 63, which still has its
    // turn to come. Keep each pair as it stands unless both systems have been checked.
    systems.push_back(std::make_unique<GrabbableSpawnerSystem>());                  // 34
    systems.push_back(std::make_unique<PlayerSkinSystem>());                        // 35
    systems.push_back(std::make_unique<PlayerSkinSwapperSystem>());                 // 36
    systems.push_back(std::make_unique<PlayerSkinUISystem>());                      // 37
    systems.push_back(std::make_unique<ResDropSystem>());                           // 38
    systems.push_back(std::make_unique<ResCollectorSystem>());                      // 39
    systems.push_back(std::make_unique<ResDropDisplayerSystem>());                  // 40
    systems.push_back(std::make_unique<ResObjSystem>());                            // 41
    systems.push_back(std::make_unique<ResTransactorSystem>());                     // 42
    systems.push_back(std::make_unique<ResConverterSystem>());                      // 43
    systems.push_back(std::make_unique<ResDropSpawnerSystem>());                    // 44
    systems.push_back(std::make_unique<SplitAnimationSystem>());                    // 45
    systems.push_back(std::make_unique<RagdollFaderSystem>());                      // 46
    systems.push_back(std::make_unique<SelfExploderSystem>());                      // 47
    systems.push_back(std::make_unique<EnemySystem>());                             // 48
    // The list ranks handlers of the same event, not different events raised one after another.
    // GEInvoker_Boss, for example, switches health, brain, movement, attack and spawner in the
    // order of its own calls, although the systems with those names stand here at 31, 53, 49, 51
    // and 52.
    systems.push_back(std::make_unique<EnemyMoveSystem>());                         // 49
    systems.push_back(std::make_unique<EnemyAnimationSystem>());                    // 50
    systems.push_back(std::make_unique<EnemyAttackSystem>());                       // 51
    systems.push_back(std::make_unique<EnemySpawnerSystem>());                      // 52
    systems.push_back(std::make_unique<EnemyBrainSystem>());                        // 53
    systems.push_back(std::make_unique<EnemyBrainSystem_Thief>());                  // 54
    systems.push_back(std::make_unique<DungeonEntranceSpawnerSystem>());            // 55
    systems.push_back(std::make_unique<DungeonMapUISystem>());                      // 56
    systems.push_back(std::make_unique<PFXApplierSystem>());                        // 57
    systems.push_back(std::make_unique<PFXTargetSystem>());                         // 58
    systems.push_back(std::make_unique<ExplosionSystem>());                         // 59
    systems.push_back(std::make_unique<BuildingBuilderSystem>());                   // 60
    systems.push_back(std::make_unique<UpgradeHolderSystem>());                     // 61
    systems.push_back(std::make_unique<UpgradeDotPoleSpawnerSystem>());             // 62
    systems.push_back(std::make_unique<UpgradeDotPoleSystem>());                    // 63
    systems.push_back(std::make_unique<UpgradeDotPoleShowerSystem>());              // 64
    systems.push_back(std::make_unique<UpgradeCheckerSystem>());                    // 65
    systems.push_back(std::make_unique<PlayerEXPHolderSystem>());                   // 66
    // Interface systems follow no single rule either. Experience at 66 and quests at 75 come
    // before their UI systems at 67 and 76, while the static pole, pop-up, resource pole and
    // location UI systems at 72, 79, 81 and 86 come before their counterparts at 73, 80, 82 and
    // 87. Sorting the list by kind would reverse some of these pairs.
    systems.push_back(std::make_unique<PlayerEXPUISystem>());                       // 67
    systems.push_back(std::make_unique<PlayerEXPDropperSystem>());                  // 68
    systems.push_back(std::make_unique<HealthUISystem>());                          // 69
    systems.push_back(std::make_unique<HealthBarSystem>());                         // 70
    systems.push_back(std::make_unique<BagUISystem>());                             // 71
    systems.push_back(std::make_unique<StaticDotPoleUISystem>());                   // 72
    systems.push_back(std::make_unique<StaticDotPoleSystem>());                     // 73
    systems.push_back(std::make_unique<StaticDotPoleShowerSystem>());               // 74
    systems.push_back(std::make_unique<QuestSystem>());                             // 75
    systems.push_back(std::make_unique<QuestUISystem>());                           // 76
    systems.push_back(std::make_unique<TutorialArrowSystem>());                     // 77
    systems.push_back(std::make_unique<BranchActivatorSystem>());                   // 78
    // When the interscene system starts at place 8, the two pop-up systems at 79 and 80 have not
    // had their start yet. Its message about a recent death is not raised there and then but
    // handed over as a delayed event of one second.
    systems.push_back(std::make_unique<PopUpUISystem>());                           // 79
    systems.push_back(std::make_unique<PopUpPanelSystem>());                        // 80
    systems.push_back(std::make_unique<ResDotPoleUISystem>());                      // 81
    systems.push_back(std::make_unique<ResDotPoleSystem>());                        // 82
    systems.push_back(std::make_unique<ResCountUISystem>());                        // 83
    systems.push_back(std::make_unique<ResCountPanelSystem>());                     // 84
    systems.push_back(std::make_unique<GameOverUIShowerSystem>());                  // 85
    systems.push_back(std::make_unique<LocationUISystem>());                        // 86
    systems.push_back(std::make_unique<LocationSystem>());                          // 87
    // Last in the list, so in each phase that follows the list it runs after the other 88 systems,
    // and its handler for a shared event comes after theirs. A system appended below it would take
    // that place and the number 89.
    systems.push_back(std::make_unique<AnalyticsBridgeSystem>());                   // 88
    // The vector cannot be copied, because its elements are unique pointers; returning the local
    // by name moves it or builds it in place. No reference to the systems stays behind, so a
    // second call makes new objects whose own fields start afresh. State that has to outlive a set
    // must be kept elsewhere, as IntersceneRuntime does.
    return systems;
}

}  // namespace Kelvane
