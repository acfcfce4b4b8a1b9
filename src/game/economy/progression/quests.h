// Quests: one at a time is current and counts game events of one kind up to its target; a cleared quest credits its
// rewards. The chain comes first, in the designer's order, then an endless list repeats.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"
#include "framework/save/game_data.h"
#include "game/economy/inventory/resource_items.h"
#include "game/economy/progression/quest_panel.h"

namespace Kelvane {

class Quest : public Asset {
public:
    /// When a quest starts counting.
    enum class SetupTime : std::int32_t {
        OnGameStart = 0,        ///< From the spawn of the quest holder, also before the quest is current.
        OnQuestActivation = 1,  ///< From its first selection.
    };

    void Describe(Fields& fields) override;

    /// Subscribes the kind's counting handler, which passes each increment on; returns what takes it off the bus.
    virtual Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) = 0;
    /// Where the guide arrow points from the player; false without a target.
    virtual bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target);
    /// Points the guide arrow from the player to the quest's target, or takes it away without one.
    void SpawnTutorialArrow(GameEvent& gameEvent);

    std::string id;  ///< Saved and reported; locked in the data editor.
    std::string title;
    Sprite* icon = nullptr;
    /// Credited in order when the quest is cleared; the panel shows the first only.
    std::vector<ResCount> rewards;
    SetupTime setupTiming = SetupTime::OnQuestActivation;
    bool useTutorialArrow = true;
    /// The count that clears the quest; at least 1.
    int targetCount = 1;

protected:
    /// Only its kinds are made.
    Quest() = default;
};

/// Counts the deaths of resource objects of any of some kinds.
class Quest_AnyResObjDied final : public Quest {
public:
    void Describe(Fields& fields) override;
    Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) override;
    bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) override;

    std::vector<ResObjID*> resObjIDs;
};

/// Counts the deaths of resource objects of one kind.
class Quest_ResObjDied final : public Quest {
public:
    void Describe(Fields& fields) override;
    Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) override;
    bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) override;

    ResObjID* resObjID = nullptr;
};

/// Counts the completions of buildings of one kind.
class Quest_BuildingBuilt final : public Quest {
public:
    void Describe(Fields& fields) override;
    Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) override;
    bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) override;

    BuildingTag* buildingTag = nullptr;
};

/// Counts the units gained of one resource kind, rewards included.
class Quest_ResItemIncreased final : public Quest {
public:
    void Describe(Fields& fields) override;
    Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) override;
    bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) override;

    ResItem* resItem = nullptr;
    /// Where the guide arrow looks first: resource objects that give the kind.
    std::vector<ResObjID*> resObjsWithResItem;
    /// And then: built buildings that give it.
    std::vector<BuildingTag*> buildingsWithResItem;
};

/// Counts the purchases of one upgrade, whatever level they reach.
class Quest_Upgraded final : public Quest {
public:
    void Describe(Fields& fields) override;
    Action SetupEvents(GameEvent& gameEvent, std::function<void(int)> onIncreaseCount) override;
    bool TryGetTutorialArrowTarget(GameEvent& gameEvent, Vec3 playerPos, Transform*& target) override;

    Kelvane::Upgrade* upgrade = nullptr;
    /// Where the guide arrow points, built or not.
    BuildingTag* buildingThatCanUpgrade = nullptr;
};

class QuestList final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Quest*> quests;
};

/// The quest holder; one a game.
class QuestComponent final : public IComponent {
public:
    struct QuestRuntime {
        explicit QuestRuntime(Kelvane::Quest* kind) : quest(kind) {}

        Kelvane::Quest* quest = nullptr;
        int currentCount = 0;
        /// The quest's handler is subscribed.
        bool isSetupped = false;
        /// Cleared and credited; further events are ignored.
        bool isRewardApplied = false;
        /// Takes the counting handler off the bus.
        Action unsubscribe;
    };

    /// Seconds from a clear to the next selection, and from the start of a game whose player has already moved.
    static constexpr float DELAY_SELECT_QUEST = 2.0f;
    /// Seconds from the start of a new game to the first selection.
    static constexpr float INITIAL_DELAY_SELECT_QUEST = 5.0f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData();

    /// The main chain.
    QuestList* questList = nullptr;
    /// Repeated without end after the chain.
    QuestList* questListEndgame = nullptr;
    float updateTutorialArrowCooldownDuration = 2;  ///< Seconds between guide-arrow refreshes.

    /// Of the current chain quest; -1 once the chain is done, until the next spawn.
    int currentQuestIndex = 0;
    /// One a chain quest, in chain order; shared, since handlers on the bus point at them.
    std::vector<std::shared_ptr<QuestRuntime>> questRuntimes;
    /// The endgame quest in play; none before the first. Kept through resets.
    std::shared_ptr<QuestRuntime> currentQuestEndgameRuntime;
    /// Seconds to the next guide-arrow refresh.
    float updateTutorialArrowCooldown = updateTutorialArrowCooldownDuration;
};

/// Counts the current quest's events, selects the next quest once one is cleared, credits rewards through the quest
/// panel, points the guide arrow, and keeps the progress in the save.
class QuestSystem final : public AGameSystem, public IUpdateSystem {
public:
    using QuestRuntime = QuestComponent::QuestRuntime;

    void SetupEvents() override;
    void Load(GameData& gameData) override;
    void Save(GameData& gameData) override;
    void StartGame() override;
    void OnUpdate(float deltaTime) override;

    static std::shared_ptr<QuestRuntime> GetNextQuest(QuestComponent& component);
    static bool TryGetNextQuestIndex(const QuestComponent& component, int& nextQuestIndex);
    static int GetNextQuestEndgameIndex(const QuestComponent& component);
    static void LoadToComponent(QuestComponent& component, const Records<GameData::QuestData>& records,
                                const GameData::QuestData& endgameRecord);
    static void SaveFromComponent(const QuestComponent& component, Records<GameData::QuestData>& records,
                                  GameData::QuestData& endgameRecord);

private:
    void SelectNextQuest();
    void SetupQuestEventsOnGameStart();
    void SetupQuest(const std::shared_ptr<QuestRuntime>& runtime);
    void IncreaseCount(const std::shared_ptr<QuestRuntime>& runtime, int increment);
    void CheckQuestClear(const QuestRuntime& runtime, bool withDelay);
    void ApplyRewards(const std::shared_ptr<QuestRuntime>& runtime);
    void ForceClearCurrentQuest();
    void UpdateTutorialArrow(float deltaTime);
    bool IsCurrent(const QuestRuntime& runtime) const;
    /// The chain quest in play, or the endgame one once the chain is done; none before the first.
    std::shared_ptr<QuestRuntime> CurrentRuntime() const;
    /// Shows the quest on the panel, or puts the panel away while the quest has nothing to do in this dungeon.
    void ShowQuestUI(const std::shared_ptr<QuestRuntime>& runtime);
    bool IsAwayFromItsTargets(const QuestRuntime& runtime) const;
    /// Shows or puts away the panel as the hero comes to the current quest's targets or leaves them.
    void RefreshQuestUI();
    QuestUIData GetQuestUIData(const std::shared_ptr<QuestRuntime>& runtime);
    void SelectNextQuestAfterDelay();

    Records<GameData::QuestData>* saveDatas = &emptySaveDatas;
    Records<GameData::QuestData> emptySaveDatas;
    GameData::QuestData* saveDataEndgame = &emptySaveDataEndgame;
    GameData::QuestData emptySaveDataEndgame;
    GameData::TutorialData* tutorialData = &emptyTutorialData;
    GameData::TutorialData emptyTutorialData;
    Ref<QuestComponent> component;
    /// The panel is put away for the current quest.
    bool isQuestUIAway = false;
};

}  // namespace Kelvane
