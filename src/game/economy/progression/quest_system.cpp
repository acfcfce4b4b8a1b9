/*
 * Leads the player through a chain of quests and then through a repeating endgame list.
 * SelectNextQuest picks a runtime, subscribes its counting handler and shows it; counts arrive
 * through IncreaseCount, which updates the panel and, at the target, schedules the next selection.
 * The panel runs ApplyRewards through the action in its data, and selection passes over a quest
 * only once that has set isRewardApplied. A currentQuestIndex of -1 means that the chain is over
 * and the endgame runtime is current. Load must run before the quest component spawns, as the
 * spawn handler reads the saved records.
 */
#include <algorithm>

#include "engine/core/saturate.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/progression/quests.h"
#include "game/player/player.h"
#include "game/world/maps.h"

namespace Kelvane {
namespace {

// The size is cast to int so that -1 compares as negative and is refused.
bool IsChainIndex(const QuestComponent& component, int index) {
    return index >= 0 && index < static_cast<int>(component.questRuntimes.size());
}

// A dungeon is a map of no group.
bool IsInDungeon(GameEvent& gameEvent) {
    const Map* firstMap = gameEvent.GetFirstMap ? gameEvent.GetFirstMap() : nullptr;
    return firstMap && !firstMap->mapGroup;
}

}  // namespace

void QuestSystem::SetupEvents() {
    OnSpawned<QuestComponent>([this](QuestComponent& quests) {
        // The first component to spawn is kept; later ones are ignored.
        if (component) return;
        component = &quests;
        quests.ResetRuntimeData();
        // Loading comes before the subscriptions because SetupQuest skips quests whose reward flag
        // is already set.
        LoadToComponent(quests, *saveDatas, *saveDataEndgame);
        SetupQuestEventsOnGameStart();
    });
    gameEvent->OnForceClearCurrentQuest.Add(this, &QuestSystem::ForceClearCurrentQuest);
}

void QuestSystem::Load(GameData& gameData) {
    // Keeps pointers into the game data, which must therefore outlive their use in the spawn
    // handler, StartGame and Save.
    saveDatas = &gameData.saveData.quests;
    saveDataEndgame = &gameData.saveData.questsEndgame;
    tutorialData = &gameData.saveData.tutorial;
}

void QuestSystem::Save(GameData&) {
    // Without a component the saved records stay as they were loaded.
    if (component) SaveFromComponent(*component, *saveDatas, *saveDataEndgame);
}

void QuestSystem::StartGame() {
    if (!gameEvent->OnDelayInvoke) return;
    const float delay =
        tutorialData->hasSwipedToMove ? QuestComponent::DELAY_SELECT_QUEST : QuestComponent::INITIAL_DELAY_SELECT_QUEST;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(delay, [this] { SelectNextQuest(); }));
}

void QuestSystem::OnUpdate(float deltaTime) {
    if (component) UpdateTutorialArrow(deltaTime);
}

// A quest that was already complete when it is selected, such as one finished before the game was last closed, is
// shown complete, credited by the panel, and followed by the next.
void QuestSystem::SelectNextQuest() {
    if (!component) return;
    const std::shared_ptr<QuestRuntime> next = GetNextQuest(*component);
    // With nothing left to select, no timer is started and the panel is left alone.
    if (!next) return;
    SetupQuest(next);
    ShowQuestUI(next);
    // An already complete quest may get no further count to move things on, so the next selection
    // is scheduled here. If its reward has not been applied by then, the same quest is selected
    // and shown again.
    if (next->currentCount >= next->quest->targetCount) SelectNextQuestAfterDelay();
}

void QuestSystem::SelectNextQuestAfterDelay() {
    gameEvent->OnDelayInvoke(
        std::make_shared<DelayedEvent>(QuestComponent::DELAY_SELECT_QUEST, [this] { SelectNextQuest(); }));
}

void QuestSystem::SetupQuestEventsOnGameStart() {
    for (const auto& runtime : component->questRuntimes) {
        // These quests count from the start, even while an earlier one is current.
        if (runtime->quest && runtime->quest->setupTiming == Quest::SetupTime::OnGameStart) SetupQuest(runtime);
    }
}

void QuestSystem::SetupQuest(const std::shared_ptr<QuestRuntime>& runtime) {
    // Makes repeated calls harmless: a quest set up at game start is not subscribed a second time
    // when it is selected.
    if (runtime->isSetupped || !runtime->quest || runtime->isRewardApplied) return;
    runtime->isSetupped = true;
    // A weak pointer, so that the handler on the bus doesn't keep a replaced endgame runtime
    // alive; once it is gone, counts are dropped.
    const std::weak_ptr<QuestRuntime> counted = runtime;
    runtime->unsubscribe = runtime->quest->SetupEvents(*gameEvent, [this, counted](int increment) {
        if (const auto alive = counted.lock()) IncreaseCount(alive, increment);
    });
}

void QuestSystem::IncreaseCount(const std::shared_ptr<QuestRuntime>& runtime, int increment) {
    if (runtime->isRewardApplied) return;
    // Stops at the limits of int instead of wrapping, which would turn a finished quest into one
    // with a negative count.
    runtime->currentCount = SaturatingAdd(runtime->currentCount, increment);
    // A quest that isn't current gathers its count silently and shows it when its turn comes.
    if (!IsCurrent(*runtime)) return;
    ShowQuestUI(runtime);
    CheckQuestClear(*runtime, true);
}

void QuestSystem::CheckQuestClear(const QuestRuntime& runtime, bool withDelay) {
    if (runtime.currentCount < runtime.quest->targetCount) return;
    if (withDelay) {
        SelectNextQuestAfterDelay();
    } else {
        SelectNextQuest();
    }
}

// Once only, whatever the panel replays. The counting handler leaves the bus here; the bus allows that even while
// it is raising the very event that handler hears.
void QuestSystem::ApplyRewards(const std::shared_ptr<QuestRuntime>& runtime) {
    if (runtime->isRewardApplied) return;
    // Set before any event is raised, so a nested call returns at the check above.
    runtime->isRewardApplied = true;
    // The member is emptied before the action runs, so the handler can be removed only once.
    if (runtime->unsubscribe) std::exchange(runtime->unsubscribe, {})();
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    if (auto* collector = player ? player->owner->GetComponent<ResCollectorComponent>() : nullptr) {
        for (const ResCount& reward : runtime->quest->rewards)
            gameEvent->OnIncreaseCollectorItem(*collector, reward.item, reward.count);
    }
    gameEvent->OnAnalytics_Event_QuestCleared(runtime->quest->id);
}

void QuestSystem::ForceClearCurrentQuest() {
    if (!component) return;
    std::shared_ptr<QuestRuntime> runtime;
    if (IsChainIndex(*component, component->currentQuestIndex)) {
        runtime = component->questRuntimes[static_cast<size_t>(component->currentQuestIndex)];
    } else if (component->questListEndgame) {
        runtime = component->currentQuestEndgameRuntime;
    }
    // Supplies just what is missing and takes the normal counting path, with panel, reward and
    // next selection. At 4 of 10 it adds 6; at 12 of 10 it adds -2, and the quest is still
    // complete.
    if (runtime && runtime->quest)
        IncreaseCount(runtime, SaturatingSubtract(runtime->quest->targetCount, runtime->currentCount));
}

// In the endgame the arrow is left as it is.
void QuestSystem::UpdateTutorialArrow(float deltaTime) {
    component->updateTutorialArrowCooldown -= deltaTime;
    if (component->updateTutorialArrowCooldown > 0) return;
    component->updateTutorialArrowCooldown = component->updateTutorialArrowCooldownDuration;
    // Comes before the chain check so that endgame quests also have their panel hidden or brought
    // back.
    RefreshQuestUI();
    if (!IsChainIndex(*component, component->currentQuestIndex)) return;
    Quest* quest = component->questRuntimes[static_cast<size_t>(component->currentQuestIndex)]->quest;
    if (!quest) return;
    if (quest->useTutorialArrow) {
        quest->SpawnTutorialArrow(*gameEvent);
    } else {
        gameEvent->OnRemoveTutorialArrow();
    }
}

std::shared_ptr<QuestSystem::QuestRuntime> QuestSystem::CurrentRuntime() const {
    if (IsChainIndex(*component, component->currentQuestIndex))
        return component->questRuntimes[static_cast<size_t>(component->currentQuestIndex)];
    // Endgame applies only at exactly -1; other indexes outside the chain have no current quest.
    return component->currentQuestIndex == -1 ? component->currentQuestEndgameRuntime : nullptr;
}

// A completion is always shown, since the panel credits the reward.
void QuestSystem::ShowQuestUI(const std::shared_ptr<QuestRuntime>& runtime) {
    const bool away = IsAwayFromItsTargets(*runtime);
    // Hiding is raised only on the change to away, whereas a quest that isn't away is sent to the
    // panel on each call.
    if (away && !isQuestUIAway) gameEvent->OnHideQuestUI();
    if (!away) gameEvent->OnShowQuestUI(GetQuestUIData(runtime));
    isQuestUIAway = away;
}

// Inside a dungeon a quest of the islands would only mislead: the panel shows a quest there only while it has a
// target in the dungeon, as the guide arrow does.
bool QuestSystem::IsAwayFromItsTargets(const QuestRuntime& runtime) const {
    // Complete quests are ruled out first, which is what keeps a completion from being hidden in a
    // dungeon.
    if (!runtime.quest || runtime.currentCount >= runtime.quest->targetCount || !IsInDungeon(*gameEvent)) return false;
    PlayerComponent* player = gameEvent->GetPlayer ? gameEvent->GetPlayer() : nullptr;
    Transform* target = nullptr;
    // With no player to search from, the quest does not count as away.
    return player &&
           !runtime.quest->TryGetTutorialArrowTarget(*gameEvent, player->owner->transform->Position(), target);
}

void QuestSystem::RefreshQuestUI() {
    const std::shared_ptr<QuestRuntime> runtime = CurrentRuntime();
    // Redraws only when the away state has changed; otherwise the panel would play its beat at
    // every cooldown. A rewarded quest is not brought back while the next selection is pending.
    if (runtime && !runtime->isRewardApplied && IsAwayFromItsTargets(*runtime) != isQuestUIAway) ShowQuestUI(runtime);
}

bool QuestSystem::IsCurrent(const QuestRuntime& runtime) const {
    if (!component) return false;
    if (component->currentQuestIndex == -1) return component->currentQuestEndgameRuntime.get() == &runtime;
    // Compares addresses, so a new endgame runtime for the same quest is not mistaken for the old
    // one.
    return IsChainIndex(*component, component->currentQuestIndex) &&
           component->questRuntimes[static_cast<size_t>(component->currentQuestIndex)].get() == &runtime;
}

QuestUIData QuestSystem::GetQuestUIData(const std::shared_ptr<QuestRuntime>& runtime) {
    const Quest& quest = *runtime->quest;
    const ResCount reward = quest.rewards.empty() ? ResCount() : quest.rewards.front();
    // The action shares ownership of the runtime, so the reward can still be applied after the
    // component has moved on to another endgame quest.
    return {quest.icon,        quest.title, runtime->currentCount,
            quest.targetCount, reward,      [this, runtime] { ApplyRewards(runtime); }};
}

// An empty endgame list selects nothing once the chain is done.
std::shared_ptr<QuestSystem::QuestRuntime> QuestSystem::GetNextQuest(QuestComponent& component) {
    // The index is passed as the output too, so this call moves currentQuestIndex itself, and the
    // line below reads the new value.
    if (TryGetNextQuestIndex(component, component.currentQuestIndex))
        return component.questRuntimes[static_cast<size_t>(component.currentQuestIndex)];
    const auto& endgame = component.currentQuestEndgameRuntime;
    // An endgame quest stays current until its reward is applied, even if it is already complete.
    if (endgame && endgame->quest && !endgame->isRewardApplied) return endgame;
    if (!component.questListEndgame || component.questListEndgame->quests.empty()) return nullptr;
    // The next index is worked out from the old runtime, so it must be found before that runtime
    // is replaced below.
    Quest* quest = component.questListEndgame->quests[static_cast<size_t>(GetNextQuestEndgameIndex(component))];
    if (!quest) return nullptr;
    component.currentQuestEndgameRuntime = std::make_shared<QuestRuntime>(quest);
    return component.currentQuestEndgameRuntime;
}

bool QuestSystem::TryGetNextQuestIndex(const QuestComponent& component, int& nextQuestIndex) {
    int index = component.currentQuestIndex;
    // Once the index is -1 it stays there, so the chain isn't searched again after the endgame has
    // begun.
    if (!IsChainIndex(component, index)) {
        nextQuestIndex = -1;
        return false;
    }
    // From index 0 with quests 0 and 1 rewarded, a chain of three gives 2; with all three rewarded
    // it gives -1.
    while (IsChainIndex(component, index) && component.questRuntimes[static_cast<size_t>(index)]->isRewardApplied)
        ++index;
    nextQuestIndex = IsChainIndex(component, index) ? index : -1;
    return nextQuestIndex != -1;
}

int QuestSystem::GetNextQuestEndgameIndex(const QuestComponent& component) {
    const auto& endgame = component.currentQuestEndgameRuntime;
    if (!endgame || !endgame->quest || !component.questListEndgame) return 0;
    const auto& quests = component.questListEndgame->quests;
    const auto found = std::ranges::find_if(
        quests, [&endgame](const Quest* quest) { return quest && quest->id == endgame->quest->id; });
    // The list wraps: in a list of three, index 1 is followed by 2, and 2 by 0. A quest no longer
    // in the list also leads to 0.
    if (found == quests.end() || found + 1 == quests.end()) return 0;
    return static_cast<int>(found - quests.begin()) + 1;
}

void QuestSystem::LoadToComponent(QuestComponent& component, const Records<GameData::QuestData>& records,
                                  const GameData::QuestData& endgameRecord) {
    for (const auto& runtime : component.questRuntimes) {
        if (!runtime->quest) continue;
        // Matching by id, not by position, lets the chain be reordered without mixing up progress.
        // Quests without a record keep the values they have.
        const auto record = std::ranges::find_if(
            records, [&runtime](const auto& saved) { return saved && saved->id == runtime->quest->id; });
        if (record == records.end()) continue;
        runtime->currentCount = (*record)->currentCount;
        runtime->isRewardApplied = (*record)->isRewardApplied;
    }
    if (endgameRecord.id.empty() || !component.questListEndgame) return;
    const auto& quests = component.questListEndgame->quests;
    const auto quest = std::ranges::find_if(
        quests, [&endgameRecord](const Quest* candidate) { return candidate && candidate->id == endgameRecord.id; });
    // If the saved quest has left the list, no endgame runtime is made, and the endgame begins at
    // the list's first quest.
    if (quest == quests.end()) return;
    component.currentQuestEndgameRuntime = std::make_shared<QuestRuntime>(*quest);
    component.currentQuestEndgameRuntime->currentCount = endgameRecord.currentCount;
    component.currentQuestEndgameRuntime->isRewardApplied = endgameRecord.isRewardApplied;
}

void QuestSystem::SaveFromComponent(const QuestComponent& component, Records<GameData::QuestData>& records,
                                    GameData::QuestData& endgameRecord) {
    // The list is rebuilt in full, so records of quests no longer in the chain drop out. The
    // current index isn't written; the reward flags let selection pass over finished quests again.
    records.clear();
    for (const auto& runtime : component.questRuntimes) {
        if (runtime->quest)
            records.push_back(std::make_shared<GameData::QuestData>(runtime->quest->id, runtime->currentCount,
                                                                    runtime->isRewardApplied));
    }
    const auto& endgame = component.currentQuestEndgameRuntime;
    // Before the endgame has started, the endgame record is left untouched.
    if (endgame && endgame->quest)
        endgameRecord.Set(endgame->quest->id, endgame->currentCount, endgame->isRewardApplied);
}

}  // namespace Kelvane
