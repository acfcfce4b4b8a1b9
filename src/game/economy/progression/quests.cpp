/*
 * Maps the quest types' members to named fields and rebuilds the quest holder's state for a new
 * game. Each kind runs the shared Quest part first and then adds the members that only it has, so
 * the common fields keep one set of names and one check. ResetRuntimeData reads questList, so the
 * list must be set before it is called.
 */
#include "game/economy/progression/quests.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "game/economy/harvest/resource_objects.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/upgrades.h"

namespace Kelvane {

void Quest::Describe(Fields& fields) {
    fields("id", id);
    fields("title", title);
    fields("icon", icon);
    fields("rewards", rewards);
    fields.Enum("setupTiming", setupTiming,
                {{"OnGameStart", SetupTime::OnGameStart}, {"OnQuestActivation", SetupTime::OnQuestActivation}});
    fields("useTutorialArrow", useTutorialArrow);
    fields("targetCount", targetCount);
    fields.Check(targetCount >= 1, "targetCount", "must be at least 1");
}

void Quest_AnyResObjDied::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("resObjIDs", resObjIDs);
}

void Quest_ResObjDied::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("resObjID", resObjID);
}

void Quest_BuildingBuilt::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("buildingTag", buildingTag);
}

void Quest_ResItemIncreased::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("resItem", resItem);
    fields("resObjsWithResItem", resObjsWithResItem);
    fields("buildingsWithResItem", buildingsWithResItem);
}

void Quest_Upgraded::Describe(Fields& fields) {
    Quest::Describe(fields);
    fields("upgrade", upgrade);
    fields("buildingThatCanUpgrade", buildingThatCanUpgrade);
}

void QuestList::Describe(Fields& fields) {
    fields("quests", quests);
}

void QuestComponent::Describe(Fields& fields) {
    fields("questList", questList);
    fields("questListEndgame", questListEndgame);
    fields("updateTutorialArrowCooldownDuration", updateTutorialArrowCooldownDuration);
}

// Pushes one fresh runtime per quest in list order, so currentQuestIndex fits both the list and
// the runtimes: index 2 is the third quest in each. Without a list the chain is empty while the
// index is still 0.
void QuestComponent::ResetRuntimeData() {
    currentQuestIndex = 0;
    questRuntimes.clear();
    if (questList) {
        for (Quest* quest : questList->quests) questRuntimes.push_back(std::make_shared<QuestRuntime>(quest));
    }
    // The member's initializer ran at construction, before Describe could set another duration, so
    // the value is taken again here.
    updateTutorialArrowCooldown = updateTutorialArrowCooldownDuration;
}

}  // namespace Kelvane
