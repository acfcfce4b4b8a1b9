/*
 * Checks that the world's components and scene behaviours can be written in YAML and come out with
 * the right fields. The fixture registers the game's types and writes small templates and data
 * files; the tests then spawn scenes that name these, and compare the fields with what was written
 * or with the default where nothing was. Loading is what is under test, so no frames are run and
 * no callbacks are fired. A field renamed or left unregistered in the game shows up here as a
 * wrong value, a null reference or a failed load.
 */
#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/post_processing.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/game_types.h"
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
#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Kelvane;

// Holds the content both spawned scenes draw on. The names in these files are referred to from the
// YAML in the tests, so renaming one here means changing it there too.
class WorldTypes : public EngineTest {
protected:
    // Without this the type names in the YAML would mean nothing to the loader, as the engine
    // alone does not know the game's classes.
    void RegisterTypes(TypeRegistry& types) override { RegisterGameTypes(types); }
    void SetUp() override {
        // The scenes also name coin, wood, click, upgrade and the main mixer, none of which is
        // written here; they come from the shipped content.
        usesShippedContent = true;
        // The templates hold just enough for a reference to resolve: the behaviour or component
        // its user expects, with next to no fields set.
        Write("templates/entrance.yaml", "behaviours: [EntityComponent: [LocationComponent]]");
        Write("templates/icon.yaml", "behaviours: [RectTransform, EntityComponent: [LocationIconComponent]]");
        Write("templates/sound.yaml", "behaviours: [AudioSource, EntityComponent: [AutoDisableComponent]]");
        Write("templates/popup.yaml", "behaviours: [RectTransform, EntityComponent: [PopUpPanelComponent_Special]]");
        Write("templates/burst.yaml", "behaviours: [ParticleSystem: {loop: false}]");
        Write("templates/command_row.yaml", "behaviours: [RectTransform, DebugInGameUI_CommandPanel]");
        Write("templates/log_row.yaml", "behaviours: [RectTransform, DebugInGameUI_LogPanel]");
        // Sets no mapGroup, and its scene name differs from its id in the capital letter, so the
        // last test can tell which of the two stands in for the group.
        Write("data/crypt.yaml", "{type: Map, id: crypt, sceneName: Crypt, bgm: click, camEnvironmentVFX: burst}");
        Write("data/dungeons.yaml", "{type: DungeonList, list: [crypt]}");
        // Only depth of field is given, so that the test can also see what a profile without
        // colour grading yields.
        Write("data/look.yaml", "{type: PostProcessProfile, depthOfField: {focusDistance: 12}}");
        Write("data/version.yaml", "{type: GameVersionInfo, versionDisplayName: v.9.3-2411-0514}");
    }

    // Looks a component up on the object's entity by the type of the pointer passed in. It throws
    // when there is none, which fails the test with a message where a null reference would crash
    // it. The object must have an EntityComponent, as that is used without a check.
    template <class T>
    static T& Component(const SceneObject& object) {
        T* component = nullptr;
        object.GetBehaviour<EntityComponent>()->TryGetComponentRaw(component);
        if (!component) throw std::runtime_error("no such component");
        return *component;
    }
};

TEST_F(WorldTypes, AnEntityReadsTheDesignerFieldsOfEveryWorldComponent) {
    // One entity carries all the components, and its children are the targets of their references.
    // Paths start at the object that holds the field: Hud/Show is a grandchild of Rig, and a
    // single dot is Rig itself. Moving or renaming a child breaks the references to it.
    const SceneObject& rig = Spawn(R"(
- name: Rig
  behaviours:
    - PostProcessVolume
    - AudioSource
    - EntityComponent:
        - DungeonEntranceSpawnerComponent:
            {id: north, dungeonEntranceTemplate: entrance, dungeonList: dungeons, spawnPosParent: Points}
        - DungeonMapUIComponent:
            canvas: Hud
            showButton: Hud/Show
            countText: Hud/Count
            closeButtons: [Hud/Show]
            mapImages: [Hud/Piece, Hud/Piece]
            beforeAllFoundText: Find them
        - LocationComponent:
            isInitiallyShow: false
            id: {displayName: Camp, dotColor: [1, 0, 0], icon: coin}
            overrideIconCloseDistance: 3
            locationPos: Points/B
        - LocationIconComponent: {rt: Hud/Piece, gpsIcon: Hud/Piece, distanceText: Hud/Count}
        - LocationUIComponent: {paddingTop: 120, locationIconTemplate: icon}
        - CameraComponent: {posOffset: [0, 12, -9], followSpeed: 0.5}
        - CameraPosDetectorComponent:
            radius: 10
            onCameraIsNear: [{target: Points, call: SceneObject.SetActive, value: false}]
        - CameraVFXComponent:
            beatFOVCurve: [[0, 0], [1, 5]]
            upgradeVFXOverlay: Hud
            upgradeVFXTemplate: burst
            shakeBig: {duration: 1.2, speed: [1, 2, 3], strangthCurve: 1}
            customOverlays: [{canvasGroup: Hud, image: Hud/Piece}]
            environmentVFXParent: Points
        - CameraVFXOverlaySenderComponent: {overlaySprites: [coin, wood], overlayColors: ['#FF0000']}
        - PostProcessComponent: {volume: ., inGameProfile: look}
        - QualityControllerComponent
        - SFXComponent: {uiAudioSource: ., sfxAudioSourceTemplate: sound, hitSFX: click, upgradeSFX: upgrade}
        - BGMComponent: {audioSource: .}
        - PopUpUIComponent: {panelTemplate_Special: popup}
        - PopUpPanelComponent: {animationDuration: 2, titleText: Hud/Count, animationScaleCurve: 1}
        - PopUpPanelComponent_Special: {upperText: Hud/Count, animationIncrementPosY: 40}
        - TutorialArrowComponent: {arrow: Arrow}
        - UICoordinatorComponent: {data: 3}
  children:
    - {name: Points, children: [{name: A}, {name: B, position: [4, 0, 2]}]}
    - name: Hud
      behaviours: [Canvas, CanvasGroup]
      children:
        - {name: Show, behaviours: [RectTransform, Image, Button]}
        - {name: Count, behaviours: [RectTransform, Label]}
        - {name: Piece, behaviours: [RectTransform, Image]}
    - {name: Arrow, behaviours: [MeshRenderer, TutorialArrow: {mr: .}]})");

    const auto& spawner = Component<DungeonEntranceSpawnerComponent>(rig);
    EXPECT_EQ(spawner.id, "north");
    ASSERT_NE(spawner.dungeonList, nullptr);
    // The list in the data file holds ids, and they have become the maps themselves by the time it
    // is read.
    EXPECT_EQ(spawner.dungeonList->list.at(0)->id, "crypt");
    // A path names an object, and the field's type decides what is taken from it: here its
    // transform, for countText below its Label.
    EXPECT_EQ(spawner.spawnPosParent.Get(), &Find("Rig/Points").transform);
    EXPECT_NE(spawner.dungeonEntranceTemplate.operator->(), nullptr);

    const auto& panel = Component<DungeonMapUIComponent>(rig);
    // The same path written twice stays two entries; the list does not drop duplicates.
    EXPECT_EQ(panel.mapImages.size(), 2u);
    EXPECT_EQ(panel.countText.Get(), &Find<Label>("Rig/Hud/Count"));
    EXPECT_EQ(panel.beforeAllFoundText, "Find them");
    EXPECT_EQ(panel.afterAllFoundText, "GO AND FINISH<br><size=150%><color=green>DUNGEON");

    const auto& location = Component<LocationComponent>(rig);
    EXPECT_FALSE(location.isInitiallyShow);
    EXPECT_EQ(location.id.displayName, "Camp");
    // Three numbers are enough for a colour; the alpha left out becomes 1.
    EXPECT_EQ(location.id.dotColor, Color(1, 0, 0, 1));
    // Left out of the nested id block, so setting some fields of a block keeps the defaults of the
    // others.
    EXPECT_EQ(location.id.gpsIconColor, Color(0.83f, 1, 0.75f, 1));
    EXPECT_NE(location.id.icon, nullptr);
    EXPECT_EQ(location.overrideIconCloseDistance, 3);
    // Only the close distance was written; the far one keeps its default of -1.
    EXPECT_EQ(location.overrideIconFarDistance, -1);
    EXPECT_NE(Component<LocationIconComponent>(rig).gpsIcon.Get(), nullptr);
    EXPECT_EQ(Component<LocationUIComponent>(rig).paddingTop, 120);
    EXPECT_TRUE(Component<LocationUIComponent>(rig).locationIconTemplate);

    const auto& camera = Component<CameraComponent>(rig);
    EXPECT_EQ(camera.posOffset, Vec3(0, 12, -9));
    EXPECT_EQ(camera.followSpeed, 0.5f);
    // Equal to followSpeed by coincidence: that one was written as 0.5, while this is the default.
    EXPECT_EQ(camera.pullSpeed, 0.5f);
    EXPECT_EQ(Component<CameraPosDetectorComponent>(rig).radius, 10);
    // Counts the bound call without making it, so Points stays active for the rest of the test.
    EXPECT_EQ(Component<CameraPosDetectorComponent>(rig).onCameraIsNear.Count(), 1u);

    const auto& effects = Component<CameraVFXComponent>(rig);
    // The curve is written as pairs of time and value, so at time 1 it gives the 5 of its last
    // key.
    EXPECT_EQ(effects.beatFOVCurve.Evaluate(1), 5);
    EXPECT_TRUE(effects.upgradeVFXTemplate);
    EXPECT_EQ(effects.shakeBig.duration, 1.2f);
    EXPECT_EQ(effects.shakeBig.speed, Vec3(1, 2, 3));
    // A bare number in place of a list of keys makes a constant curve, so 1 comes back halfway
    // through as well.
    EXPECT_EQ(effects.shakeBig.strangthCurve.Evaluate(0.5f), 1);
    // The small shake was not written and keeps its own duration, untouched by the 1.2 given to
    // the big one.
    EXPECT_EQ(effects.shakeSmall.duration, 0.88f);
    ASSERT_EQ(effects.customOverlays.size(), 1u);
    EXPECT_EQ(effects.customOverlays[0].canvasGroup.Get(), &Find<CanvasGroup>("Rig/Hud"));
    EXPECT_EQ(Component<CameraVFXOverlaySenderComponent>(rig).overlaySprites.size(), 2u);
    // A hex string without alpha digits is read as opaque, like the three-number form above.
    EXPECT_EQ(Component<CameraVFXOverlaySenderComponent>(rig).overlayColors.at(0), Color(1, 0, 0, 1));

    const auto& postProcess = Component<PostProcessComponent>(rig);
    EXPECT_EQ(postProcess.volume.Get(), rig.GetBehaviour<PostProcessVolume>());
    ASSERT_NE(postProcess.inGameProfile, nullptr);
    // The state picks the settings out of the profile: the depth of field written in the look file
    // is found, and the colour grading it lacks is null, so code using the state must check for
    // that.
    EXPECT_EQ(PostProcessState(postProcess.inGameProfile).thisDOF->focusDistance, 12);
    EXPECT_EQ(PostProcessState(postProcess.inGameProfile).thisColorGrading, nullptr);
    // Listed by its bare name with no fields, which is allowed and leaves the defaults.
    EXPECT_EQ(Component<QualityControllerComponent>(rig).currentQuality, QualityControllerQuality::Medium);

    const auto& sounds = Component<SFXComponent>(rig);
    EXPECT_NE(sounds.hitSFX, nullptr);
    // Being non-null is not enough, as two fields could have been given the same clip; click and
    // upgrade must load as different ones.
    EXPECT_NE(sounds.upgradeSFX, sounds.hitSFX);
    // A clip called click is in use, but for hitSFX; a field is filled by its own key and
    // otherwise stays null.
    EXPECT_EQ(sounds.clickSFX, nullptr);
    EXPECT_TRUE(sounds.sfxAudioSourceTemplate);
    EXPECT_NE(Component<BGMComponent>(rig).audioSource.Get(), nullptr);

    EXPECT_TRUE(Component<PopUpUIComponent>(rig).panelTemplate_Special);
    // A template reference that was not written tests as false, so the two kinds of pop-up can be
    // told apart by which template is set.
    EXPECT_FALSE(Component<PopUpUIComponent>(rig).panelTemplate);
    // Both panel components sit on the same entity and are found separately: the plain one has the
    // 2 written for it, the special one below keeps its default of 1.66.
    EXPECT_EQ(Component<PopUpPanelComponent>(rig).animationDuration, 2);
    const auto& special = Component<PopUpPanelComponent_Special>(rig);
    EXPECT_EQ(special.animationIncrementPosY, 40);
    EXPECT_EQ(special.animationDuration, 1.66f);
    EXPECT_NE(special.upperText.Get(), nullptr);

    EXPECT_EQ(Component<TutorialArrowComponent>(rig).arrow.Get(), &Find<TutorialArrow>("Rig/Arrow"));
    EXPECT_NE(Find<TutorialArrow>("Rig/Arrow").mr.Get(), nullptr);
    EXPECT_EQ(Component<UICoordinatorComponent>(rig).data, 3);
}

TEST_F(WorldTypes, TheWorldsSceneBehavioursReadTheirDesignerFields) {
    // The scene uses three more kinds of path: a leading slash starts at the top of the scene, so
    // Widgets can reach into Loading; two dots go up to the parent, so Expand finds its sibling
    // Show; and plain names look among the children.
    Spawn(R"(
- name: Loading
  behaviours:
    - CanvasGroup
    - LoadingScreen: {gameVersionInfo: version, versionText: Text, fadeDuration: 0.8}
  children: [{name: Text, behaviours: [RectTransform, Label]}]
- name: Widgets
  behaviours:
    - RectTransform
    - Image
    - Animator
    - ScaleBounceAnimation: {isAutoStart: false, delay: 0.5, curve: [[0, 0], [1, 2]]}
    - ImageFiller: {duration: 2, fillImage: ., onFillComplete: [{target: ., call: SceneObject.SetActive, value: false}]}
    - BlinkingImage: {duration: 0.4, curve: 1}
    - AnimationPlayer: {animationName: merge, layerIndex: 1, normalizedTime: 0.25, delay: 0}
    - DelayActivateGO: {delay: 1, gos: [/Loading, /Loading/Text]}
    - SphereGizmo: {radius: 4, gizmoColor: '#00FF00', showOnlyWhenSelected: false}
    - SafeAreaFixer
- name: Debug
  behaviours:
    - Canvas
    - DebugInGameUI:
        showButton: Show
        showButtonClickCountToShow: 7
        commandPanelTemplate: command_row
        logPanelTemplate: log_row
        logExpandPanel: Expand
        infoText: Expand/Text
        gameVersionInfo: version
        audioMixer: main
  children:
    - {name: Show, behaviours: [RectTransform, Image, Button]}
    - name: Expand
      behaviours: [RectTransform, DebugInGameUI_LogExpandPanel: {text: Text, closeButton: ../Show}]
      children: [{name: Text, behaviours: [RectTransform, Label]}])");

    const auto& loading = Find<LoadingScreen>("Loading");
    ASSERT_NE(loading.gameVersionInfo, nullptr);
    EXPECT_EQ(loading.gameVersionInfo->VersionDisplayName, "v.9.3-2411-0514");
    EXPECT_EQ(loading.fadeDuration, 0.8f);
    EXPECT_NE(loading.versionText.Get(), nullptr);

    const auto& bounce = Find<ScaleBounceAnimation>("Widgets");
    EXPECT_FALSE(bounce.isAutoStart);
    EXPECT_EQ(bounce.curve.Evaluate(1), 2);
    // The delay counts towards the total: with 0.5 written it comes to 2, against 1.5 for the
    // animation built without a scene below.
    EXPECT_EQ(bounce.TotalDuration(), 2);
    EXPECT_EQ(ScaleBounceAnimation().TotalDuration(), 1.5f);
    // Built directly in code, so this shows the default curve, which has reached half its height
    // at half time.
    EXPECT_EQ(ScaleBounceAnimation().curve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(Find<ImageFiller>("Widgets").onFillComplete.Count(), 1u);
    EXPECT_EQ(Find<BlinkingImage>("Widgets").duration, 0.4f);
    EXPECT_EQ(Find<AnimationPlayer>("Widgets").animationName, "merge");
    EXPECT_EQ(Find<AnimationPlayer>("Widgets").normalizedTime, 0.25f);
    // The second entry is compared to show that the list keeps its written order; it also lies
    // under another root object than the behaviour itself.
    EXPECT_EQ(Find<DelayActivateGO>("Widgets").gos.at(1).Get(), &Find("Loading/Text"));
    EXPECT_EQ(Find<SphereGizmo>("Widgets").gizmoColor, Color(0, 1, 0, 1));

    const auto& debug = Find<DebugInGameUI>("Debug");
    EXPECT_EQ(debug.showButtonClickCountToShow, 7);
    EXPECT_EQ(debug.resetShowButtonDuration, 3);
    EXPECT_TRUE(debug.commandPanelTemplate);
    EXPECT_TRUE(debug.logPanelTemplate);
    // The field holds the behaviour on the child and not the child object, so Expand must carry a
    // DebugInGameUI_LogExpandPanel for the reference to resolve.
    EXPECT_EQ(debug.logExpandPanel.Get(), &Find<DebugInGameUI_LogExpandPanel>("Debug/Expand"));
    EXPECT_NE(debug.audioMixer, nullptr);
    EXPECT_NE(Find<DebugInGameUI_LogExpandPanel>("Debug/Expand").closeButton.Get(), nullptr);
}

TEST_F(WorldTypes, AMapNamesItsMusicAndItsCameraEffect) {
    Boot();
    const Map& crypt = Content::Get().Load<Map>("crypt");
    EXPECT_NE(crypt.bgm, nullptr);
    EXPECT_TRUE(crypt.camEnvironmentVFX);
    // With no mapGroup in its file a map is a group of its own, named by its id: crypt, and not
    // the scene's Crypt.
    EXPECT_EQ(crypt.GroupID(), "crypt");
}

}  // namespace
}  // namespace Testing
