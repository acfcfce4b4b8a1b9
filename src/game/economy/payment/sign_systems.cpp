/*
 * Shows signs over places in the world while the player stands near them. A shower's trigger calls
 * Show and Hide, which ask over the event bus for a panel to be spawned or removed. The UI system
 * takes the panel from the pool, has it filled and shown, and gives it back when its hide
 * animation ends. The panel system keeps each panel over its target and advances its state. A
 * shower holds at most one panel, in currentDotPole, and that reference decides whether Show or
 * Hide has anything to do.
 */
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ecs/entity.h"
#include "game/economy/payment/signs.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"

namespace Kelvane {

void StaticDotPoleUISystem::SetupEvents() {
    KeepFirst<StaticDotPoleUIComponent>(component, [](StaticDotPoleUIComponent& root) { root.ResetRuntimeData(); });
    gameEvent->OnSpawnStaticDotPole.Provide(this, &StaticDotPoleUISystem::SpawnDefault);
    gameEvent->OnSpawnStaticDotPoleCustom.Provide(this, &StaticDotPoleUISystem::Spawn);
    gameEvent->OnRemoveStaticDotPole.Add(this, &StaticDotPoleUISystem::Remove);
}

StaticDotPoleComponent* StaticDotPoleUISystem::SpawnDefault(const StaticDotPoleData& data) {
    // The root is checked here as well because its default template is read before Spawn can check
    // it.
    return component ? Spawn(data, component->defaultDotPoleTemplate) : nullptr;
}

StaticDotPoleComponent* StaticDotPoleUISystem::Spawn(const StaticDotPoleData& data,
                                                     const Template<EntityComponent>& panelTemplate) {
    if (!component) return nullptr;
    Entity* entity = gameEvent->OnSpawnEntityFromPool(panelTemplate);
    if (!entity) return nullptr;
    entity->transform->SetParent(component->owner->transform);
    // Announced before it is filled, because the spawn handler resets the panel; data set earlier
    // would be exposed to that reset.
    gameEvent->OnSpawnedEntity(*entity);
    StaticDotPoleComponent* panel = entity->GetComponent<StaticDotPoleComponent>();
    if (!panel) return nullptr;
    gameEvent->OnUpdateStaticDotPole(*panel, data);
    gameEvent->OnShowStaticDotPole(*panel);
    return panel;
}

void StaticDotPoleUISystem::Remove(StaticDotPoleComponent& panel) {
    Entity& entity = *panel.owner;
    // The panel stays active until its hide animation is over; only then is it switched off and
    // given back.
    gameEvent->OnHideStaticDotPole(panel, [this, &entity] {
        entity.transform->Object().SetActive(false);
        gameEvent->OnRemovedEntity(entity);
    });
}

void StaticDotPoleSystem::SetupEvents() {
    OnSpawned<StaticDotPoleComponent>([](StaticDotPoleComponent& panel) { panel.ResetRuntimeData(); });
    gameEvent->OnUpdateStaticDotPole.Add(&StaticDotPoleSystem::UpdateStaticDotPole);
    gameEvent->OnShowStaticDotPole.Add(this, &StaticDotPoleSystem::PlayAnimationShow);
    gameEvent->OnHideStaticDotPole.Add(this, &StaticDotPoleSystem::PlayAnimationHide);
}

void StaticDotPoleSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<StaticDotPoleComponentGroup>([deltaTime](auto& group) {
        // Moved first, since the end of a hide may hand the panel back to the pool during Update.
        MoveToTarget(*group.data1);
        group.data1->currentAnimationState.Update(deltaTime);
    });
}

void StaticDotPoleSystem::UpdateStaticDotPole(StaticDotPoleComponent& panel, const StaticDotPoleData& data) {
    panel.targetPos = data.TargetPos;
    if (panel.iconImage) {
        if (data.Icon) panel.iconImage->sprite = data.Icon;
        // The icon's parent is switched, not the icon, so the frame around it goes as well.
        // Without an icon the old sprite stays assigned but hidden with its frame.
        if (SceneObject* frame = panel.iconImage->Object().Parent()) frame->SetActive(data.Icon != nullptr);
    }
    // An empty text is written too, so a reused panel does not keep its last words.
    if (panel.text) panel.text->text = data.Text;
}

void StaticDotPoleSystem::MoveToTarget(StaticDotPoleComponent& panel) {
    const Camera* camera = Camera::Main();
    // Without a target or a main camera the panel stays where it is.
    if (!panel.targetPos || !camera) return;
    const Vec3 screen = camera->WorldToScreenPoint(panel.targetPos->Position());
    panel.owner->transform->SetPosition(Vec3(screen.x, screen.y, 0));
}

void StaticDotPoleSystem::PlayAnimationShow(StaticDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Show>(panel, [this, &panel] { PlayIdleAnimation(panel); });
}

void StaticDotPoleSystem::PlayIdleAnimation(StaticDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Idle>(panel);
}

void StaticDotPoleSystem::PlayAnimationHide(StaticDotPoleComponent& panel, const Action& onDone) {
    // onDone is copied because it runs only at the end of the animation, when the caller's action
    // may be gone.
    panel.currentAnimationState.Start<AnimationState_Hide>(panel, [this, &panel, onDone] {
        if (onDone) onDone();
        PlayHiddenAnimation(panel);
    });
}

void StaticDotPoleSystem::PlayHiddenAnimation(StaticDotPoleComponent& panel) {
    panel.currentAnimationState.Start<AnimationState_Hidden>(panel);
}

void StaticDotPoleShowerSystem::SetupEvents() {
    OnSpawned<StaticDotPoleShowerComponent>([this](StaticDotPoleShowerComponent& sign) {
        sign.ResetRuntimeData();
        Setup(sign);
    });
    gameEvent->OnActivateStaticDotPoleShower.Add(this, &StaticDotPoleShowerSystem::Activate);
    gameEvent->OnDeactivateStaticDotPoleShower.Add(this, &StaticDotPoleShowerSystem::Deactivate);
    gameEvent->OnStaticDotPoleShowerShow.Add(this, &StaticDotPoleShowerSystem::Show);
    gameEvent->OnStaticDotPoleShowerHide.Add(this, &StaticDotPoleShowerSystem::Hide);
}

void StaticDotPoleShowerSystem::Setup(StaticDotPoleShowerComponent& sign) {
    if (ColliderTriggerProxy* trigger = sign.colliderProxy) {
        // A sign can be set up more than once; without this its handlers would pile up and each
        // entry would be handled several times.
        trigger->ClearEvents();
        trigger->OnTriggerEnterEvent.Add([this, &sign](Engine::Collider& other) { OnEnter(sign, other); });
        trigger->OnTriggerExitEvent.Add([this, &sign](Engine::Collider& other) { OnExit(sign, other); });
    }
    if (sign.isActive) {
        EnableColliders(sign);
    } else {
        DisableColliders(sign);
    }
}

// Neither opens nor closes a panel.
void StaticDotPoleShowerSystem::Activate(StaticDotPoleShowerComponent& sign) {
    // The initial flag is raised along with the running one, and Deactivate lowers only the
    // running one.
    sign.isInitiallyActive = true;
    sign.isActive = true;
    EnableColliders(sign);
}

void StaticDotPoleShowerSystem::Deactivate(StaticDotPoleShowerComponent& sign) {
    sign.isActive = false;
    DisableColliders(sign);
}

void StaticDotPoleShowerSystem::Show(StaticDotPoleShowerComponent& sign) {
    // An inactive sign opens nothing, and a sign with an open panel does not spawn a second.
    if (!sign.isActive || sign.currentDotPole) return;
    // With no panel to be had this stays empty, and the next Show tries again.
    sign.currentDotPole = gameEvent->OnSpawnStaticDotPole(StaticDotPoleData(sign.showPos, sign.icon, sign.text));
}

void StaticDotPoleShowerSystem::Hide(StaticDotPoleShowerComponent& sign) {
    // isActive is not asked here, so a panel left open by Deactivate can still be closed.
    if (!sign.currentDotPole) return;
    gameEvent->OnRemoveStaticDotPole(*sign.currentDotPole);
    // Forgotten at once, while the old panel is still fading: a new Show gets its own panel, and a
    // second Hide does not remove the same one twice.
    sign.currentDotPole = nullptr;
}

void StaticDotPoleShowerSystem::EnableColliders(StaticDotPoleShowerComponent& sign) {
    EnableTrigger(sign.colliderProxy, true);
}

void StaticDotPoleShowerSystem::DisableColliders(StaticDotPoleShowerComponent& sign) {
    EnableTrigger(sign.colliderProxy, false);
}

void StaticDotPoleShowerSystem::OnEnter(StaticDotPoleShowerComponent& sign, Engine::Collider& other) {
    PlayerComponent* player = ResolveComponent<PlayerComponent>(other);
    // Colliders that do not belong to a player are ignored.
    if (!player) return;
    // The last player to enter counts. If A enters, then B, A leaving changes nothing and B
    // leaving closes the panel.
    sign.currentPlayer = player;
    Show(sign);
}

void StaticDotPoleShowerSystem::OnExit(StaticDotPoleShowerComponent& sign, Engine::Collider& other) {
    PlayerComponent* player = ResolveComponent<PlayerComponent>(other);
    if (!player || player != sign.currentPlayer.Get()) return;
    Hide(sign);
    sign.currentPlayer = nullptr;
}

}  // namespace Kelvane
