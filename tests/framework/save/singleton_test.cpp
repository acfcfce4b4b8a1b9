/*
 * Checks the life of the stored save through the game's singleton: Init reads it, Save writes it,
 * and a restart brings it back. The tests put text straight into the preference file, boot, call
 * Init and compare the held save, written out as text, with what they expect. Unreadable text must
 * be set aside and not lost, and a folder that can't be written must not stop the game.
 */
#include "framework/save/singleton.h"

#include "engine/core/clock.h"
#include "engine/device/preferences.h"
#include "framework/ecs/ecs_definition.h"
#include "framework/save/save_text.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using Zentho::Singleton;

class SaveGame : public EngineTest {
protected:
    std::filesystem::path Stored() const { return SaveFolder() / Singleton::SaveDataPath; }
    std::string FreshText() const { return Zentho::WriteSaveText({}); }
    std::string HeldText() const { return Zentho::WriteSaveText(Singleton::instance().saveData); }

    /// Writes the stored text, restarts the process and starts the game over it.
    void StartOver(const std::string& text) {
        // The process goes down before the file is replaced, so the next boot and Init start from
        // exactly this text.
        Shutdown();
        WriteFile(Stored(), text);
        Boot();
        Singleton::Init();
    }
};

TEST_F(SaveGame, TheFirstInitSetsUpTheProcessAndEveryInitReadsTheSave) {
    WriteFile(Stored(), R"({"gameSaveData":{"player":{"playTime":5}}})");
    Boot();
    // Set to another value so that the 60 from the first Init can be told apart from what was
    // there before.
    ProcessWide<Clock>().targetFrameRate = 30;
    EXPECT_FALSE(Zentho::ECSDefinition::Get().initialized);
    Singleton::Init();
    EXPECT_EQ(ProcessWide<Clock>().targetFrameRate, 60);
    EXPECT_TRUE(Zentho::ECSDefinition::Get().initialized);
    EXPECT_EQ(Singleton::instance().saveData.gameSaveData.player.playTime, 5);

    // Set again to show that a later Init leaves the frame rate alone, as that setup runs once per
    // process.
    ProcessWide<Clock>().targetFrameRate = 30;
    Singleton::instance().saveData.gameSaveData.player.playTime = 9;
    Singleton::instance().Save(false);
    // Wipes the held save, so the 9 found below can come only from the stored text.
    Singleton::instance().saveData = {};
    Singleton::Init();
    EXPECT_EQ(ProcessWide<Clock>().targetFrameRate, 30);
    EXPECT_EQ(Singleton::instance().saveData.gameSaveData.player.playTime, 9);
}

TEST_F(SaveGame, ASaveSurvivesARestartThroughTheStoredText) {
    Boot();
    Singleton::Init();
    EXPECT_EQ(HeldText(), FreshText());
    Zentho::GameData::SaveData& save = Singleton::instance().saveData.gameSaveData;
    save.SetCurrentMapGroupID("quarry");
    save.GetCurrentMapGroupData()->healths.push_back(std::make_shared<Zentho::GameData::HealthData>("rock", 4));
    Singleton::instance().Save(false);
    const std::string saved = HeldText();

    Boot();
    Singleton::Init();
    EXPECT_EQ(HeldText(), saved);
    // The file holds the save text itself, with nothing wrapped around it.
    EXPECT_EQ(ReadFile(Stored()), saved);
}

TEST_F(SaveGame, APreferenceTextCountsOnlyWhenItIsNotEmpty) {
    WriteFile(SaveFolder() / "empty", "");
    WriteFile(SaveFolder() / "full", "text");
    Boot();
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"absent", false, ""}, {"empty", false, ""}, {"full", true, "text"}};
    for (const auto& [key, isFound, expected] : cases) {
        // A stale value shows that the output is overwritten with an empty text even when the key
        // isn't found.
        std::string value = "stale";
        EXPECT_EQ(Singleton::TryGetPreferenceString(key, value), isFound) << key;
        EXPECT_EQ(value, expected) << key;
    }
}

TEST_F(SaveGame, AnEmptyStoredTextStartsAFreshSaveWithoutComplaint) {
    StartOver("");
    EXPECT_EQ(HeldText(), FreshText());
}

TEST_F(SaveGame, AnUnreadableSaveIsKeptAsideBesideEarlierCopiesAndTheGameStartsAfresh) {
    // Covers cut-off text, wrong types, numbers out of range, deep nesting and broken UTF-8.
    // 4294967296 is 2 to the power of 32, which would turn into 0 if it were cut to 32 bits. In
    // the last case \xC3 announces a second byte that \x28 can't be.
    const std::string cases[] = {
        R"({"gameSaveData":{"player":{"playTime":)",
        R"({"gameSaveData":{"player":{"playTime":"long"}}})",
        R"({"gameSaveData":{"res":{"id":"wood"}}})",
        R"({"gameSaveData":{"player":{"diedCount":4294967296}}})",
        R"({"gameSaveData":{"mapGroups":[{"buildingBuilders":[{"ratio":-1e300}]}]}})",
        R"({"gameSaveData":{"player":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}",
        R"({"gameSaveData":)" + std::string(100'000, '['),
        "{\"gameSaveData\":{\"currentMapGroupID\":\"\xC3\x28\"}}",
    };
    // Copies are numbered from 1, so case 0 ends up in "GameSave.unreadable-1".
    const auto copy = [this](size_t index) { return SaveFolder() / fmt::format("GameSave.unreadable-{}", index + 1); };
    for (size_t index = 0; index < std::size(cases); ++index) {
        StartOver(cases[index]);
        EXPECT_EQ(HeldText(), FreshText()) << cases[index].substr(0, 60);
        // The stored text is moved away, so the next Init won't meet the same fault again.
        EXPECT_FALSE(std::filesystem::exists(Stored()));
        EXPECT_THAT(TakeComplaints(), testing::ElementsAre(HasSubstr("kept at " + copy(index).string())));
        // Rereads the earlier copies on each pass, since a new one must take the next free number
        // and overwrite none.
        for (size_t earlier = 0; earlier <= index; ++earlier) EXPECT_EQ(ReadFile(copy(earlier)), cases[earlier]);
    }
}

TEST_F(SaveGame, AFolderThatCannotBeWrittenLogsAnErrorAndTheGamePlaysOn) {
    // A plain file takes the folder's path, so nothing can be created beneath it.
    WriteFile(SaveFolder(), "a file where the save folder should be");
    Boot();
    Singleton::Init();
    Singleton::instance().Save(false);
    // Writing goes on apart from the Save call, so the complaint is certain to be there only after
    // this wait.
    Preferences::Get().WaitUntilWritten();
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(HasSubstr("Not saved: cannot write " + Stored().string())));

    Step(3);
    // With nothing stored, a further Init has to yield a fresh save instead of failing.
    Singleton::Init();
    EXPECT_EQ(HeldText(), FreshText());
}

}  // namespace
}  // namespace Testing
