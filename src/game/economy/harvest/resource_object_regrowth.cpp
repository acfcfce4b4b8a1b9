// How a dead resource object comes back, and which object of some kinds is nearest.
#include <algorithm>
#include <cfloat>

#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"

namespace Kelvane {

void ResObjSystem::CooldownCanDrop(ResObjComponent& resObj) {
    Unshare(resObj);
    resObj.canDrop = false;
    resObj.regenerateCooldown = resObj.regenerateCooldownDuration;
    Share(resObj);
}

// Below 0 the countdown rests until the next death sets it again.
void ResObjSystem::ReduceCooldownRegenerate(float deltaTime, ResObjComponent& resObj) {
    if (resObj.regenerateCooldown < 0) return;
    resObj.regenerateCooldown -= deltaTime;
    if (resObj.regenerateCooldown > 0) return;
    RegenerateResObj(resObj);
    if (resObj.isCountingAlone) {
        Unshare(resObj);
        Share(resObj);
    }
}

// An object that may not come back yet, or is alive, tries again a second later.
void ResObjSystem::RegenerateResObj(ResObjComponent& resObj) {
    if (resObj.canRegenerate && !resObj.canDrop && !resObj.isPlayerInRegenerateCollider)
        return RegenerateModule(resObj);
    resObj.regenerateCooldown = ResObjComponent::TRY_REGENERATE_AGAIN_COOLDOWN;
}

void ResObjSystem::Unshare(ResObjComponent& resObj) {
    if (resObj.sharedCountdown >= 0) {
        SharedCountdown& countdown = sharedCountdowns[static_cast<size_t>(std::exchange(resObj.sharedCountdown, -1))];
        resObj.regenerateCooldown = countdown.seconds;
        --countdown.members;
    }
    if (std::exchange(resObj.isCountingAlone, false)) --countingAlone;
}

// Objects whose countdowns stand at the same value stay level, for every frame takes the same time off each.
void ResObjSystem::Share(ResObjComponent& resObj) {
    if (resObj.regenerateCooldown < 0) return;
    if (resObj.canRegenerate && !resObj.canDrop) {
        resObj.isCountingAlone = true;
        ++countingAlone;
        ++aloneSinceWalk;
        return;
    }
    auto found = std::ranges::find_if(sharedCountdowns, [&](const SharedCountdown& countdown) {
        return countdown.members > 0 && countdown.seconds == resObj.regenerateCooldown;
    });
    if (found == sharedCountdowns.end()) {
        found = std::ranges::find(sharedCountdowns, 0, &SharedCountdown::members);
        if (found == sharedCountdowns.end()) found = sharedCountdowns.emplace(found);
        found->seconds = resObj.regenerateCooldown;
    }
    ++found->members;
    resObj.sharedCountdown = static_cast<int>(found - sharedCountdowns.begin());
}

void ResObjSystem::RegenerateModule(ResObjComponent& resObj) {
    Unshare(resObj);
    resObj.canDrop = true;
    Share(resObj);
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
