/*
 * Carries the tutorial flag from the save to the screen and back. Load keeps a pointer to the
 * saved record, the setup callback copies its flag into the component, and Save writes the
 * component's flag back. StartGame branches on that flag: while it is false the dialogue shows at
 * once and the hint is queued, otherwise both are switched off. The swipe event sets the flag and
 * takes both away.
 */
#include "game/player/player_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "framework/systems/event_invoker.h"

namespace Kelvane {
namespace {

constexpr float HINT_FADE_SECONDS = 2;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null when no canvas is set, so callers test the result before they use it.
SceneObject* HintObject(const PlayerTutorialComponent& tutorial) {
    return tutorial.swipeToMoveCanvas ? &tutorial.swipeToMoveCanvas->Object() : nullptr;
}

Routine DestroyAfter(SceneObject& object, float seconds) {
    co_await Seconds{seconds};
    object.Destroy();
}

}  // namespace

int SwipeToMoveCanvas::Parameter_Show() {
    static const int id = Animator::Id("boo_show");
    return id;
}

void SwipeToMoveCanvas::Awake() {
    animator = Object().GetBehaviour<Animator>();
}

void SwipeToMoveCanvas::ShowUI() {
    if (animator) animator->SetBool(Parameter_Show(), true);
}

void SwipeToMoveCanvas::HideUI() {
    if (animator) animator->SetBool(Parameter_Show(), false);
    // The bool above only starts the fade; the object has to live on for these 2 seconds, and a
    // fade clip longer than that would be cut short.
    StartRoutine(DestroyAfter(Object(), HINT_FADE_SECONDS));
}

void PlayerTutorialComponent::Describe(Fields& fields) {
    fields("firstDialogueCanvas", firstDialogueCanvas);
    fields("swipeToMoveCanvas", swipeToMoveCanvas);
}

void PlayerTutorialSystem::SetupEvents() {
    KeepFirst<PlayerTutorialComponent>(component, [this](PlayerTutorialComponent& tutorial) {
        // The reset has to come first: it sets the flag to false and would wipe the value that the
        // load copies in.
        tutorial.ResetRuntimeData();
        LoadToComponent(tutorial);
    });
    gameEvent->OnTutorial_SetHasSwipedToMove.Add(this, &PlayerTutorialSystem::SetHasSwipedToMove);
}

void PlayerTutorialSystem::Load(GameData& gameData) {
    saveData = &gameData.saveData.tutorial;
}

void PlayerTutorialSystem::Save(GameData& gameData) {
    if (component) gameData.saveData.tutorial.hasSwipedToMove = component->hasSwipedToMove;
}

void PlayerTutorialSystem::StartGame() {
    if (!component) return;
    const bool isDone = component->hasSwipedToMove;
    SetActive(component->firstDialogueCanvas, !isDone);
    if (isDone) {
        if (SceneObject* hint = HintObject(*component)) hint->SetActive(false);
    } else {
        ShowHintLater();
    }
}

void PlayerTutorialSystem::LoadToComponent(PlayerTutorialComponent& tutorial) const {
    // Without a record the flag stays false from the reset, and the tutorial runs.
    if (saveData) tutorial.hasSwipedToMove = saveData->hasSwipedToMove;
}

// A move before the hint has shown does not count: the player has not been taught yet.
void PlayerTutorialSystem::SetHasSwipedToMove() {
    // Once the flag is set, further swipes stop here; otherwise each would start another delayed
    // destruction of the hint.
    if (!component || component->hasSwipedToMove) return;
    SceneObject* hint = HintObject(*component);
    if (!hint || !hint->IsActiveInHierarchy()) return;
    component->hasSwipedToMove = true;
    component->swipeToMoveCanvas->HideUI();
    SetActive(component->firstDialogueCanvas, false);
}

void PlayerTutorialSystem::ShowHintLater() {
    // The callback holds its own reference instead of going through the system, and tests it when
    // it runs, since the component may be gone after the delay.
    Ref<PlayerTutorialComponent> tutorial = component;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(HINT_DELAY, [tutorial] {
        if (!tutorial) return;
        if (SceneObject* hint = HintObject(*tutorial)) hint->SetActive(true);
    }));
}

}  // namespace Kelvane
