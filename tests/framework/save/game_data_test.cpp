/*
 * Checks the save data in memory and as a designer's asset. The first tests work on a bare save:
 * the current group id selects a record, which is made when first asked for and can be deleted
 * while someone still holds it. The asset tests load the same structure from YAML through the
 * content system.
 */
#include "framework/save/game_data.h"

#include "engine/content/type_registry.h"
#include "support/engine_test.h"

namespace Zentho {
namespace {

using Save = GameData::SaveData;

TEST(MapGroupRecords, AskingTwiceForANewGroupMakesOneRecord) {
    Save save;
    save.SetCurrentMapGroupID("landing");
    // The getter creates the missing record, so reading the current group can make the list grow.
    const auto first = save.GetCurrentMapGroupData();
    EXPECT_EQ(save.GetCurrentMapGroupData(), first);
    save.SetCurrentMapGroupID("quarry");
    EXPECT_NE(save.GetCurrentMapGroupData(), first);
    EXPECT_EQ(save.mapGroups.size(), 2u);
    EXPECT_EQ(save.mapGroups.at(1)->id, "quarry");
}

TEST(MapGroupRecords, DeletingAGroupWithoutARecordChangesNothing) {
    Save save;
    save.mapGroups = {std::make_shared<GameData::MapGroupData>("landing"),
                      std::make_shared<GameData::MapGroupData>("quarry")};
    // Copies the shared pointers, so the comparison below is by identity: a record replaced by an
    // equal one would fail it.
    const auto before = save.mapGroups;
    save.DeleteMapGroup("ridge");
    save.DeleteMapGroup("");
    EXPECT_EQ(save.mapGroups, before);
}

TEST(MapGroupRecords, ARecordKeptPastItsDeletionIsWrittenUnseenAndNeverComesBack) {
    Save save;
    save.SetCurrentMapGroupID("crypt");
    const std::shared_ptr<GameData::MapGroupData> kept = save.GetCurrentMapGroupData();
    save.DeleteMapGroup("crypt");
    // The deleted record stays alive through this pointer, but the save no longer refers to it, so
    // the boss entry is lost to the save.
    kept->healths.push_back(std::make_shared<GameData::HealthData>("boss", 0));

    EXPECT_TRUE(save.mapGroups.empty());
    // Asking again makes a new, empty record instead of reviving the held one.
    EXPECT_TRUE(save.GetCurrentMapGroupData()->healths.empty());
    EXPECT_NE(save.GetCurrentMapGroupData(), kept);
}

TEST(MapGroupRecords, ResettingAnEntranceSpawnerKeepsTheLastDungeon) {
    GameData::DungeonEntranceSpawnerData spawner("entrance", "crypt", 2);
    spawner.Set("crypt", 2, "cave");
    spawner.SetDeleteUponLoad();
    // Clears the current dungeon, the position index and the delete flag, but must leave "cave" as
    // the last dungeon.
    spawner.Reset();
    EXPECT_EQ(spawner.currentDungeonID, "");
    EXPECT_EQ(spawner.currentPosIndex, 0);
    EXPECT_FALSE(spawner.isDeleteUponLoad);
    EXPECT_EQ(spawner.lastDungeonID, "cave");
}

class GameDataAsset : public Testing::EngineTest {
    // Registers just the save types, which is enough to load this asset.
    void RegisterTypes(Engine::TypeRegistry& types) override { RegisterSaveTypes(types); }
};

TEST_F(GameDataAsset, DesignersFillTheSpareSaveByTheKeysOfTheStoredText) {
    Write("data/game_data.yaml", R"(
type: GameData
debugSaveData:
  player: {playTime: 30}
  currentMapGroupID: quarry
  mapGroups: [{id: quarry, resConverters: [{id: forge, convertCooldown: 0.5}]}])");
    Boot();
    const GameData& gameData = Engine::Content::Get().Load<GameData>("game_data");
    EXPECT_EQ(gameData.debugSaveData.player.playTime, 30);
    EXPECT_EQ(gameData.debugSaveData.mapGroups.at(0)->resConverters.at(0)->convertCooldown, 0.5f);
    // The text fills the debug save alone, and the real save keeps its defaults.
    EXPECT_TRUE(gameData.saveData.mapGroups.empty());
    EXPECT_FALSE(gameData.isAutoSaveOnDestroy);
}

TEST_F(GameDataAsset, TheRunTimeFlagIsNoDesignerField) {
    Write("data/game_data.yaml", "{type: GameData, isAutoSaveOnDestroy: true, debugSaveData: {player: {hat: 1}}}");
    Boot();
    // One error must name both unknown keys, so loading can't stop at the first fault.
    EXPECT_THAT([] { Engine::Content::Get().Load<GameData>("game_data"); },
                testing::ThrowsMessage<Engine::ContentError>(testing::AllOf(
                    testing::HasSubstr("unknown key 'isAutoSaveOnDestroy'"), testing::HasSubstr("unknown key 'hat'"))));
}

}  // namespace
}  // namespace Zentho
