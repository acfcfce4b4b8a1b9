/*
 * Checks what the save keeps of damaged, dead and revived healths, and what a later start makes of
 * it. Tests change health through the bus, look at the records of the current map group, and load
 * the game again with Reload or Restart. After loading, objects are looked up again by path, and
 * their state shows whether the records were applied.
 */
#include "framework/save/game_data.h"
#include "game/combat/health/health.h"
#include "game/flow/game_manager.h"
#include "game/island_test.h"

namespace Kelvane {
namespace {

class HealthSave : public Testing::IslandTest {
protected:
    void SetUp() override {
        IslandTest::SetUp();
        // One object for each way of saving: Barrel is removed on death, Wall stays as a shell
        // without its model, Post has nothing special, and Nameless has no id to be saved under.
        Landing(R"(
- name: Barrel
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [HealthComponent: {isSaveable: true, id: barrel}]]
- name: Wall
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [HealthComponent: {isSaveable: true, id: wall, removeEntityWhenDied: false, model: Model}]
  children: [{name: Model}]
- name: Post
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [HealthComponent: {isSaveable: true, id: post}]]
- name: Nameless
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [HealthComponent: {isSaveable: true}]])");
        StartGame();
    }

    HealthComponent& HealthOf(std::string_view path) const { return ComponentAt<HealthComponent>(path); }

    /// Id and value of every record of the current map group, in order.
    std::vector<std::pair<std::string, int>> Records() const {
        std::vector<std::pair<std::string, int>> records;
        // Copies id and value, so the result does not depend on the save data afterwards. The
        // group data is used without a check and has to exist, which is why the game is started in
        // SetUp.
        for (const auto& record : Manager().gameData->saveData.GetCurrentMapGroupData()->healths)
            records.emplace_back(record->id, record->currentHealth);
        return records;
    }
};

using Record = std::pair<std::string, int>;
using testing::ElementsAre;

TEST_F(HealthSave, ARemovedHealthIsSavedAtItsDeathAndRemovedSilentlyAtEveryLaterStart) {
    // Far more than the barrel has, yet the record holds 0 and not a negative number.
    Bus().OnPassImmunityThenApplyDamage(HealthOf("Barrel"), 500);
    EXPECT_THAT(Records(), ElementsAre(Record{"barrel", 0})) << "written at once";

    Restart();
    EXPECT_FALSE(Find("Barrel").IsActiveSelf());
    EXPECT_TRUE(HealthOf("Barrel").isDead);
    // Still one record: removing the barrel while loading must not write another.
    EXPECT_THAT(Records(), ElementsAre(Record{"barrel", 0}));
}

TEST_F(HealthSave, AShellKeepsItsHealthAndItsDeathAndComesBackAliveOnceResurrected) {
    HealthComponent* wall = &HealthOf("Wall");
    // Leaves 100 - 60 = 40, a value that neither a fresh start nor a death would give.
    Bus().OnPassImmunityThenApplyDamage(*wall, 60);
    Reload();
    EXPECT_EQ(HealthOf("Wall").currentHealth, 40);
    EXPECT_FALSE(HealthOf("Wall").isDead);

    Bus().OnApplyDamageUntilDie(HealthOf("Wall"));
    Reload();
    // Fetched again, because the earlier pointer was taken before the reload.
    wall = &HealthOf("Wall");
    EXPECT_TRUE(wall->isDead);
    EXPECT_FALSE(Find("Wall/Model").IsActiveSelf()) << "loaded as a shell";

    // The revival has to replace the saved death, or the wall would load as a shell once more.
    Bus().OnResurrect(*wall);
    Restart();
    EXPECT_FALSE(HealthOf("Wall").isDead);
    EXPECT_EQ(HealthOf("Wall").currentHealth, 100);
}

TEST_F(HealthSave, AHealthBackAtFullOrWithoutAnIdWritesNoRecord) {
    // Ten off and ten back leaves Post at full health, while Nameless below stays damaged, so only
    // its missing id keeps it out of the records.
    Bus().OnPassImmunityThenApplyDamage(HealthOf("Post"), 10);
    Bus().OnIncreaseHealth(HealthOf("Post"), 10);
    Bus().OnPassImmunityThenApplyDamage(HealthOf("Nameless"), 10);
    // Saved explicitly, so that an empty list is not just the result of nothing having been
    // written yet.
    Manager().SaveGameData();
    EXPECT_TRUE(Records().empty());
}

}  // namespace
}  // namespace Kelvane
