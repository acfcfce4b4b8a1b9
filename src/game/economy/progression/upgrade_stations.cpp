/*
 * Binds the station and panel components to their data fields and returns them to a clean start
 * when they spawn. The resets empty the parents that rows and panels are placed under, and the
 * station's reset also drops its callbacks, which the systems then add anew. The spawn parameter
 * at the end links a panel to the visitor's live entry and inventory.
 */
#include "game/economy/progression/upgrade_stations.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/inventory/inventory.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {
namespace {

/// Destruction waits for the end of the frame; the children leave play at once, so that no layout counts them.
void DestroyChildren(const Ref<RectTransform>& parent) {
    if (!parent) return;
    Transform& transform = parent->GetTransform();
    // Counts down, three children as 2, 1, 0, so the indices still to come hold even if a child
    // leaves the list during the loop.
    for (int i = transform.ChildCount(); i-- > 0;) {
        transform.Child(i).Object().SetActive(false);
        transform.Child(i).Object().Destroy();
    }
}

}  // namespace

void UpgradeDotPoleShowerComponent::Describe(Fields& fields) {
    fields("isInitiallyActive", isInitiallyActive);
    fields("upgrade", upgrade);
    fields("colliderProxy", colliderProxy);
    fields("showPos", showPos);
}

void UpgradeDotPoleShowerComponent::ResetRuntimeData() {
    isActive = isInitiallyActive;
    currentHolder = nullptr;
    currentDotPole = nullptr;
    // Handlers are added again at each spawn; without the clearing, a station spawned twice would
    // call them twice.
    OnDotPoleSpawned.Clear();
    OnDotPoleRemoved.Clear();
    OnActivated.Clear();
    OnDeactivated.Clear();
}

void UpgradeDotPoleSpawnerComponent::Describe(Fields& fields) {
    fields("dotPoleParent", dotPoleParent);
    fields("dotPoleTemplate", dotPoleTemplate);
}

void UpgradeDotPoleSpawnerComponent::ResetRuntimeData() {
    DestroyChildren(dotPoleParent);
}

void UpgradeDotPole_Desc_Panel::Describe(Fields& fields) {
    fields("descText", descText);
}

void UpgradeDotPole_ResCount_Panel::Describe(Fields& fields) {
    fields("iconImage", iconImage);
    fields("countText", countText);
}

void UpgradeDotPoleComponent::Describe(Fields& fields) {
    fields("animator", animator);
    fields("canvasGroup", canvasGroup);
    fields("levelText", levelText);
    fields("iconImage", iconImage);
    fields("descParent", descParent);
    fields("descPanelTemplate", descPanelTemplate);
    fields("upgradeButton", upgradeButton);
    fields("resCountParent", resCountParent);
    fields("resCountPanelTemplate", resCountPanelTemplate);
}

void UpgradeDotPoleComponent::ResetRuntimeData() {
    // Runs at spawn and before each refill. Everything under the two parents is destroyed, so they
    // should hold nothing but rows.
    DestroyChildren(descParent);
    DestroyChildren(resCountParent);
}

// The entry is shared and not copied, so a level raised by a purchase is seen through each copy of
// the parameter.
UpgradeDotPoleSpawnParameter::UpgradeDotPoleSpawnParameter(
    Transform* targetPos, std::shared_ptr<UpgradeHolderComponent::UpgradeRuntime> entry, UpgradeHolderComponent* holder,
    ResCollectorComponent* collector)
    : TargetPos(targetPos), UpgradeRuntime(std::move(entry)), Holder(holder), ResCollector(collector) {}

std::vector<ResCount> UpgradeDotPoleSpawnParameter::HolderResCounts() const {
    // Without a collector the list is empty, and GetCosts then marks each cost as not enough.
    return ResCollector ? ResCountUtility::GetResCount(ResCollector->currentItems) : std::vector<ResCount>{};
}

}  // namespace Kelvane
