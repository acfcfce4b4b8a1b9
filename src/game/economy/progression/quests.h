// Quests: one at a time is current and counts game events of one kind up to its target; a cleared quest credits its
// rewards. The chain comes first, in the designer's order, then an endless list repeats.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "game/economy/inventory/resource_items.h"

namespace Kelvane {

class Quest : public Asset {
public:
    /// When a quest starts counting.
    enum class SetupTime : std::int32_t {
        OnGameStart = 0,        ///< From the spawn of the quest holder, also before the quest is current.
        OnQuestActivation = 1,  ///< From its first selection.
    };

    void Describe(Fields& fields) override;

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

    std::vector<ResObjID*> resObjIDs;
};

/// Counts the deaths of resource objects of one kind.
class Quest_ResObjDied final : public Quest {
public:
    void Describe(Fields& fields) override;

    ResObjID* resObjID = nullptr;
};

/// Counts the completions of buildings of one kind.
class Quest_BuildingBuilt final : public Quest {
public:
    void Describe(Fields& fields) override;

    BuildingTag* buildingTag = nullptr;
};

/// Counts the units gained of one resource kind, rewards included.
class Quest_ResItemIncreased final : public Quest {
public:
    void Describe(Fields& fields) override;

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

}  // namespace Kelvane
