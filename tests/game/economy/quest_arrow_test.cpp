#include "game/combat/health/health.h"
#include "game/economy/payment/buildings.h"
#include "game/economy/progression/quests.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

/// Around the player at (0, 0, -30): a felled tree beside it and a standing one further off; a hut site; a shed and
/// a mill, of which only the further, the mill, is built.
class QuestArrow : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        Write("data/kinds/tree.yaml", "{type: ResObjID, id: tree}");
        Write("data/kinds/rock.yaml", "{type: ResObjID, id: rock}");
        Write("data/tags/hut.yaml", "{type: BuildingTag, id: hut}");
        Write("data/tags/mill.yaml", "{type: BuildingTag, id: mill}");
        Write("data/upgrades/rope.yaml", "{type: Upgrade_Swing, id: rope, levels_Swing: [{}, {}]}");
        Write("data/quests/any_tree.yaml", "{type: Quest_AnyResObjDied, id: any_tree, resObjIDs: [kinds/tree]}");
        Write("data/quests/tree.yaml", "{type: Quest_ResObjDied, id: tree, resObjID: kinds/tree}");
        Write("data/quests/hut.yaml", "{type: Quest_BuildingBuilt, id: hut, buildingTag: tags/hut}");
        Write("data/quests/planks.yaml", R"(
{type: Quest_ResItemIncreased, id: planks, resItem: items/wood, resObjsWithResItem: [kinds/rock],
 buildingsWithResItem: [tags/mill]})");
        Write("data/quests/rope.yaml",
              "{type: Quest_Upgraded, id: rope, upgrade: upgrades/rope, buildingThatCanUpgrade: tags/mill}");
        Landing(Tree("Felled", "[0, 0, -29]") + Tree("Standing", "[0, 0, -20]") +
                Building("Hut", "hut", "[6, 0, -30]") + Building("Shed", "mill", "[3, 0, -30]") +
                Building("Mill", "mill", "[9, 0, -30]"));
        StartGame();
        Bus().OnApplyDamageUntilDie(ComponentAt<HealthComponent>("Felled"));
        Bus().OnBuildBuildingCompletely(ComponentAt<BuildingBuilderComponent>("Mill"));
        Bus().OnSpawnTutorialArrow.Add(
            [this](Transform*, Transform* target) { heard.push_back("to " + target->Object().name); });
        Bus().OnRemoveTutorialArrow.Add([this] { heard.emplace_back("none"); });
    }

    static std::string Tree(const std::string& name, const std::string& at) {
        return fmt::format(R"(
- name: {}
  position: {}
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {{removeEntityWhenDied: false}}, ResObjComponent: {{id: kinds/tree}}])",
                           name, at);
    }

    static std::string Building(const std::string& name, const std::string& tag, const std::string& at) {
        return fmt::format(R"(
- name: {}
  position: {}
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [BuildingBuilderComponent: {{buildingTag: tags/{}}}])",
                           name, at, tag);
    }

    /// Where the quest's arrow points from the player now.
    std::string ArrowOf(const std::string& quest) {
        heard.clear();
        Asset<Quest>("quests/" + quest).SpawnTutorialArrow(Bus());
        return heard.size() == 1 ? heard.front() : fmt::format("{} answers", heard.size());
    }
};

TEST_F(QuestArrow, EachKindOfQuestPointsAtTheNearestTargetItCanUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"any_tree", "to Standing"},  // the felled tree is nearer but dead
        {"tree", "to Standing"},     {"hut", "to Hut"},
        {"planks", "to Mill"},  // no rock stands, so the nearest built mill, not the nearer shed
        {"rope", "to Shed"},    // a building that can upgrade counts built or not
    };
    for (const auto& [quest, expected] : cases) EXPECT_EQ(ArrowOf(quest), expected) << quest;

    Bus().OnBuildBuildingCompletely(ComponentAt<BuildingBuilderComponent>("Hut"));
    EXPECT_EQ(ArrowOf("hut"), "none") << "a built hut is no target for building one";
}

}  // namespace
}  // namespace Kelvane
