// A scripted rope jump across a gap: walking into its trigger shoots a rope from the character's hand to an anchor,
// an animated swing point carries the character to the far side, and the rope retracts.
#pragma once

#include "engine/scene/routine.h"
#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Zentho {
struct GameEvent;
}

namespace Engine {
class Animator;
class AudioClip;
class RopeRenderer;
}  // namespace Engine

namespace Kelvane {

class ColliderTriggerProxy;
class GameManager;

class ValleyJumper final : public Behaviour {
public:
    /// Pause after a swing, seconds.
    static constexpr float COOLDOWN_DURATION = 1.0f;
    // States on layer 0 of `swingAnimator`.
    static int Animation_Swing1To2();
    static int Animation_Swing2To1();

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Arms the jumper: from now on the player walking into its trigger swings across. Bound by designers.
    void Activate();

    /// Starts a jump.
    Ref<ColliderTriggerProxy> colliderProxy;
    /// Animates `swingPos` along the arc.
    Ref<Animator> swingAnimator;
    /// Pulls the character during the swing.
    Ref<Transform> swingPos;
    /// The two sides of the gap.
    Ref<Transform> point1;
    Ref<Transform> point2;
    /// Seconds of the swing phase.
    float swingDuration = 1.33f;
    /// Follow rate of the character toward its target point, per second.
    float swingSpeed = 10;
    /// Seconds of the landing phase.
    float lerpToEndPosDuration = 0.15f;
    /// Active while the jumper is idle.
    Ref<SceneObject> block;
    /// Drawn between its start and end transforms.
    Ref<RopeRenderer> ropeRenderer;
    /// The rope's anchor above the gap.
    Ref<Transform> ropeEndPos;
    /// Seconds for the rope to reach the anchor.
    float ropeReachDuration = 0.15f;
    /// Not played by the jumper.
    AudioClip* whipWhackSFX = nullptr;

    bool isSwinging = false;
    bool isCoolingdown = false;
    /// The worn skin's rope start, else the character's own transform.
    Ref<Transform> ropeStartPos;
    RoutineHandle swingRoutine;
    /// Found in the scene when first needed; the way to the bus.
    Ref<GameManager> gameManager;

private:
    void OnPlayerEnter(Collider& other);
    void StartSwing(Entity& player);
    void SetupPlayer(Entity& player);
    void HandBack(const Ref<Entity>& player);
    Routine Swing(Ref<Entity> player, Ref<Transform> landing);
    /// The share of the way to its target point that the character covers this frame.
    float Follow() const;
    void ResetRope();
    void PlaceRope(const Vec3& start, const Vec3& end);
    /// Null when the scene has no game manager, or it has not started.
    GameEvent* Bus();
};

}  // namespace Kelvane
