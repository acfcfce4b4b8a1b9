/*
 * Keeps the models on the player's back in step with the units gained and lost. Gains arrive as
 * bus events, spawn pooled models up to a cap and put them into the grid's slots, while units
 * beyond the cap are only counted. Losses use up that count first and then take models away,
 * newest first. Both end with a compaction, and every update moves the grid to its anchor or back
 * to its rest position.
 */
#include <algorithm>

#include "engine/core/saturate.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/carried_stack.h"

namespace Kelvane {
namespace {

// A kind not seen before is appended with 0. The reference holds only until another kind is
// appended.
int& UnshownCount(ResDropDisplayerComponent& displayer, ResItem* kind) {
    auto& counts = displayer.unshownCounts;
    const auto found = std::ranges::find(counts, kind, &std::pair<ResItem*, int>::first);
    return found != counts.end() ? found->second : counts.emplace_back(kind, 0).second;
}

}  // namespace

void ResDropDisplayerSystem::SetupEvents() {
    OnSpawned<ResDropDisplayerComponent>([](ResDropDisplayerComponent& displayer) { displayer.ResetRuntimeData(); });
    gameEvent->OnAddResDropDisplays.Add(this, &ResDropDisplayerSystem::AddResDrops);
    gameEvent->OnRemoveResDropDisplays.Add(this, &ResDropDisplayerSystem::RemoveResDrops);
    gameEvent->OnSetResDropDisplayerBenderPos.Add(&ResDropDisplayerSystem::SetBenderPos);
}

void ResDropDisplayerSystem::OnUpdate(float) {
    entityManager->Foreach<ResDropDisplayerComponentGroup>([](auto& group) { FollowTarget(*group.data1); });
}

// Past the cap a unit is only counted, so that a count in the millions costs no more than the cap.
void ResDropDisplayerSystem::AddResDrops(ResDropDisplayerComponent& displayer, ResItem* kind, int count) {
    const auto target =
        std::ranges::find(displayer.targetResItems, kind, &ResDropDisplayerComponent::TargetResItem::resItem);
    if (target != displayer.targetResItems.end() && count > 0) {
        // The cap is shared by all kinds. With 1990 models shown and 50 units gained, room is 10,
        // so 10 models are spawned and 40 units are only counted.
        const int room =
            std::max(ResDropDisplayerComponent::MAX_MODEL_COUNT - static_cast<int>(displayer.currentModels.size()), 0);
        const int shown = std::min(count, room);
        for (int i = 0; i < shown; ++i) {
            Entity* model = gameEvent->OnSpawnEntityFromPool(target->modelTemplate);
            if (!model) break;
            gameEvent->OnSpawnedEntity(*model);
            displayer.currentModels.emplace_back(kind, model);
            if (displayer.bender) displayer.bender->ForceInsertToSlot(*model->transform, true);
        }
        if (count > shown) {
            int& unshown = UnshownCount(displayer, kind);
            unshown = SaturatingAdd(unshown, count - shown);
        }
    }
    if (displayer.bender) displayer.bender->CompactSlots();
}

void ResDropDisplayerSystem::RemoveResDrops(ResDropDisplayerComponent& displayer, ResItem* kind, int count) {
    int& unshown = UnshownCount(displayer, kind);
    // With 40 units unshown and 45 to remove, all 40 come from the count and the 5 newest models
    // of the kind go. A negative count takes nothing here and leaves the loop below idle.
    const int fromUnshown = std::clamp(count, 0, unshown);
    unshown -= fromUnshown;
    int left = count - fromUnshown;
    auto& models = displayer.currentModels;
    // Walking backwards finds the newest first, and an erase shifts only entries already visited.
    for (size_t i = models.size(); i-- > 0 && left > 0;) {
        if (models[i].ResItem != kind) continue;
        if (Entity* model = models[i].EntityModel.Get()) {
            model->sceneObject->SetActive(false);
            // The slot counts as empty only once the model is no longer its child, so this must
            // come before the compaction.
            model->transform->SetParent(nullptr);
            gameEvent->OnRemovedEntity(*model);
        }
        // An entry whose entity is already gone is erased as well and uses up one unit. Erasing in
        // place keeps the list oldest first.
        models.erase(models.begin() + static_cast<std::ptrdiff_t>(i));
        --left;
    }
    // The freed slots may lie below the grid's search hint, where inserts would not find them
    // without this.
    if (displayer.bender) displayer.bender->CompactSlots();
}

void ResDropDisplayerSystem::SetBenderPos(ResDropDisplayerComponent& displayer, Transform* anchor) {
    displayer.benderTargetPos = anchor;
}

void ResDropDisplayerSystem::FollowTarget(ResDropDisplayerComponent& displayer) {
    if (!displayer.bender) return;
    Transform& grid = displayer.bender->GetTransform();
    if (displayer.benderTargetPos) {
        // The anchor gives a world pose, while the rest pose below is local, so a grid without an
        // anchor still moves with its parent.
        grid.SetPosition(displayer.benderTargetPos->Position());
        grid.SetRotation(displayer.benderTargetPos->Rotation());
    } else {
        grid.SetLocalPosition(displayer.benderDefaultPos);
        grid.SetLocalRotation(NO_ROTATION);
    }
}

}  // namespace Kelvane
