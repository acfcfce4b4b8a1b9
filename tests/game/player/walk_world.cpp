/*
 * Writes the base scene that the walking tests start from, on top of the setup inherited from
 * GameFlowTest, and lets a derived fixture add objects to it through MoreOfTheBase.
 */
#include "walk_world.h"

namespace Testing {

void WalkWorld::SetUp() {
    GameFlowTest::SetUp();
    usesShippedContent = true;
    // The extra objects are appended as further entries of the same list, so their text must start
    // at the left margin. The Rig's position and its posOffset have to match CAMERA_OFFSET.
    Write("scenes/base.yaml", R"(
- name: GameManager
  behaviours:
    - GameManager:
        gameData: game_data
        baseMap: maps/base
        mapDatabase: database
        intersceneRuntime: runtime
        inputBroadcasterComponent: /Input
- {name: Input, behaviours: [InputBroadcasterComponent]}
- {name: Pad, template: ui/virtual_pad}
- {name: Ground, position: [0, -0.5, 0], behaviours: [BoxCollider: {size: [80, 1, 80]}]}
- name: Hero
  behaviours:
    - Rigidbody: {drag: 8, freezeRotation: [X, Z]}
    - CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
    - AutoInitializeEntityComponent
    - EntityComponent: [PlayerComponent, PlayerDataComponent, PlayerInputComponent: {cameraAngle: 0}, MoveComponent]
- name: Rig
  position: [0, 20, -17]
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [CameraComponent: {posOffset: [0, 20, -17]}]
  children: [{name: Eye, rotation: [50, 0, 0], behaviours: [Camera]}]
)" + MoreOfTheBase());
}

}  // namespace Testing
