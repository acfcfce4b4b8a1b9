// The systems of particle-effect appliers and of the targets that carry the effects.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "game/combat/effects/pfx_applier.h"
#include "game/combat/effects/pfx_target.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

void PFXApplierSystem::SetupEvents() {
    OnSpawned<PFXApplierComponent>([this](auto& applier) {
        // Must precede the setup, which reads `isActive` to decide whether the trigger starts on
        // or off.
        applier.ResetRuntimeData();
        Setup(applier);
    });
    gameEvent->OnActivatePFXApplier.Add(&PFXApplierSystem::Activate);
    gameEvent->OnDeactivatePFXApplier.Add(&PFXApplierSystem::Deactivate);
    gameEvent->OnApplyPFXOnCachedTargets.Add(this, &PFXApplierSystem::ApplyToCachedTargets);
}

void PFXApplierSystem::Setup(PFXApplierComponent& applier) {
    if (applier.colliderProxy) {
        ColliderTriggerProxy& trigger = *applier.colliderProxy;
        // A reused applier is set up again at each spawn; without this, one entry would run the
        // handlers of every earlier life too.
        trigger.ClearEvents();
        trigger.OnTriggerEnterEvent.Add([this, &applier](Engine::Collider& other) {
            PFXTargetComponent* target = ResolveComponent<PFXTargetComponent>(other);
            // A target that comes in while the applier is inactive is not remembered for later.
            if (!applier.isActive || !target) return;
            if (applier.isAutoApply) return Apply(applier, *target);
            applier.cachedtargets.emplace_back(target);
        });
        // Also while inactive.
        trigger.OnTriggerExitEvent.Add([&applier](Engine::Collider& other) {
            PFXTargetComponent* target = ResolveComponent<PFXTargetComponent>(other);
            auto& cached = applier.cachedtargets;
            // The first match is removed, one per exit, so a target cached twice remains once. The
            // test for null keeps a collider without a target from matching an empty reference in
            // the list.
            if (auto at = std::ranges::find(cached, Ref<PFXTargetComponent>(target)); target && at != cached.end())
                cached.erase(at);
        });
    }
    // Either way the call sets the collider to agree with the flag, whatever state the last life
    // left it in.
    if (applier.isActive) return Activate(applier);
    Deactivate(applier);
}

void PFXApplierSystem::Activate(PFXApplierComponent& applier) {
    applier.isActive = true;
    if (applier.colliderProxy && applier.colliderProxy->Collider()) applier.colliderProxy->Collider()->SetEnabled(true);
}

// The cached targets stay listed.
void PFXApplierSystem::Deactivate(PFXApplierComponent& applier) {
    applier.isActive = false;
    if (applier.colliderProxy && applier.colliderProxy->Collider())
        applier.colliderProxy->Collider()->SetEnabled(false);
}

// Applying does not empty the list, so targets still inside get the effects again at the next
// request.
void PFXApplierSystem::ApplyToCachedTargets(PFXApplierComponent& applier) {
    if (!applier.isActive) return;
    // Iterates over a copy, because the events raised for each target may lead to entries or exits
    // that change the list.
    const std::vector<Ref<PFXTargetComponent>> cached = applier.cachedtargets;
    for (const Ref<PFXTargetComponent>& target : cached) {
        if (target) Apply(applier, *target);
    }
}

// Shared by immediate and cached application. The sound is requested once per target, so three
// cached targets ask for it three times from the same point.
void PFXApplierSystem::Apply(PFXApplierComponent& applier, PFXTargetComponent& target) {
    const Vec3 from =
        applier.colliderProxy ? applier.colliderProxy->GetTransform().Position() : applier.owner->transform->Position();
    gameEvent->OnSpawnPFXOnTarget(target, PFXTargetSpawnParamaters(applier.pfxTemplate, from, applier.spawnCountMax));
    if (applier.sfxClip) gameEvent->OnPlaySFX(applier.sfxClip, from, true);
}

void PFXTargetSystem::SetupEvents() {
    // Runs at spawn, before the target can be given new effects in this life.
    OnSpawned<PFXTargetComponent>([this](auto& target) { ClearEffects(target); });
    gameEvent->OnSpawnPFXOnTarget.Add(this, &PFXTargetSystem::Spawn);
}

// Effects left from an earlier life go back to the pool.
void PFXTargetSystem::ClearEffects(PFXTargetComponent& target) {
    for (const Ref<Transform>& anchor : target.pos) {
        if (!anchor) continue;
        // Gathered first and released afterwards, because releasing an effect may move it to
        // another parent, which would shift the child indices during the count.
        std::vector<Entity*> effects;
        for (int i = 0; i < anchor->ChildCount(); ++i) {
            SceneObject& child = anchor->Child(i).Object();
            auto* entityComponent = child.GetBehaviour<EntityComponent>();
            // Only active children that carry an entity are taken; other objects placed under the
            // anchor stay untouched.
            if (child.IsActiveSelf() && entityComponent && entityComponent->owner)
                effects.push_back(entityComponent->owner.get());
        }
        for (Entity* effect : effects) {
            // Switched off before the removal is announced, so that an effect still under the
            // anchor at a later clearing is skipped and not given back twice.
            effect->sceneObject->SetActive(false);
            gameEvent->OnRemovedEntity(*effect);
        }
    }
}

void PFXTargetSystem::Spawn(PFXTargetComponent& target, const PFXTargetSpawnParamaters& parameters) {
    if (!parameters.Template) return;
    for (Transform* anchor : ChooseAnchors(target, parameters.SpawnCountMax)) {
        Entity* effect = gameEvent->OnSpawnEntityFromPool(parameters.Template);
        // When the pool gives nothing, this anchor is left bare and the others are still tried.
        if (!effect) continue;
        effect->transform->SetParent(anchor, false);
        // The effect may come from the pool with the pose of its last use, so position, rotation
        // and scale are all set relative to the new anchor.
        effect->transform->SetLocalPosition(Vec3(0));
        effect->transform->SetLocalRotation(NO_ROTATION);
        effect->transform->SetLocalScale(1);
        // Announced last, so that spawn handlers find the effect already parented and in place.
        gameEvent->OnSpawnedEntity(*effect);
    }
}

// All anchors in order when there are no more than asked for, else that many distinct ones at random.
std::vector<Transform*> PFXTargetSystem::ChooseAnchors(const PFXTargetComponent& target, int countMax) {
    std::vector<Transform*> anchors;
    for (const Ref<Transform>& anchor : target.pos) anchors.push_back(anchor.Get());
    if (countMax >= static_cast<int>(anchors.size())) return anchors;
    std::vector<Transform*> chosen;
    // A count of 0 or less skips the loop and gives no anchors.
    for (int i = 0; i < countMax; ++i) {
        const int at = Random::Range(0, static_cast<int>(anchors.size()));
        chosen.push_back(anchors[static_cast<size_t>(at)]);
        // Taking the pick out of the list keeps the choices distinct. With 5 anchors and a count
        // of 3, the draws are among 5, then 4, then 3, so the list never runs empty.
        anchors.erase(anchors.begin() + at);
    }
    return chosen;
}

}  // namespace Kelvane
