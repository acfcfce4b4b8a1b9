// How a dead resource object comes back, and which object of some kinds is nearest.
#include <cfloat>

#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"

namespace Kelvane {

void ResObjSystem::CooldownCanDrop(ResObjComponent& resObj) {
    resObj.canDrop = false;
    resObj.regenerateCooldown = resObj.regenerateCooldownDuration;
}

// Below 0 the countdown rests until the next death sets it again.
void ResObjSystem::ReduceCooldownRegenerate(float deltaTime, ResObjComponent& resObj) {
    if (resObj.regenerateCooldown < 0) return;
    resObj.regenerateCooldown -= deltaTime;
    if (resObj.regenerateCooldown <= 0) RegenerateResObj(resObj);
}

// An object that may not come back yet, or is alive, tries again a second later.
void ResObjSystem::RegenerateResObj(ResObjComponent& resObj) {
    if (resObj.canRegenerate && !resObj.canDrop && !resObj.isPlayerInRegenerateCollider)
        return RegenerateModule(resObj);
    resObj.regenerateCooldown = ResObjComponent::TRY_REGENERATE_AGAIN_COOLDOWN;
}

void ResObjSystem::RegenerateModule(ResObjComponent& resObj) {
    resObj.canDrop = true;
    if (resObj.regeneratePos) {
        resObj.owner->transform->SetPosition(resObj.regeneratePos->Position());
        resObj.owner->transform->SetRotation(resObj.regeneratePos->Rotation());
    }
    resObj.OnRegenerated();
    resObj.sceneEvent_onRegenerated();
}

namespace {

bool MatchesHealthState(const ResObjComponent& resObj, GetResObjParameters::HealthComponentState state) {
    using enum GetResObjParameters::HealthComponentState;
    if (state == Ignore) return true;
    const HealthComponent* health = resObj.owner->GetComponent<HealthComponent>();
    return health && health->isDead == (state == Dead);
}

}  // namespace

// Among equal distances the first in group order wins.
ResObjComponent* ResObjSystem::GetNearestResObj(const GetResObjParameters& parameters) {
    float bestDistance = FLT_MAX;
    ResObjComponent* best = nullptr;
    entityManager->Foreach<ResObjComponentGroup>([&](ResObjComponentGroup& member) {
        ResObjComponent& resObj = *member.data1;
        if (!resObj.owner->sceneObject->IsActiveSelf()) return;
        if (std::ranges::find(parameters.TargetIDs, resObj.id) == parameters.TargetIDs.end()) return;
        if (!MatchesHealthState(resObj, parameters.HealthState)) return;
        const float distance = glm::distance(parameters.TargetPos, resObj.owner->transform->Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &resObj;
        }
    });
    return best;
}

}  // namespace Kelvane
