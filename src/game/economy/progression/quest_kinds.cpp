// What each kind of quest counts, and where its guide arrow points.
#include <algorithm>
#include <span>

#include "framework/ecs/entity.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/quests.h"
#include "game/player/player.h"

namespace Kelvane {
namespace {

using ResObjState = GetResObjParameters::HealthComponentState;
using BuildingState = GetBuildingParameters::BuildingComponentState;

// Adds the handler and returns the action that takes it off again. The action holds the event by
// reference, so it must not be run after the event is gone.
template <class... Args, class Handler>
Action Subscribe(Callbacks<Args...>& event, Handler handler) {
    const HandlerId id = event.Add(std::move(handler));
    return [&event, id] { event.Remove(id); };
}

// The arrow asks again every few seconds; the questions are kept, so that asking allocates nothing once they have
// grown.
bool NearestResObj(GameEvent& bus, Vec3 from, std::span<ResObjID* const> kinds, Transform*& target) {
    // Built once and shared by all calls, so position and kinds must be overwritten before each
    // search; the state stays Alive throughout.
    static GetResObjParameters query(Vec3(0), {}, ResObjState::Alive);
    query.TargetPos = from;
    query.TargetIDs.assign(kinds.begin(), kinds.end());
    // With no one answering the query, the result is the same as for nothing found: a null target
    // and false.
    ResObjComponent* found = bus.GetNearestResObj ? bus.GetNearestResObj(query) : nullptr;
    target = found ? found->owner->transform : nullptr;
    return target;
}

bool NearestBuilding(GameEvent& bus, Vec3 from, std::span<BuildingTag* const> tags, BuildingState state,
                     Transform*& target) {
    static GetBuildingParameters query(Vec3(0), {}, state);
    query.TargetPos = from;
    query.TargetTags.assign(tags.begin(), tags.end());
    // The initialiser above takes the state of the very first call only. Without this line, a
    // first search for NotBuilt would make a later search for Built look for NotBuilt too.
    query.BuildingState = state;
    BuildingBuilderComponent* found = bus.GetNearestBuilding ? bus.GetNearestBuilding(query) : nullptr;
    target = found ? found->owner->transform : nullptr;
    return target;
}

}  // namespace

// A kind of quest that doesn't override this has no target, so SpawnTutorialArrow removes the
// arrow for it.
bool Quest::TryGetTutorialArrowTarget(GameEvent&, Vec3, Transform*& target) {
    target = nullptr;
    return false;
}

void Quest::SpawnTutorialArrow(GameEvent& gameEvent) {
    PlayerComponent* player = gameEvent.GetPlayer ? gameEvent.GetPlayer() : nullptr;
    // Without a player the arrow is neither spawned nor removed.
    if (!player) return;
    Transform* target = nullptr;
    if (TryGetTutorialArrowTarget(gameEvent, player->owner->transform->Position(), target)) {
        gameEvent.OnSpawnTutorialArrow(player->owner->transform, target);
    } else {
        gameEvent.OnRemoveTutorialArrow();
    }
}

Action Quest_AnyResObjDied::SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) {
    // The handler keeps a pointer to this quest, so the quest must live until the returned action
    // has run.
    return Subscribe(gameEvent.OnQuest_ResObjDied, [this, onIncreaseCount](ResObjID* died) {
        // Kinds are matched by pointer, and a death adds 1 even if the list holds its kind twice.
        if (std::ranges::find(resObjIDs, died) != resObjIDs.end()) onIncreaseCount(1);
    });
}

bool Quest_AnyResObjDied::TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) {
    return NearestResObj(gameEvent, playerPos, resObjIDs, target);
}

Action Quest_ResObjDied::SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) {
    return Subscribe(gameEvent.OnQuest_ResObjDied, [this, onIncreaseCount](ResObjID* died) {
        if (died == resObjID) onIncreaseCount(1);
    });
}

bool Quest_ResObjDied::TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) {
    // A span of one over the member lets a single kind use the list search without building a
    // container.
    return NearestResObj(gameEvent, playerPos, {&resObjID, 1}, target);
}

Action Quest_BuildingBuilt::SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) {
    return Subscribe(gameEvent.OnQuest_BuildingBuilt, [this, onIncreaseCount](BuildingTag* built) {
        if (built == buildingTag) onIncreaseCount(1);
    });
}

bool Quest_BuildingBuilt::TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) {
    // Searches for NotBuilt, since a building that already stands can't bring this quest forward.
    return NearestBuilding(gameEvent, playerPos, {&buildingTag, 1}, BuildingState::NotBuilt, target);
}

Action Quest_ResItemIncreased::SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) {
    return Subscribe(gameEvent.OnQuest_ResItemIncreased, [this, onIncreaseCount](ResItem* item, int increment) {
        // Adds the amount, not the number of events: one event with an increment of 5 moves the
        // count by 5.
        if (item == resItem) onIncreaseCount(increment);
    });
}

bool Quest_ResItemIncreased::TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) {
    // Resource objects win over buildings, however near a building is; buildings are tried only
    // when no living object is found. If both lists are empty, target is not written, so callers
    // set it to null first.
    if (!resObjsWithResItem.empty() && NearestResObj(gameEvent, playerPos, resObjsWithResItem, target)) return true;
    return !buildingsWithResItem.empty() &&
           NearestBuilding(gameEvent, playerPos, buildingsWithResItem, BuildingState::Built, target);
}

Action Quest_Upgraded::SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) {
    return Subscribe(gameEvent.OnQuest_Upgraded, [this, onIncreaseCount](Kelvane::Upgrade* bought, int) {
        // One purchase counts 1; the event's second argument is ignored.
        if (bought == upgrade) onIncreaseCount(1);
    });
}

bool Quest_Upgraded::TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) {
    return NearestBuilding(gameEvent, playerPos, {&buildingThatCanUpgrade, 1}, BuildingState::Ignore, target);
}

}  // namespace Kelvane
