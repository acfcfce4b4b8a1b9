// The jump itself: the character is handed from its movement to an animated swing point, pulled across the gap on a
// rope from its hand to the anchor, set down on the far side and given its movement back.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "framework/master_system.h"
#include "game/flow/game_manager.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/gadgets/valley_jumper.h"
#include "game/player/movement/move.h"
#include "game/player/player.h"
#include "game/player/player_animation.h"
#include "game/player/skins/player_skin.h"
#include "game/player/swing/swing.h"
#include "utility/scene/routine_utility.h"

namespace Kelvane {

// Both rope ends are put on the anchor, so the rope has no length before the first jump.
void ValleyJumper::Awake() {
    ResetRope();
}

void ValleyJumper::Activate() {
    if (ColliderTriggerProxy* trigger = colliderProxy) {
        // Clearing first keeps a second Activate from stacking handlers. It also drops handlers
        // that others added to this proxy.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([this](Collider& other) { OnPlayerEnter(other); });
    }
    if (block) block->SetActive(true);
}

void ValleyJumper::OnPlayerEnter(Collider& other) {
    if (PlayerComponent* player = ResolveComponent<PlayerComponent>(other)) StartSwing(*player->owner);
}

/// From whichever side the character is nearer to, to the other; midway counts as the second side.
void ValleyJumper::StartSwing(Entity& player) {
    // Refusing during the cooldown keeps a landing inside the trigger from sending the character
    // straight back. Both points are required, because either can be the landing.
    if (isSwinging || isCoolingdown || !point1 || !point2) return;
    isSwinging = true;
    SetupPlayer(player);
    if (block) block->SetActive(false);
    const Vec3 at = player.transform->Position();
    // A character 2 units from point1 and 9 from point2 plays the 1-to-2 state and lands at
    // point2.
    const bool fromFirst = glm::distance(at, point1->Position()) < glm::distance(at, point2->Position());
    if (swingAnimator) swingAnimator->Play(fromFirst ? Animation_Swing1To2() : Animation_Swing2To1(), 0, 0.0f);
    swingRoutine = Morvik::SceneUti::RoutineUtility::RestartRoutine(
        *this, Swing(Ref<Entity>(&player), fromFirst ? point2 : point1), swingRoutine);
}

// Takes the character away from physics, its own swing and its movement, so that Swing is what
// places it. Without a bus it returns early, and Swing copes with an unset ropeStartPos by using
// the body's position.
void ValleyJumper::SetupPlayer(Entity& player) {
    GameEvent* bus = Bus();
    if (!bus) return;
    if (Rigidbody* body = player.sceneObject->GetBehaviour<Rigidbody>()) body->SetKinematic(true);
    if (SwingComponent* swing = player.GetComponent<SwingComponent>()) bus->OnStopSwinging(*swing);
    if (MoveComponent* move = player.GetComponent<MoveComponent>()) bus->OnDeactivateMoveComponent(*move);
    if (PlayerAnimationComponent* animation = player.GetComponent<PlayerAnimationComponent>())
        bus->OnPlayerAnimationJumpSwing(*animation);
    ropeStartPos = player.transform;
    const PlayerSkinSwapperComponent* swapper = player.GetComponent<PlayerSkinSwapperComponent>();
    if (swapper && swapper->currentSkinComponent && swapper->currentSkinComponent->ropeStartTarget)
        ropeStartPos = swapper->currentSkinComponent->ropeStartTarget;
    // Both ends start on the hand, and Swing then grows the rope from there.
    PlaceRope(ropeStartPos->Position(), ropeStartPos->Position());
}

// The player is checked before each step because it may be gone after a wait. Both loops then end,
// and the flags, block and rope are still restored.
Routine ValleyJumper::Swing(Ref<Entity> player, Ref<Transform> landing) {
    for (float t = 0; t < swingDuration && player; t += Time::DeltaTime()) {
        Transform& body = *player->transform;
        // Moves a share of the remaining distance, so the character trails the animated point
        // smoothly instead of snapping to it.
        if (swingPos) body.SetPosition(Lerp(body.Position(), swingPos->Position(), Follow()));
        const Vec3 hand = ropeStartPos ? ropeStartPos->Position() : body.Position();
        const Vec3 anchor = ropeEndPos ? ropeEndPos->Position() : hand;
        // With a reach of 0.15 s, the tip is halfway to the anchor at 0.075 s and stays on it from
        // 0.15 s. A reach of zero skips the division and puts the tip there at once.
        PlaceRope(hand, Lerp(hand, anchor, ropeReachDuration > 0 ? std::clamp(t / ropeReachDuration, 0.0f, 1.0f) : 1));
        co_await NextFrame{};
    }
    for (float t = 0; t < lerpToEndPosDuration && player; t += Time::DeltaTime()) {
        Transform& body = *player->transform;
        if (landing) body.SetPosition(Lerp(body.Position(), landing->Position(), Follow()));
        const Vec3 hand = ropeStartPos ? ropeStartPos->Position() : body.Position();
        const Vec3 anchor = ropeEndPos ? ropeEndPos->Position() : hand;
        // The arguments are swapped from the swing phase, so the tip runs from the anchor back to
        // the hand. A zero duration never gets here, since the loop does not start.
        PlaceRope(hand, Lerp(anchor, hand, std::clamp(t / lerpToEndPosDuration, 0.0f, 1.0f)));
        co_await NextFrame{};
    }
    isSwinging = false;
    // Set with no wait after isSwinging is cleared, so StartSwing has no gap in which to accept
    // another jump.
    isCoolingdown = true;
    HandBack(player);
    if (block) block->SetActive(true);
    ResetRope();
    // The character has its movement back by now; only the next jump waits.
    co_await Seconds{COOLDOWN_DURATION};
    isCoolingdown = false;
}

// At a rate of 10, a 0.02 s frame covers 0.2 of the remaining way. A 0.25 s frame would give 2.5,
// and the clamp to 1 stops it overshooting.
float ValleyJumper::Follow() const {
    return std::clamp(Time::DeltaTime() * swingSpeed, 0.0f, 1.0f);
}

// Undoes the kinematic switch even without a bus or a MoveComponent; those are needed only to
// reactivate movement.
void ValleyJumper::HandBack(const Ref<Entity>& player) {
    if (!player) return;
    if (Rigidbody* body = player->sceneObject->GetBehaviour<Rigidbody>()) body->SetKinematic(false);
    GameEvent* bus = Bus();
    MoveComponent* move = player->GetComponent<MoveComponent>();
    if (bus && move) bus->OnActivateMoveComponent(*move);
}

void ValleyJumper::ResetRope() {
    if (ropeEndPos) PlaceRope(ropeEndPos->Position(), ropeEndPos->Position());
}

void ValleyJumper::PlaceRope(const Vec3& start, const Vec3& end) {
    if (!ropeRenderer) return;
    if (ropeRenderer->start) ropeRenderer->start->SetPosition(start);
    if (ropeRenderer->end) ropeRenderer->end->SetPosition(end);
}

GameEvent* ValleyJumper::Bus() {
    // The manager is searched for once and kept; a later call searches again only while the
    // reference is empty.
    if (!gameManager) gameManager = World::Get().FindBehaviour<GameManager>();
    return gameManager && gameManager->masterSystem ? gameManager->masterSystem->gameEvent.get() : nullptr;
}

}  // namespace Kelvane
