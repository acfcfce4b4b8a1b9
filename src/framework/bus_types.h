// Names of everything that travels over the bus, declared but not defined, so that every system can see the bus
// without compiling the whole game. A nested type that the bus carries is declared here at namespace scope and
// aliased inside its class.
#pragma once

#include <cstdint>

namespace Engine {
class AudioClip;
class MeshRenderer;
class RectTransform;
class Sprite;
class Transform;
template <class T>
class Template;
}  // namespace Engine

namespace Zentho {

class Entity;
class EntityComponent;

// EventInvokerSystem::IEvent, ::DelayedEvent and ::UpdateEvent
class IEvent;
class DelayedEvent;
class UpdateEvent;

/// Vibration presets; the values are those of the phone's haptic constants.
enum class HapticsType : std::int32_t { Tiny = 999, Light = 1519, Medium = 1520, Success = 1521 };

}  // namespace Zentho

namespace Kelvane {

// Designer data assets.
class BuildingTag;
class Map;
class PlayerSkin;
class ResItem;
class ResObjID;
class Upgrade;

// Data components.
class BranchActivatorComponent;
class BuildingBuilderComponent;
class CameraVFXOverlaySenderComponent;
class CloseAttackComponent;
class EnemyAnimationComponent;
class EnemyAttackComponent;
class EnemyBrainComponent;
class EnemyMoveComponent;
class EnemySpawnerComponent;
class ExplosionComponent;
class GrabbableComponent;
class HealthBarComponent;
class HealthComponent;
class LocationComponent;
class MoveComponent;
class PFXApplierComponent;
class PFXTargetComponent;
class PlayerAnimationComponent;
class PlayerComponent;
class PlayerDataComponent;
class PlayerEXPDropperComponent;
class PlayerSkinSwapperComponent;
class PopUpPanelComponent;
class PopUpPanelComponent_Special;
class ResCollectorComponent;
class ResConverterComponent;
class ResCountPanelComponent;
class ResDotPoleComponent;
class ResDropComponent;
class ResDropDisplayerComponent;
class ResObjComponent;
class ResTransactorComponent;
class ResurrectorComponent;
class ShootComponent;
class StaticDotPoleComponent;
class StaticDotPoleShowerComponent;
class SwingComponent;
class SwingGrabComponent;
class SwingObjectCoilComponent;
class SwingThrowComponent;
class UpgradeDotPoleComponent;
class UpgradeDotPoleShowerComponent;
class WeaponSwapperComponent;

// Records, each aliased in the class named beside it.
struct ResCount;                      // a kind and a signed count
class LocationID;                     // LocationComponent::LocationID
struct GetBuildingParameters;         // BuildingBuilderSystem::GetBuildingParameters
struct GetResObjParameters;           // ResObjSystem::GetResObjParameters
struct PFXTargetSpawnParamaters;      // PFXTargetSystem::SpawnParamaters
struct PlayerEXPUIData;               // PlayerEXPUISystem::PlayerEXPUIData
struct PopUpParameter;                // PopUpUISystem::PopUpParameter
struct PopUpParameter_Special;        // PopUpUISystem::PopUpParameter_Special
struct QuestUIData;                   // QuestUISystem::QuestUIData
struct ResDotPoleData;                // ResDotPoleSystem::ResDotPoleData
struct StaticDotPoleData;             // StaticDotPoleSystem::StaticDotPoleData
struct UpgradeDotPoleSpawnParameter;  // UpgradeDotPoleSystem::SpawnParameter

// Enumerations, each aliased in the class named beside it.
enum class BranchActivatorFutureActiveState : std::int32_t;  // BranchActivatorComponent::FutureActiveState
enum class PlayerAnimationMainLayer : std::int32_t;          // PlayerAnimationComponent::MainLayer
enum class QualityControllerQuality : std::int32_t;          // QualityControllerComponent::Quality
enum class WeaponSwapperPrimaryWeapon : std::int32_t;        // WeaponSwapperComponent::PrimaryWeapon

}  // namespace Kelvane
