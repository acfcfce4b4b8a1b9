/*
 * Enters the world's types into two registries: data assets and scene behaviours go into the
 * `TypeRegistry`, components and component groups into the `ECSDefinition`. `RegisterWorldTypes`
 * is the one entry point and hands the registries to a helper for each area; the helpers keep no
 * state and share nothing but those two objects. Assets, components and behaviours are entered
 * under a string, groups by their type alone. The strings are plain literals, so renaming a C++
 * type does not change the name that data has to use.
 */
#include "game/world/world_types.h"

#include "engine/content/type_registry.h"
#include "framework/ecs/ecs_definition.h"
#include "game/world/camera/camera_pos_detector.h"
#include "game/world/camera/camera_rig.h"
#include "game/world/camera/camera_vfx.h"
#include "game/world/camera/camera_vfx_overlay_sender.h"
#include "game/world/debug/debug_overlay.h"
#include "game/world/dungeons/dungeon_entrance_spawner.h"
#include "game/world/dungeons/dungeon_map_panel.h"
#include "game/world/interface/game_version.h"
#include "game/world/interface/loading_screen.h"
#include "game/world/interface/pop_ups.h"
#include "game/world/interface/safe_area_fixer.h"
#include "game/world/interface/scale_bounce_animation.h"
#include "game/world/interface/scene_widgets.h"
#include "game/world/interface/tutorial_arrow.h"
#include "game/world/interface/ui_coordinator.h"
#include "game/world/locations/location.h"
#include "game/world/locations/location_icons.h"
#include "game/world/maps.h"
#include "game/world/music.h"
#include "game/world/post_process.h"
#include "game/world/quality_controller.h"
#include "game/world/sound_effects.h"

namespace Kelvane {
namespace {

// Takes both registries because maps and dungeon lists are data assets, while the spawner,
// locations and their icons are components. A new type of this area has to go to the registry that
// matches its kind.
void RegisterMapTypes(TypeRegistry& types, ECSDefinition& ecs) {
    types.AddData<Map>("Map");
    types.AddData<MapGroup>("MapGroup");
    types.AddData<MapDatabase>("MapDatabase");
    types.AddData<DungeonList>("DungeonList");
    ecs.AddComponent<DungeonEntranceSpawnerComponent>("DungeonEntranceSpawnerComponent");
    // A group is passed as a template argument without a string, so there is no name here for data
    // to refer to it by.
    ecs.AddGroup<DungeonEntranceSpawnerComponentGroup>();
    ecs.AddComponent<DungeonMapUIComponent>("DungeonMapUIComponent");
    ecs.AddComponent<LocationComponent>("LocationComponent");
    ecs.AddGroup<LocationComponentGroup>();
    ecs.AddComponent<LocationIconComponent>("LocationIconComponent");
    ecs.AddComponent<LocationUIComponent>("LocationUIComponent");
    ecs.AddGroup<LocationUIComponentGroup>();
}

// Needs only the `ECSDefinition`, as everything here is a component or a group. Post-processing
// and quality control are entered along with the camera's own components.
void RegisterCameraTypes(ECSDefinition& ecs) {
    ecs.AddComponent<CameraComponent>("CameraComponent");
    ecs.AddComponent<CameraPosDetectorComponent>("CameraPosDetectorComponent");
    ecs.AddGroup<CameraPosDetectorComponentGroup>();
    ecs.AddComponent<CameraVFXComponent>("CameraVFXComponent");
    ecs.AddComponent<CameraVFXOverlaySenderComponent>("CameraVFXOverlaySenderComponent");
    ecs.AddGroup<CameraVFXOverlaySenderComponentGroup>();
    ecs.AddComponent<PostProcessComponent>("PostProcessComponent");
    ecs.AddComponent<QualityControllerComponent>("QualityControllerComponent");
    // This group's name does not follow that of the component above it, so a search for
    // `QualityController` alone will miss it.
    ecs.AddGroup<QualitySettingComponentGroup>();
}

void RegisterSoundTypes(ECSDefinition& ecs) {
    ecs.AddComponent<SFXComponent>("SFXComponent");
    ecs.AddComponent<BGMComponent>("BGMComponent");
}

// Components come first, then the behaviours with their operations, and one data asset,
// `GameVersionInfo`, stands among the behaviours.
void RegisterInterfaceTypes(TypeRegistry& types, ECSDefinition& ecs) {
    ecs.AddComponent<PopUpUIComponent>("PopUpUIComponent");
    ecs.AddComponent<PopUpPanelComponent>("PopUpPanelComponent");
    ecs.AddGroup<PopUpPanelComponentGroup>();
    // The `_Special` pair are types of their own, with their own name and group, so a change to
    // the plain pop-up panel's entries does not carry over to them.
    ecs.AddComponent<PopUpPanelComponent_Special>("PopUpPanelComponent_Special");
    ecs.AddGroup<PopUpPanelComponentGroup_Special>();
    ecs.AddComponent<TutorialArrowComponent>("TutorialArrowComponent");
    ecs.AddComponent<UICoordinatorComponent>("UICoordinatorComponent");
    // A different type from `TutorialArrowComponent` above: this one is a behaviour in the
    // `TypeRegistry`, that one a component in the `ECSDefinition`, and each needs its own entry.
    types.AddBehaviour<TutorialArrow>("TutorialArrow");
    types.AddData<GameVersionInfo>("GameVersionInfo");
    types.AddBehaviour<LoadingScreen>("LoadingScreen");
    // `Operation` ties a name to a member function of the behaviour just added. Only the methods
    // listed in the chain get a name, so a new method that data should reach by name needs its own
    // link here.
    types.AddBehaviour<ScaleBounceAnimation>("ScaleBounceAnimation")
        .Operation("BounceWithDelay", &ScaleBounceAnimation::BounceWithDelay)
        .Operation("Bounce", &ScaleBounceAnimation::Bounce)
        .Operation("BounceReversed", &ScaleBounceAnimation::BounceReversed)
        .Operation("Minimize", &ScaleBounceAnimation::Minimize);
    types.AddBehaviour<ImageFiller>("ImageFiller")
        .Operation("StartFilling", &ImageFiller::StartFilling)
        .Operation("StartUnfilling", &ImageFiller::StartUnfilling);
    types.AddBehaviour<BlinkingImage>("BlinkingImage");
    types.AddBehaviour<AnimationPlayer>("AnimationPlayer")
        .Operation("PlayAnyAnimation", &AnimationPlayer::PlayAnyAnimation)
        .Operation("PlaySpecificAnimation", &AnimationPlayer::PlaySpecificAnimation);
    types.AddBehaviour<DelayActivateGO>("DelayActivateGO").Operation("ActivateGOs", &DelayActivateGO::ActivateGOs);
    types.AddBehaviour<SphereGizmo>("SphereGizmo");
    types.AddBehaviour<SafeAreaFixer>("SafeAreaFixer");
}

// No build condition surrounds these entries, so the debug panels are registered wherever
// `RegisterWorldTypes` is called.
void RegisterDebugTypes(TypeRegistry& types) {
    types.AddBehaviour<DebugInGameUI>("DebugInGameUI").Operation("ShowAllPanels", &DebugInGameUI::ShowAllPanels);
    types.AddBehaviour<DebugInGameUI_CommandPanel>("DebugInGameUI_CommandPanel");
    types.AddBehaviour<DebugInGameUI_LogPanel>("DebugInGameUI_LogPanel");
    types.AddBehaviour<DebugInGameUI_LogExpandPanel>("DebugInGameUI_LogExpandPanel");
}

}  // namespace

void RegisterWorldTypes(TypeRegistry& types, ECSDefinition& ecs) {
    RegisterMapTypes(types, ecs);
    RegisterCameraTypes(ecs);
    RegisterSoundTypes(ecs);
    RegisterInterfaceTypes(types, ecs);
    RegisterDebugTypes(types);
}

}  // namespace Kelvane
