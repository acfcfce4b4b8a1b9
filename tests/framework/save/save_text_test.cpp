/*
 * Checks the text form of a save: its exact key order, lossless round trips, tolerance for absent
 * and unknown keys, and refusal of anything with the wrong shape. Most round trips compare text
 * with text, by writing a save, reading it and writing it again, which covers every written field
 * without comparing records one by one. Faulty input must end in a SaveTextError that names the
 * place.
 */
#include "framework/save/save_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/save/singleton.h"

namespace Zentho {
namespace {

using Save = GameData::SaveData;
using testing::HasSubstr;

/// A save in which every field of every record differs from its default.
SaveData FilledSave() {
    Save save;
    save.player = {3600, 7};
    save.tutorial.hasSwipedToMove = true;
    save.res = {std::make_shared<GameData::ResData>("wood", 12)};
    save.upgrades = {std::make_shared<GameData::UpgradeData>("rope", 2)};
    save.playerEXP.Set(4, 130);
    save.playerSkin.Set("gunner", {"starter", "gunner"});
    save.quests = {std::make_shared<GameData::QuestData>("first_tree", 1, true)};
    save.questsEndgame.Set("endless_wood", 9, true);
    save.SetCurrentMapGroupID("landing");

    // The group id must be set before this call, because the getter finds or makes the record for
    // the current id.
    GameData::MapGroupData& group = *save.GetCurrentMapGroupData();
    group.resTransactors.push_back(std::make_shared<GameData::ResTransactorData>(
        "bridge", Records<GameData::ResCountData>{std::make_shared<GameData::ResCountData>("plank", 5)}));
    group.buildingBuilders.push_back(std::make_shared<GameData::BuildingBuilderData>("sawmill", 0.1f));
    // A negative value, which must survive the round trip without being clamped.
    group.healths.push_back(std::make_shared<GameData::HealthData>("oak_3", -2));
    group.resConverters.push_back(std::make_shared<GameData::ResConverterData>("forge", 3, 4, 0.25f, 1.5f));
    group.branchActivators.push_back(
        std::make_shared<GameData::BranchActivatorData>("winter", std::vector<std::string>{"snow"}));
    group.resDrops.push_back(std::make_shared<GameData::ResDropData>("coin_7", true));
    auto& spawner = *group.dungeonEntranceSpawners.emplace_back(
        std::make_shared<GameData::DungeonEntranceSpawnerData>("entrance", "crypt", 2));
    // Set is what supplies the last dungeon, "cave". The constructor takes only the id, the
    // current dungeon and the index.
    spawner.Set("crypt", 2, "cave");
    spawner.SetDeleteUponLoad();
    return {save};
}

TEST(SaveText, AFreshSaveIsCompactAndHasEveryKeyInOrder) {
    // Compares the entire text, so a renamed, moved or added key fails here.
    EXPECT_EQ(WriteSaveText({}),
              R"({"gameSaveData":{"player":{"playTime":0,"diedCount":0},"tutorial":{"hasSwipedToMove":false},)"
              R"("res":[],"upgrades":[],"playerEXP":{"level":0,"exp":0},)"
              R"("playerSkin":{"currentSkinID":"","unlockedSkinIDs":[]},"quests":[],)"
              R"("questsEndgame":{"id":"","currentCount":0,"isRewardApplied":false},)"
              R"("currentMapGroupID":"","mapGroups":[]}})");
}

TEST(SaveText, AMapGroupIsWrittenWithEveryListInOrder) {
    Save save;
    save.SetCurrentMapGroupID("landing");
    save.GetCurrentMapGroupData()->dungeonEntranceSpawners.push_back(
        std::make_shared<GameData::DungeonEntranceSpawnerData>("entrance", "crypt", 1));
    EXPECT_THAT(WriteSaveText({save}),
                HasSubstr(R"("mapGroups":[{"id":"landing","resTransactors":[],"buildingBuilders":[],"healths":[],)"
                          R"("resConverters":[],"branchActivators":[],"resDrops":[],"dungeonEntranceSpawners":[)"
                          R"({"id":"entrance","currentDungeonID":"crypt","currentPosIndex":1,)"
                          R"("isDeleteUponLoad":false,"lastDungeonID":""}]}])"));
}

TEST(SaveText, EveryRecordReadsBackUnchanged) {
    const std::string text = WriteSaveText(FilledSave());
    const SaveData read = ReadSaveText(text);

    // Equal text alone would not notice a field that is missing from both the writer and the
    // reader, so some values are also checked directly below.
    EXPECT_EQ(WriteSaveText(read), text);
    const GameData::MapGroupData& group = *read.gameSaveData.mapGroups.at(0);
    EXPECT_EQ(group.buildingBuilders.at(0)->ratio, 0.1f);
    EXPECT_EQ(group.resConverters.at(0)->convertCooldown, 1.5f);
    EXPECT_EQ(group.dungeonEntranceSpawners.at(0)->lastDungeonID, "cave");
    // The float must be written in its short form. Widened to a double first, 0.1f would come out
    // as 0.10000000149011612.
    EXPECT_THAT(text, HasSubstr(R"("ratio":0.1})"));
}

TEST(SaveText, AbsentKeysLeaveDefaultsAndUnknownKeysAreIgnored) {
    // 100,000 nested lists under an unknown key. Skipping them must not use call stack for each
    // level, or input like this could exhaust it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const SaveData read = ReadSaveText(R"({"gameSaveData":{"player":{"diedCount":2,"hat":"red"},)"
                                       R"("quests":[{"id":"q"}],"mapGroups":[{"id":"ridge"}]},"later":)" +
                                       deep + "}");
    const Save& save = read.gameSaveData;

    EXPECT_EQ(save.player.diedCount, 2);
    // The quest has just an id, so its other fields keep their defaults, as does the whole endgame
    // quest that the text leaves out.
    EXPECT_EQ(save.quests.at(0)->currentCount, 0);
    EXPECT_EQ(save.questsEndgame.id, "");
    EXPECT_EQ(save.questsEndgame.currentCount, 0);
    EXPECT_FALSE(save.questsEndgame.isRewardApplied);
    EXPECT_TRUE(save.mapGroups.at(0)->healths.empty());
    // Even the outermost record may be absent: "{}" reads as a fresh save.
    EXPECT_EQ(WriteSaveText(ReadSaveText("{}")), WriteSaveText({}));
}

TEST(SaveText, ExtremeValuesReadBackUnchanged) {
    Save save;
    // Both ends of the int range.
    save.player = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Holds a two-byte UTF-8 letter and quotation marks, which the writer has to escape.
    save.SetCurrentMapGroupID("l\xC3\xA4nde \"quoted\"");
    // The largest float, its negative, the smallest positive one, and two values that need an
    // exponent or many digits.
    for (const float ratio : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::denorm_min(), 1e-7f, 123456.789f}) {
        save.GetCurrentMapGroupData()->buildingBuilders.push_back(
            std::make_shared<GameData::BuildingBuilderData>("b", ratio));
    }
    const std::string text = WriteSaveText({save});
    EXPECT_EQ(WriteSaveText(ReadSaveText(text)), text);
}

TEST(SaveText, ANumberThatJsonCannotHoldIsWrittenAsZeroSoTheSaveStaysReadable) {
    Save save;
    save.SetCurrentMapGroupID("landing");
    // JSON has no token for NaN. The writer puts 0 in its place, since one such number would
    // otherwise make the whole save unreadable.
    save.GetCurrentMapGroupData()->buildingBuilders.push_back(
        std::make_shared<GameData::BuildingBuilderData>("b", std::numeric_limits<float>::quiet_NaN()));
    const SaveData read = ReadSaveText(WriteSaveText({save}));
    EXPECT_EQ(read.gameSaveData.mapGroups.at(0)->buildingBuilders.at(0)->ratio, 0);
}

TEST(SaveText, TextOfAnotherShapeIsRefusedWithThePlaceOfTheFault) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each text is paired with a part of the message it must cause. 2147483648 is one above the
    // largest int. 1e39 fits a double but not a float, so the field check names its path, while
    // 1e999 overflows even a double and fails in the parser. The \xFF stands in a literal of its
    // own because raw strings don't process escapes. The balanced nesting parses, and is then
    // refused at quests[0], which is a list where a record is expected.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"gameSaveData":{"player":{"playTime":1)", "parse error"},
        {"", "parse error"},
        {"[]", "the save is not a record"},
        {R"({"gameSaveData":null})", "'gameSaveData' is not a record"},
        {R"({"gameSaveData":{"player":{"playTime":"1"}}})", "'gameSaveData.player.playTime' is not a whole number"},
        {R"({"gameSaveData":{"player":{"playTime":1.5}}})", "'gameSaveData.player.playTime' is not a whole"},
        {R"({"gameSaveData":{"player":{"playTime":2147483648}}})", "from -2147483648 to 2147483647"},
        {R"({"gameSaveData":{"player":{"diedCount":-2147483649}}})", "'gameSaveData.player.diedCount'"},
        {R"({"gameSaveData":{"player":{"diedCount":99999999999999999999}}})", "'gameSaveData.player.diedCount'"},
        {R"({"gameSaveData":{"res":{}}})", "'gameSaveData.res' is not a list"},
        {R"({"gameSaveData":{"res":[{"id":"a"},{"id":1}]}})", "'gameSaveData.res[1].id' is not a text"},
        {R"({"gameSaveData":{"tutorial":{"hasSwipedToMove":1}}})", "is not true or false"},
        {R"({"gameSaveData":{"mapGroups":[{"buildingBuilders":[{"ratio":1e39}]}]}})",
         "'gameSaveData.mapGroups[0].buildingBuilders[0].ratio' is not a number in float range"},
        {R"({"gameSaveData":{"mapGroups":[{"buildingBuilders":[{"ratio":1e999}]}]}})", "number overflow"},
        {R"({"gameSaveData":{"mapGroups":[{"buildingBuilders":[{"ratio":NaN}]}]}})", "parse error"},
        {R"({"gameSaveData":{"currentMapGroupID":"a)"
         "\xFF"
         R"("}})",
         "parse error"},
        {"\xFF", "parse error"},
        {R"({"gameSaveData":{"quests":)" + deep + "}}", "'gameSaveData.quests[0]' is not a record"},
        {R"({"gameSaveData":)" + std::string(100'000, '['), "parse error"},
    };
    for (const auto& [text, fault] : cases) {
        // The label is cut to 80 characters because some cases are over 100,000 long.
        EXPECT_THAT([&] { ReadSaveText(text); }, testing::ThrowsMessage<SaveTextError>(HasSubstr(fault)))
            << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace Zentho
