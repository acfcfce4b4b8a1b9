// The event bus: one field for every event that game systems raise, handle, ask or answer.
//
// A notification or command is a list of handlers, run in the order in which they subscribed; a query has one
// provider and, without one, yields the empty result of its type. Systems subscribe and provide in their set-up of
// events, so handlers run in the order of the system array. Nothing unsubscribes from the bus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callbacks.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Zentho {

// The bus names the game's types, which the framework otherwise never sees.
using namespace Kelvane;

/// The fields are in their fixed order; the bus itself carries no logic.
struct GameEvent {
    /// An entity was converted or spawned and joins its groups.
    Callbacks<Entity&> OnSpawnedEntity;
    /// An entity leaves play; its groups are deactivated and its object is deactivated (back to the pool).
    Callbacks<Entity&> OnRemovedEntity;
    /// Set the baked-animation time property of a renderer (framework instancing module, not in the game).
    Callbacks<MeshRenderer*> onUpdateInstancingDeltaTime;
    /// Show only the renderer at the index (framework instancing module, not in the game).
    Callbacks<const std::vector<MeshRenderer*>&, int> onPlayInstancingAnimation;
    /// Register a one-shot timer with the event invoker.
    Callbacks<const std::shared_ptr<DelayedEvent>&> OnDelayInvoke;
    /// Register a per-frame routine that runs while its condition holds.
    Callbacks<const std::shared_ptr<UpdateEvent>&> OnUpdateInvoke;
    /// Cancel a registered timer or routine.
    Callbacks<const std::shared_ptr<IEvent>&> OnRemoveInvoke;
    /// Take an inactive pooled instance of a template or create one, and return its entity; the caller then raises
    /// OnSpawnedEntity.
    Query<Entity*, const Template<EntityComponent>&> OnSpawnEntityFromPool;
    /// Set the effect volume of the framework sound module (not in the game).
    Callbacks<float> onChangeSoundFXVolume;
    /// Set the music volume of the framework sound module (not in the game).
    Callbacks<float> onChangeBGMVolume;
    /// Set the ambient volume of the framework sound module (not in the game).
    Callbacks<float> onChangeAmbientSoundVolume;
    /// Switch the framework touch-gesture detector on or off (not in the game).
    Callbacks<bool> onEnableTounch;
    /// One-finger touch began at a screen position (framework touch detector, not in the game).
    Callbacks<Vec3> onOneTouchBegin;
    /// One-finger touch moved (framework touch detector).
    Callbacks<Vec3> onOneTouchMove;
    /// One-finger touch held still (framework touch detector).
    Callbacks<Vec3> onOneTouchStayed;
    /// One-finger touch ended (framework touch detector).
    Callbacks<Vec3> onOneTouchEnded;
    /// Double tap: a second touch began within 0.3 s (framework touch detector).
    Callbacks<Vec3> onDoubleTouch;
    /// Long press: a touch held over 0.78 s (framework touch detector).
    Callbacks<Vec3> onLongTouchBegin;
    /// One-finger touch cancelled (framework touch detector).
    Callbacks<Vec3> onOneTouchCanceled;
    /// Vibrate the phone with a preset.
    Callbacks<HapticsType> onVibrate;
    /// Save, then reload the base scene, which restarts the game.
    Callbacks<> OnReloadGame;
    /// Load a map scene additively and announce its auto-initialised entities.
    Callbacks<Map*> OnLoadMapAdditive;
    /// Set the save's current map group id.
    Callbacks<const std::string&> OnSetCurrentMapGroupID;
    /// The maps of the current map group that are loaded now.
    Query<std::vector<Map*>> GetLoadedMaps;
    /// The map to load first for the current map group id.
    Query<Map*> GetFirstMap;
    /// The save's current map group id.
    Query<std::string> GetCurrentMapGroupID;
    /// Delete the saved record of a map group.
    Callbacks<const std::string&> OnDeleteMapGroupData;
    /// Report a cleared quest (quest id) to the analytics service.
    Callbacks<const std::string&> OnAnalytics_Event_QuestCleared;
    /// Report an upgrade (upgrade id, new level) to the analytics service.
    Callbacks<const std::string&, int> OnAnalytics_Event_Upgraded;
    /// Report a player death to the analytics service.
    Callbacks<> OnAnalytics_Event_PlayerDied;
    /// Report the death of a tracked health (health id) to the analytics service.
    Callbacks<const std::string&> OnAnalytics_Event_HealthDied;
    /// Activate a named branch of a branch activator.
    Callbacks<BranchActivatorComponent&, const std::string&> OnActivateBranch;
    /// Deactivate a named branch of a branch activator.
    Callbacks<BranchActivatorComponent&, const std::string&> OnDeactivateBranch;
    /// Set the state (Current, Active, Deactive) with which a branch is saved and comes back at the next load.
    Callbacks<BranchActivatorComponent&, const std::string&, BranchActivatorFutureActiveState> OnSetBranchFutureState;
    /// Build a building completely.
    Callbacks<BuildingBuilderComponent&> OnBuildBuildingCompletely;
    /// Build a building up to a paid ratio.
    Callbacks<BuildingBuilderComponent&, float> OnBuildBuildingPartly;
    /// Return a building to its unbuilt state.
    Callbacks<BuildingBuilderComponent&> OnUnbuildBuilding;
    /// Nearest building that matches the parameters (tag, built or not).
    Query<BuildingBuilderComponent*, const GetBuildingParameters&> GetNearestBuilding;
    /// The camera's configured position offset.
    Query<Vec3> GetCameraOffset;
    /// Make the camera follow another target over a transition time (negative: the default time).
    Callbacks<Transform*, float> OnChangeCameraTarget;
    /// Make the camera follow the player again.
    Callbacks<> OnChangeCameraTargetToPlayer;
    /// Pull the camera back along its view direction by a distance.
    Callbacks<float> OnPullCamera;
    /// Restore the configured camera offset.
    Callbacks<> OnResetPullCamera;
    /// Fire an overlay sender: a random overlay picture flashes on the screen.
    Callbacks<CameraVFXOverlaySenderComponent&> OnTriggerCameraVFXOverlaySender;
    /// Play the upgrade screen effect.
    Callbacks<> OnPlayCameraVFXUpgrade;
    /// Play the big camera shake.
    Callbacks<> OnPlayCameraVFXShakeBig;
    /// Play the small camera shake.
    Callbacks<> OnPlayCameraVFXShakeSmall;
    /// Play the giant-step camera shake.
    Callbacks<> OnPlayCameraVFXShakeGiantStep;
    /// Show a screen overlay picture tinted with a colour.
    Callbacks<Sprite*, Color> OnPlayCameraVFXCustomOverlay;
    /// Set the melee attack's upgraded attack power.
    Callbacks<CloseAttackComponent&, int> OnSetCloseAttackUpgradedAttackPower;
    /// Re-bind the melee attack to the current skin's animation events.
    Callbacks<CloseAttackComponent&> OnResetupCloseAttack;
    /// Spawn a dungeon entrance at the next free position and show it with the camera.
    Callbacks<> OnSpawnDungeonEntranceFromAny;
    /// Remove every current dungeon entrance.
    Callbacks<> OnDestroyAllCurrentDungeonEntrance;
    /// Mark the saved dungeon entrances that lead to a map group for removal at the next load.
    Callbacks<const std::string&> OnDestroyDungeonEntranceSaveDataByMapGroupID;
    /// Update the dungeon-map counter when the item is the dungeon-map item.
    Callbacks<ResItem*, int> OnTryUpdateDungeonMapCount;
    /// Set an enemy's walk animation blend value.
    Callbacks<EnemyAnimationComponent&, float> OnPlayEnemyAnimationWalk;
    /// Play an enemy's attack animation.
    Callbacks<EnemyAnimationComponent&> OnPlayEnemyAnimationAttack;
    /// Aim an enemy's head at a target.
    Callbacks<EnemyAnimationComponent&, Transform*> OnSetEnemyHeadTargetConstraint;
    /// Release an enemy's head aim.
    Callbacks<EnemyAnimationComponent&> OnResetEnemyHeadTargetConstraint;
    /// Start an enemy attack.
    Callbacks<EnemyAttackComponent&> OnStartEnemyAttack;
    /// Allow an enemy to attack (attack trigger on).
    Callbacks<EnemyAttackComponent&> OnAllowEnemyAttack;
    /// Forbid an enemy to attack (attack trigger off).
    Callbacks<EnemyAttackComponent&> OnDisallowEnemyAttack;
    /// Apply an enemy attack's damage at the attack animation event.
    Callbacks<EnemyAttackComponent&> OnEnemyAttackApplyDamage;
    /// Activate an enemy brain.
    Callbacks<EnemyBrainComponent&> OnActivateEnemyBrain;
    /// Deactivate an enemy brain.
    Callbacks<EnemyBrainComponent&> OnDeactivateEnemyBrain;
    /// Set an enemy brain's target health.
    Callbacks<EnemyBrainComponent&, HealthComponent&> OnSetEnemyBrainTarget;
    /// Set an enemy's chase target (none stops the chase).
    Callbacks<EnemyMoveComponent&, Transform*> OnSetEnemyMoveTarget;
    /// Let an enemy move again after a delay.
    Callbacks<EnemyMoveComponent&, float> OnAllowEnemyMoveAfterDelay;
    /// Let an enemy move.
    Callbacks<EnemyMoveComponent&> OnAllowEnemyMove;
    /// Stop an enemy and forbid it to move.
    Callbacks<EnemyMoveComponent&> OnDisallowEnemyMove;
    /// Play an enemy's right footstep effect.
    Callbacks<EnemyMoveComponent&> OnEnemyMovePlayWalkVFX_R;
    /// Play an enemy's left footstep effect.
    Callbacks<EnemyMoveComponent&> OnEnemyMovePlayWalkVFX_L;
    /// Activate an enemy spawner or camp.
    Callbacks<EnemySpawnerComponent&> OnActivateEnemySpawner;
    /// Deactivate an enemy spawner or camp.
    Callbacks<EnemySpawnerComponent&> OnDeactivateEnemySpawner;
    /// Start spawning.
    Callbacks<EnemySpawnerComponent&> OnStartEnemySpawner;
    /// Enable an explosion's damage trigger.
    Callbacks<ExplosionComponent&> OnEnableExplosionCollider;
    /// Disable an explosion's damage trigger.
    Callbacks<ExplosionComponent&> OnDisableExplosionCollider;
    /// Explode: damage and push everything inside the explosion trigger.
    Callbacks<ExplosionComponent&> OnExplode;
    /// Show the game-over panel, then run the callback after a delay.
    Callbacks<const Action&> OnShowGameOverUI;
    /// A grabbed object was released (physics back on).
    Callbacks<GrabbableComponent&> OnSetGrabbableAsReleased;
    /// An object was grabbed by the rope (kinematic, colliders off).
    Callbacks<GrabbableComponent&> OnSetGrabbableAsGrabbed;
    /// Throw an object (direction, power, origin).
    Callbacks<GrabbableComponent&, Vec3, float, Vec3> OnThrowGrabbable;
    /// The held object wears by one step for a body it hit.
    Callbacks<GrabbableComponent&> OnIncreaseGrabbableApplyDamageCountByOne;
    /// Set a grabbable's wear count.
    Callbacks<GrabbableComponent&, int> OnSetGrabbableApplyDamageCount;
    /// Spawn a grabbable's hit effect at a point.
    Callbacks<GrabbableComponent&, Vec3> OnSpawnGrabbableHitVFX;
    /// Show a health bar at a fill ratio.
    Callbacks<HealthBarComponent&, float> OnUpdateHealthBar;
    /// Remove a health bar with its knock-out animation.
    Callbacks<HealthBarComponent&> OnRemoveHealthBar;
    /// Hide and remove a health bar without the knock-out animation.
    Callbacks<HealthBarComponent&> OnRemoveHealthBarSilently;
    /// Apply damage unless the health is inside its immunity time.
    Callbacks<HealthComponent&, int> OnCheckImmunityThenApplyDamage;
    /// Apply damage ignoring immunity.
    Callbacks<HealthComponent&, int> OnPassImmunityThenApplyDamage;
    /// Push a health's body with a force.
    Callbacks<HealthComponent&, Vec3> OnApplyForceToHealth;
    /// Kill a health outright.
    Callbacks<HealthComponent&> OnApplyDamageUntilDie;
    /// Resurrect a dead health at full health.
    Callbacks<HealthComponent&> OnResurrect;
    /// Allow a health's damage animation.
    Callbacks<HealthComponent&> OnSetCanUseHealthAnimator;
    /// Forbid a health's damage animation.
    Callbacks<HealthComponent&> OnSetCannotUseHealthAnimator;
    /// Set a health's immunity time.
    Callbacks<HealthComponent&, float> OnUpdateHealthImmunityTime;
    /// Heal a health by an amount, up to its maximum.
    Callbacks<HealthComponent&, int> OnIncreaseHealth;
    /// Set a health's upgraded maximum and refill it.
    Callbacks<HealthComponent&, int> OnSetUpgradedHealth;
    /// Make a health damageable.
    Callbacks<HealthComponent&> OnSetHealthCanBeDamaged;
    /// Make a health undamageable.
    Callbacks<HealthComponent&> OnSetHealthCannotBeDamaged;
    /// Spawn a health bar from a template at an anchor.
    Query<HealthBarComponent*, const Template<EntityComponent>&, Transform*> OnSpawnHealthBar;
    /// The screen was pressed.
    Callbacks<> OnInputTap;
    /// The press was released.
    Callbacks<> OnInputReleaseTap;
    /// Pointer position while the screen is pressed.
    Callbacks<Vec2> OnInputTapPos;
    /// Remember across the coming reload that the player has just died.
    Callbacks<> OnSetIntersceneIsDeadRecently;
    /// Remember, across the coming reload, the player's return position and the loaded maps of the current map group.
    Callbacks<Vec3> OnSetIntersceneMidLoad;
    /// The location with an id.
    Query<LocationComponent*, LocationID*> GetLocationByID;
    /// Show a location's map icon.
    Callbacks<LocationID*> OnShowLocationIcon;
    /// Hide a location's map icon.
    Callbacks<LocationID*> OnHideLocationIcon;
    /// Create a location's map icon.
    Callbacks<LocationComponent&> OnMakeLocationIcon;
    /// Remove a location's map icon.
    Callbacks<LocationComponent&> OnDestroyLocationIcon;
    /// Show every location icon.
    Callbacks<> OnForceShowAllLocationIcons;
    /// Hide every location icon.
    Callbacks<> OnForceHideAllLocationIcons;
    /// Movement input started.
    Callbacks<MoveComponent&> OnStartMoving;
    /// Set the move direction (pad vector turned by the camera angle).
    Callbacks<MoveComponent&, Vec2> OnMove;
    /// Movement input ended; the body brakes.
    Callbacks<MoveComponent&> OnStopMoving;
    /// Enable a move component.
    Callbacks<MoveComponent&> OnActivateMoveComponent;
    /// Disable a move component.
    Callbacks<MoveComponent&> OnDeactivateMoveComponent;
    /// Set the move-speed bonus.
    Callbacks<MoveComponent&, float> OnSetMoveSpeedIncrement;
    /// Set the maximum-speed bonus.
    Callbacks<MoveComponent&, float> OnSetMaxVelocityMagnitudeIncrement;
    /// Clear the move-speed bonus.
    Callbacks<MoveComponent&> OnResetMoveSpeedIncrement;
    /// Clear the maximum-speed bonus.
    Callbacks<MoveComponent&> OnResetMaxVelocityMagnitudeIncrement;
    /// Play the right footstep effect.
    Callbacks<MoveComponent&> OnPlayWalkVFXRight;
    /// Play the left footstep effect.
    Callbacks<MoveComponent&> OnPlayWalkVFXLeft;
    /// Activate an effect applier.
    Callbacks<PFXApplierComponent&> OnActivatePFXApplier;
    /// Deactivate an effect applier.
    Callbacks<PFXApplierComponent&> OnDeactivatePFXApplier;
    /// Apply the effect to every target the applier touches.
    Callbacks<PFXApplierComponent&> OnApplyPFXOnCachedTargets;
    /// Spawn effects on a target's anchor points.
    Callbacks<PFXTargetComponent&, const PFXTargetSpawnParamaters&> OnSpawnPFXOnTarget;
    /// Choose the main animation layer (swing or shoot).
    Callbacks<PlayerAnimationComponent&, PlayerAnimationMainLayer> OnSetPlayerAnimationMainLayer;
    /// Set the walk animation blend value.
    Callbacks<PlayerAnimationComponent&, float> OnPlayerAnimationWalk;
    /// Play the jump-swing animation.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationJumpSwing;
    /// Start the melee animation.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationCloseAttack;
    /// Stop the melee animation.
    Callbacks<PlayerAnimationComponent&> OnStopPlayerAnimationCloseAttack;
    /// Set the swing animation progress.
    Callbacks<PlayerAnimationComponent&, float> OnPlayerAnimationSwing;
    /// Play the release animation.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationRelease;
    /// Aim the right arm at a target.
    Callbacks<PlayerAnimationComponent&, Transform*> OnEnablePlayerElbowR_AimConstraint;
    /// Release the right-arm aim.
    Callbacks<PlayerAnimationComponent&> OnDisablePlayerElbowR_AimConstraint;
    /// Shooting pose on.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationStartShooting;
    /// Shooting pose off.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationStopShooting;
    /// Play the recoil.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationRecoil;
    /// Aim the spine at a point.
    Callbacks<PlayerAnimationComponent&, Vec3> OnPlayerAnimationSetSpineTargetPos;
    /// Release the spine aim.
    Callbacks<PlayerAnimationComponent&> OnPlayerAnimationDisableSpineAimConstraint;
    /// Re-bind the player's animation to the current skin.
    Callbacks<PlayerAnimationComponent&> OnResetupPlayerAnimation;
    /// The player's data component.
    Query<PlayerDataComponent*> GetPlayerData;
    /// Count a player death in the save.
    Callbacks<> OnAddPlayerDiedCount;
    /// Drop the experience of a dying entity.
    Callbacks<PlayerEXPDropperComponent&> OnDropPlayerEXP;
    /// Give the player experience (amount, source position).
    Callbacks<int, Vec3> OnIncreasePlayerEXP;
    /// The player's level.
    Query<int> GetPlayerLevel;
    /// Refresh the level and experience bar.
    Callbacks<const PlayerEXPUIData&> OnUpdatePlayerEXPUI;
    /// Put a skin on the player.
    Callbacks<PlayerSkinSwapperComponent&, PlayerSkin*> OnSwapPlayerSkin;
    /// After a level-up, flag the skins unlocked at the new level.
    Callbacks<int> OnPlayerSkinUITryShowRedBadge;
    /// The player.
    Query<PlayerComponent*> GetPlayer;
    /// The player has moved once; the move tutorial ends (saved).
    Callbacks<> OnTutorial_SetHasSwipedToMove;
    /// Initialise a spawned pop-up.
    Callbacks<PopUpPanelComponent&, const PopUpParameter&> OnInitializePopUpPanel;
    /// Initialise a spawned special pop-up.
    Callbacks<PopUpPanelComponent_Special&, const PopUpParameter_Special&> OnInitializePopUpPanel_Special;
    /// Show a floating pop-up text.
    Callbacks<const PopUpParameter&> OnSpawnPopUpPanel;
    /// Show a calm pop-up text.
    Callbacks<const PopUpParameter&> OnSpawnPopUpPanel_Calm;
    /// Show a special (new item) pop-up.
    Callbacks<const PopUpParameter_Special&> OnSpawnPopUpPanel_Special;
    /// Show a message pop-up.
    Callbacks<const PopUpParameter_Special&> OnSpawnPopUpPanel_Message;
    /// Show a success pop-up.
    Callbacks<const PopUpParameter_Special&> OnSpawnPopUpPanel_Success;
    /// Switch post-processing to the in-game look.
    Callbacks<> OnPostProcessToInGameState;
    /// Switch post-processing to the interface look.
    Callbacks<> OnPostProcessToInUIState;
    /// The quality level changed.
    Callbacks<QualityControllerQuality> OnQualitySettingChanged;
    /// Debug: clear the current quest.
    Callbacks<> OnForceClearCurrentQuest;
    /// A resource object of a kind died (quest progress).
    Callbacks<ResObjID*> OnQuest_ResObjDied;
    /// An item count grew (quest progress).
    Callbacks<ResItem*, int> OnQuest_ResItemIncreased;
    /// A building with a tag was built (quest progress).
    Callbacks<BuildingTag*> OnQuest_BuildingBuilt;
    /// An upgrade reached a level (quest progress).
    Callbacks<Upgrade*, int> OnQuest_Upgraded;
    /// Show or refresh the quest panel.
    Callbacks<const QuestUIData&> OnShowQuestUI;
    /// Put the quest panel away until the next show.
    Callbacks<> OnHideQuestUI;
    /// Add items to a collector.
    Callbacks<ResCollectorComponent&, ResItem*, int> OnIncreaseCollectorItem;
    /// Take items from a collector.
    Callbacks<ResCollectorComponent&, ResItem*, int> OnDecreaseCollectorItem;
    /// Whether a collector holds all listed counts.
    Query<bool, ResCollectorComponent&, const std::vector<ResCount>&> DoesCollectorHaveItem;
    /// A collector's count of one item.
    Query<int, ResCollectorComponent&, ResItem*> GetCollectorResCount;
    /// Activate a resource converter.
    Callbacks<ResConverterComponent&> OnActivateResConverter;
    /// Deactivate a resource converter.
    Callbacks<ResConverterComponent&> OnDeactivateResConverter;
    /// Show a count on a counter panel.
    Callbacks<ResCountPanelComponent&, int> OnUpdateResCountPanel;
    /// Set a counter panel's item and icon.
    Callbacks<ResCountPanelComponent&, ResItem*> OnInitializeResCountPanel;
    /// Show an item's new count, spawning its counter panel when needed.
    Callbacks<ResItem*, int> OnSpawnAndUpdateResCountPanel;
    /// Screen target of flying item icons.
    Query<RectTransform*> GetResCountFlyingIconTargetPos;
    /// Show a price panel.
    Callbacks<ResDotPoleComponent&> OnShowResDotPole;
    /// Pulse a price panel on payment.
    Callbacks<ResDotPoleComponent&> OnBeatResDotPole;
    /// Hide a price panel.
    Callbacks<ResDotPoleComponent&> OnHideResDotPole;
    /// Play a price panel's completion animation, then run the callback.
    Callbacks<ResDotPoleComponent&, const Action&> OnCompleteResDotPole;
    /// Refresh a price panel's price and progress.
    Callbacks<ResDotPoleComponent&, const ResDotPoleData&> OnUpdateResDotPole;
    /// Spawn a price panel.
    Query<ResDotPoleComponent*> OnSpawnResDotPole;
    /// Remove a completed price panel.
    Callbacks<ResDotPoleComponent&> OnRemoveResDotPole_Completed;
    /// Add carried-item models to the stack on the back.
    Callbacks<ResDropDisplayerComponent&, ResItem*, int> OnAddResDropDisplays;
    /// Remove carried-item models from the stack on the back.
    Callbacks<ResDropDisplayerComponent&, ResItem*, int> OnRemoveResDropDisplays;
    /// Move the carried stack to the skin's anchor.
    Callbacks<ResDropDisplayerComponent&, Transform*> OnSetResDropDisplayerBenderPos;
    /// Spawn a resource drop from a template flying from a start to an end point.
    Query<ResDropComponent*, const Template<EntityComponent>&, Vec3, Vec3> OnDropRes;
    /// Fly a drop to a collector target after a delay (negative: none).
    Callbacks<ResDropComponent&, Transform*, float> OnCollectResDrop;
    /// Make a drop collectable.
    Callbacks<ResDropComponent&> OnSetTrueResDropCanBeCollected;
    /// Drop resources for damage taken.
    Callbacks<ResObjComponent&, HealthComponent&, int> OnDropResByHealth;
    /// Start a dead resource object's regeneration cooldown.
    Callbacks<ResObjComponent&> OnStartCooldownResObjRegeneration;
    /// Regenerate a resource object at once.
    Callbacks<ResObjComponent&> OnForceRegenerateResObj;
    /// Nearest resource object that matches the parameters.
    Query<ResObjComponent*, const GetResObjParameters&> GetNearestResObj;
    /// Let a resource object drop resources.
    Callbacks<ResObjComponent&> OnSetTrueResObjCanDrop;
    /// Stop a resource object from dropping resources.
    Callbacks<ResObjComponent&> OnSetFalseResObjCanDrop;
    /// Let a resource transactor detect the collector.
    Callbacks<ResTransactorComponent&> OnEnableResTransactorDetectable;
    /// Reset a resource transactor's paid counts.
    Callbacks<ResTransactorComponent&> OnResetResTransactor;
    /// Take back paid count from a resource transactor.
    Callbacks<ResTransactorComponent&, int> OnReduceAnyPaidCount;
    /// Start the resurrection cooldown.
    Callbacks<ResurrectorComponent&> OnStartResurrecting;
    /// Spawn a self-exploding template at a position.
    Callbacks<const Template<EntityComponent>&, Vec3> OnSpawnSelfExploder;
    /// Play a sound at a position (flag: vary the pitch).
    Callbacks<AudioClip*, Vec3, bool> OnPlaySFX;
    /// Play the hit sound at a position.
    Callbacks<Vec3> OnPlaySFXHit;
    /// Play the killing-hit sound at a position.
    Callbacks<Vec3> OnPlaySFXLastHit;
    /// Play the pick-up sound.
    Callbacks<> OnPlaySFXGet;
    /// Play the give sound.
    Callbacks<> OnPlaySFXGive;
    /// Play the completion sound.
    Callbacks<> OnPlaySFXComplete;
    /// Play the reward sound.
    Callbacks<> OnPlaySFXGetMoney;
    /// Play the click sound.
    Callbacks<> OnPlaySFXClick;
    /// Play the upgrade sound.
    Callbacks<> OnPlaySFXUpgrade;
    /// Activate the gun.
    Callbacks<ShootComponent&> OnActivateShoot;
    /// Deactivate the gun.
    Callbacks<ShootComponent&> OnDeactivateShoot;
    /// Activate a sign-panel shower.
    Callbacks<StaticDotPoleShowerComponent&> OnActivateStaticDotPoleShower;
    /// Deactivate a sign-panel shower.
    Callbacks<StaticDotPoleShowerComponent&> OnDeactivateStaticDotPoleShower;
    /// Show a sign-panel shower's panel.
    Callbacks<StaticDotPoleShowerComponent&> OnStaticDotPoleShowerShow;
    /// Hide a sign-panel shower's panel.
    Callbacks<StaticDotPoleShowerComponent&> OnStaticDotPoleShowerHide;
    /// Show a sign panel.
    Callbacks<StaticDotPoleComponent&> OnShowStaticDotPole;
    /// Hide a sign panel, then run the callback.
    Callbacks<StaticDotPoleComponent&, const Action&> OnHideStaticDotPole;
    /// Refresh a sign panel's icon and text.
    Callbacks<StaticDotPoleComponent&, const StaticDotPoleData&> OnUpdateStaticDotPole;
    /// Spawn a sign panel.
    Query<StaticDotPoleComponent*, const StaticDotPoleData&> OnSpawnStaticDotPole;
    /// Spawn a sign panel from a given template.
    Query<StaticDotPoleComponent*, const StaticDotPoleData&, const Template<EntityComponent>&>
        OnSpawnStaticDotPoleCustom;
    /// Remove a sign panel.
    Callbacks<StaticDotPoleComponent&> OnRemoveStaticDotPole;
    /// The rope releases its held object.
    Callbacks<SwingGrabComponent&> OnReleaseFromSwingGrab;
    /// The rope touched an entity (grab candidate).
    Callbacks<SwingGrabComponent&, EntityComponent&> OnEnterTriggerSwingGrab;
    /// Set the upgraded grab weight.
    Callbacks<SwingGrabComponent&, int> OnSetSwingUpgradedGrabWeight;
    /// Lay the rope coil along an object's rope points.
    Callbacks<SwingObjectCoilComponent&, const std::vector<Ref<Transform>>&> OnInitializeRopeCoil;
    /// Remove the rope coil.
    Callbacks<SwingObjectCoilComponent&> OnRemoveRopeCoil;
    /// Activate the swing.
    Callbacks<SwingComponent&> OnActivateSwing;
    /// Deactivate the swing.
    Callbacks<SwingComponent&> OnDeactivateSwing;
    /// Start swinging.
    Callbacks<SwingComponent&> OnStartSwinging;
    /// Stop swinging (release).
    Callbacks<SwingComponent&> OnStopSwinging;
    /// Reset the swing run-time values to base plus upgrades.
    Callbacks<SwingComponent&> OnResetSwingRuntime;
    /// Adapt the swing to the held object.
    Callbacks<SwingComponent&, GrabbableComponent&> OnModifySwingRuntimeByGrabbable;
    /// Set the upgraded swing attack power.
    Callbacks<SwingComponent&, int> OnSetSwingUpgradedAttackPower;
    /// Throw the held object.
    Callbacks<SwingThrowComponent&, GrabbableComponent&> OnStartSwingThrow;
    /// The swing stopped; start the timed releasing motion.
    Callbacks<SwingThrowComponent&> OnStopSwingThrow;
    /// Show the swing-area arrows.
    Callbacks<SwingThrowComponent&> OnShowSwingAreaArrows;
    /// Hide the swing-area arrows.
    Callbacks<SwingThrowComponent&> OnHideSwingAreaArrows;
    /// Advance the releasing motion by the frame time; first callback at the release moment, second at its end.
    Callbacks<SwingThrowComponent&, SwingComponent&, float, const Action&, const Action&> OnPlaySwingThrowMotion;
    /// Show a guide arrow from the player to a target.
    Callbacks<Transform*, Transform*> OnSpawnTutorialArrow;
    /// Remove the guide arrow.
    Callbacks<> OnRemoveTutorialArrow;
    /// Activate an upgrade station.
    Callbacks<UpgradeDotPoleShowerComponent&> OnActivateUpgradeDotPoleShower;
    /// Deactivate an upgrade station.
    Callbacks<UpgradeDotPoleShowerComponent&> OnDeactivateUpgradeDotPoleShower;
    /// Spawn the upgrade panel.
    Query<UpgradeDotPoleComponent*, const UpgradeDotPoleSpawnParameter&> OnSpawnUpgradeDotPole;
    /// Remove the upgrade panel.
    Callbacks<UpgradeDotPoleComponent&> OnRemoveUpgradeDotPole;
    /// Fill the upgrade panel.
    Callbacks<UpgradeDotPoleComponent&, const UpgradeDotPoleSpawnParameter&> OnInitializeUpgradeDotPole;
    /// Close the upgrade panel, then run the callback.
    Callbacks<UpgradeDotPoleComponent&, const Action&> OnDeinitializeUpgradeDotPole;
    /// The virtual pad appeared (finger down).
    Callbacks<> OnVirtualPadShowed;
    /// Virtual pad knob offset, length 0 to 1.
    Callbacks<Vec2> OnVirtualPadPos;
    /// The virtual pad disappeared (finger up).
    Callbacks<> OnVirtualPadHidden;
    /// Apply a weapon swapper's weapon set.
    Callbacks<WeaponSwapperComponent&> OnApplyWeaponSwapper;
    /// Switch the primary weapon.
    Callbacks<WeaponSwapperComponent&, WeaponSwapperPrimaryWeapon> OnSwitchPrimaryWeapon;
};

}  // namespace Zentho
