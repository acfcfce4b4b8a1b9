#include <cfloat>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/physics/collider.h"
#include "game/combat/health/health.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/player.h"
#include "utility/generic/list_utility.h"

namespace Kelvane {
namespace {

/// The world height at which every pickup lands, whatever the height of what dropped it.
constexpr float DROP_END_HEIGHT = 0.33f;
/// The upper end of a drop's draw: a chance of exactly 1 fails now and then.
constexpr float DROP_DRAW_MAX = 1.01f;

void PlaceAt(ResObjComponent& resObj, const Transform& pos) {
    resObj.owner->transform->SetPosition(pos.Position());
    resObj.owner->transform->SetRotation(pos.Rotation());
}

}  // namespace

void ResObjSystem::SetupEvents() {
    OnSpawned<ResObjComponent>([this](auto& resObj) {
        Unshare(resObj);
        resObj.ResetRuntimeData();
        Share(resObj);
        Setup(resObj);
    });
    gameEvent->OnDropResByHealth.Add(this, &ResObjSystem::DropResByHealth);
    gameEvent->OnStartCooldownResObjRegeneration.Add(this, &ResObjSystem::CooldownCanDrop);
    gameEvent->OnForceRegenerateResObj.Add(this, &ResObjSystem::RegenerateModule);
    gameEvent->GetNearestResObj.Provide(this, &ResObjSystem::GetNearestResObj);
    gameEvent->OnSetTrueResObjCanDrop.Add(this, &ResObjSystem::SetTrueCanDrop);
    gameEvent->OnSetFalseResObjCanDrop.Add(this, &ResObjSystem::SetFalseCanDrop);
}

void ResObjSystem::SetTrueCanDrop(ResObjComponent& resObj) {
    Unshare(resObj);
    resObj.canDrop = true;
    Share(resObj);
}

void ResObjSystem::SetFalseCanDrop(ResObjComponent& resObj) {
    Unshare(resObj);
    resObj.canDrop = false;
    Share(resObj);
}

void ResObjSystem::OnUpdate(float deltaTime) {
    for (SharedCountdown& countdown : sharedCountdowns) {
        if (countdown.members == 0) continue;
        countdown.seconds -= deltaTime;
        if (countdown.seconds <= 0) countdown.seconds = ResObjComponent::TRY_REGENERATE_AGAIN_COOLDOWN;
    }
    if (countingAlone == 0) return;
    // Counted anew on the way, so that objects that went with their maps are not waited for. Those that begin to
    // count during the walk are counted as they begin, which may count one twice but never misses one.
    int alone = 0;
    aloneSinceWalk = 0;
    entityManager->Foreach<ResObjComponentGroup>(
        [&](ResObjComponentGroup& member, float dt) {
            if (!member.data1->isCountingAlone) return;
            ReduceCooldownRegenerate(dt, *member.data1);
            alone += member.data1->isCountingAlone;
        },
        deltaTime);
    countingAlone = std::min(countingAlone, alone + aloneSinceWalk);
}

// The health system handles the spawn first, so an object loaded dead is already dead here.
void ResObjSystem::Setup(ResObjComponent& resObj) {
    if (HealthComponent* health = resObj.owner->GetComponent<HealthComponent>()) {
        resObj.OnRegenerated.Add([this, health] { gameEvent->OnResurrect(*health); });
        if (health->isDead && resObj.canRegenerate) {
            CooldownCanDrop(resObj);
            if (resObj.regeneratePos) PlaceAt(resObj, *resObj.regeneratePos);
        }
    }
    SubscribeRegenerateColliderEvents(resObj);
}

void ResObjSystem::SubscribeRegenerateColliderEvents(ResObjComponent& resObj) {
    if (!resObj.canRegenerate || !resObj.regenerateCollider) return;
    ColliderTriggerProxy& area = *resObj.regenerateCollider;
    area.ClearEvents();
    area.OnTriggerEnterEvent.Add([&resObj](Engine::Collider& other) {
        if (ResolveComponent<PlayerComponent>(other)) resObj.isPlayerInRegenerateCollider = true;
    });
    area.OnTriggerExitEvent.Add([&resObj](Engine::Collider& other) {
        if (ResolveComponent<PlayerComponent>(other)) resObj.isPlayerInRegenerateCollider = false;
    });
}

// Counted on the damage asked for, so that a hit larger than what was left still drops its share.
void ResObjSystem::DropResByHealth(ResObjComponent& resObj, HealthComponent& health, int damage) {
    if (!resObj.canDrop) return;
    const int after = health.currentHealth;
    const int max = health.CurrentMaxHealth();
    const int count =
        GetRemainingDropCount(resObj, SaturatingAdd(after, damage), max) - GetRemainingDropCount(resObj, after, max);
    for (int i = 0; i < count; ++i) Drop(resObj, resObj.resDropTemplates, resObj.dropMode);
    if (after <= 0) Drop(resObj, resObj.finalResDropTemplates, resObj.finalDropMode);
}

// With no health per drop (no drops asked for, or more drops than health) there is nothing to share out.
int ResObjSystem::GetRemainingDropCount(const ResObjComponent& resObj, int health, int maxHealth) {
    const int drops = resObj.maxDropCount;
    const int healthPerDrop = drops > 0 ? maxHealth / drops : 0;
    if (healthPerDrop <= 0) return drops;
    const int kept = std::clamp(health, 0, std::max(0, maxHealth));
    return drops - (maxHealth - kept) / healthPerDrop;
}

void ResObjSystem::Drop(ResObjComponent& resObj, std::vector<ResObjComponent::ResDropProperties>& table,
                        ResObjComponent::DropMode mode) {
    Morvik::GenericUti::ListUtility::Shuffle(table);
    for (const ResObjComponent::ResDropProperties& entry : table) {
        if (Random::Range(0.0f, DROP_DRAW_MAX) >= entry.chance) continue;
        DropOne(resObj, entry);
        if (mode == ResObjComponent::DropMode::One) return;
    }
}

void ResObjSystem::DropOne(ResObjComponent& resObj, const ResObjComponent::ResDropProperties& entry) {
    if (!gameEvent->OnDropRes) return;
    const Vec3 start = GetDropStartPos(resObj);
    const Vec3 centre = resObj.owner->transform->Position();
    const float radius = Random::Range(resObj.dropRadiusMin, resObj.dropRadiusMax);
    gameEvent->OnDropRes(entry.dropTemplate, start,
                         GetDropEndPos(centre, radius, resObj.dropAngleMin, resObj.dropAngleMax));
}

Vec3 ResObjSystem::GetDropStartPos(const ResObjComponent& resObj) {
    return resObj.owner->transform->Position() + resObj.dropStartPosOffset;
}

Vec3 ResObjSystem::GetDropEndPos(const Vec3& centre, float radius, float angleMin, float angleMax) {
    const float angle = Random::Range(glm::radians(angleMin), glm::radians(angleMax));
    return {centre.x + radius * std::cos(angle), DROP_END_HEIGHT, centre.z + radius * std::sin(angle)};
}

}  // namespace Kelvane
