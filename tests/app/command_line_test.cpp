// Runs the game program as a player or a script would, and reads what it leaves behind.
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/paths.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// The status is the program's exit code. It stays at -1 when there was no normal exit to read one
// from, so a crash can't pass for success.
struct Outcome {
    int status = -1;
    std::string output;  ///< Standard output and error together.
};

// Counts overlapping matches too, because the search goes on one character after the start of the
// last hit: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// gtest builds a new fixture for each test, so runs within one test share a save folder while
// separate tests do not.
class CommandLine : public testing::Test {
protected:
    // Runs the program through the shell and waits for it to end. The arguments are pasted in as
    // written and split by the shell, so a path among them must hold no spaces. Standard error is
    // joined to standard output, which lets a test look for a message without knowing which stream
    // carried it.
    Outcome Run(const std::string& arguments) const {
        const std::string command = GameProgram().string() + " " + arguments + " 2>&1";
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        // Reads until the pipe is at its end, before pclose waits for the program; a program
        // blocked on a full pipe would otherwise never finish. Appending by length keeps zero
        // bytes in the output.
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, read);
        const int status = pclose(pipe);
        // pclose gives a wait status, not an exit code: an exit code of 1 has to be unpacked from
        // it by WEXITSTATUS. An end by signal has no such code and becomes -1.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    // Keeps the save inside the temporary folder, so a run neither reads nor changes a player's
    // own save. A second run in the same test finds what the first one left there.
    std::string Headless(int frames) const {
        return fmt::format("--headless --frames {} --save-dir {}", frames, SaveFolder().string());
    }
    // Only builds the path and creates nothing on disk.
    std::filesystem::path SaveFolder() const { return folder.path / "save"; }

    TemporaryFolder folder;
};

// The 700 frames and the playTime of 11 belong together: at 60 frames a second, 700 / 60 is 11.67,
// which leaves 11 whole seconds. Change the number of frames and the expected text has to change
// with it.
TEST_F(CommandLine, AHeadlessRunInAnEmptyFolderLeavesACompactSaveWithEveryKeyInOrder) {
    const Outcome outcome = Run(Headless(700));
    // Stops here on a failed run and shows its output, since comparing a save that may not exist
    // would only hide the cause.
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // Compares the whole file as text, so an added key, another order or a single space between
    // items fails. A new quest or building in the starting content has to be added here at its
    // place.
    EXPECT_EQ(
        ReadFile(SaveFolder() / "GameSave"),
        R"({"gameSaveData":{"player":{"playTime":11,"diedCount":0},"tutorial":{"hasSwipedToMove":false},)"
        R"("res":[],"upgrades":[{"id":"rope","level":0},{"id":"melee","level":0}],)"
        R"("playerEXP":{"level":0,"exp":0},"playerSkin":{"currentSkinID":"","unlockedSkinIDs":[]},)"
        R"("quests":[{"id":"chop_trees","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"gather_wood","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_hut","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"break_rocks","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_sawmill","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"make_planks","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"train_rope","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_bridge","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"break_quarry_rocks","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"train_melee","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"mine_iron","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_forge","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"forge_ammunition","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"break_camp","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"find_maps","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"beat_golem","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"boat_planks","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_boat","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"shore_firs","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"shore_stone","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"beat_giant","currentCount":0,"isRewardApplied":false},)"
        R"({"id":"build_beacon","currentCount":0,"isRewardApplied":false}],)"
        R"("questsEndgame":{"id":"","currentCount":0,"isRewardApplied":false},)"
        R"("currentMapGroupID":"green_island","mapGroups":[{"id":"green_island",)"
        R"("resTransactors":[{"id":"landing_hut","resCountDatas":[{"id":"wood","paidCount":0}]},)"
        R"({"id":"landing_sawmill","resCountDatas":[{"id":"wood","paidCount":0},{"id":"stone","paidCount":0}]},)"
        R"({"id":"landing_rope_post","resCountDatas":[{"id":"stone","paidCount":0}]},)"
        R"({"id":"quarry_bridge","resCountDatas":[{"id":"wood","paidCount":0},{"id":"stone","paidCount":0}]},)"
        R"({"id":"landing_offering_stone","resCountDatas":[{"id":"stone","paidCount":0},{"id":"wood","paidCount":0}]}],)"
        R"("buildingBuilders":[{"id":"landing_hut","ratio":0.45},{"id":"landing_sawmill","ratio":0.9},)"
        R"({"id":"landing_rope_post","ratio":0.9},{"id":"quarry_bridge","ratio":0.9}],"healths":[],)"
        R"("resConverters":[{"id":"landing_sawmill","currentUnconvertedCount":0,"currentConvertedCount":0,)"
        R"("decreaseCooldown":0.6,"convertCooldown":3.0}],"branchActivators":[],"resDrops":[],)"
        R"("dungeonEntranceSpawners":[]}]}})");
}

TEST_F(CommandLine, ASaveThatCannotBeReadIsSetAsideWithOneWarningAndTheGameStartsFresh) {
    // Four kinds of damage: JSON cut off in the middle, well-formed JSON whose "res" is a string
    // instead of a list, brackets nested 100000 deep, which can exhaust the stack of a parser that
    // recurses, and bytes that are not UTF-8.
    const std::string damaged[] = {R"({"gameSaveData":{"player":{"playTime":)", R"({"gameSaveData":{"res":"lots"}})",
                                   std::string(100000, '[') + std::string(100000, ']'), "\xff\xfe not text"};
    for (const std::string& text : damaged) {
        // Replaces the good save that the previous round wrote, while the copies set aside in
        // earlier rounds stay in the folder to be counted at the end.
        WriteFile(SaveFolder() / "GameSave", text);
        const Outcome outcome = Run(Headless(2));
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        // The message is cut to 200 characters, so a failure can't flood the report if the output
        // repeats the damaged text.
        EXPECT_EQ(Count(outcome.output, "Warning:"), 1) << outcome.output.substr(0, 200);
        EXPECT_THAT(ReadFile(SaveFolder() / "GameSave"), HasSubstr(R"("currentMapGroupID":"green_island")"));
    }
    // Each entry other than GameSave adds one. Four damaged saves must leave four entries; two
    // copies under the same name would leave fewer.
    size_t setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
        setAside += entry.path() != SaveFolder() / "GameSave";
    EXPECT_EQ(setAside, std::size(damaged)) << "no copy overwrites an earlier one";
}

TEST_F(CommandLine, ASaveFolderThatCannotBeWrittenIsReportedAndTheGamePlaysOn) {
    // A plain file stands where a parent folder is needed, so "occupied/save" can't be created
    // whatever rights the user running the tests has.
    WriteFile(folder.path / "occupied", "a file, not a folder");
    const Outcome outcome =
        Run(fmt::format("--headless --frames 700 --save-dir {}", (folder.path / "occupied/save").string()));
    // A save that fails is reported but doesn't end the run or change its exit code.
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Error:"));
}

TEST_F(CommandLine, CheckingTheShippedContentFindsNoFault) {
    // No content folder is named, so the program checks the one it uses by default. On a failure
    // the faults it printed become the test's message.
    const Outcome outcome = Run("--check-content");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

TEST_F(CommandLine, FaultyContentOrABadOptionGivesOneClearMessageAndANonZeroExit) {
    // The smallest content for this case: a settings file that names the start scene, and that
    // scene with one misspelt behaviour. The message must give the file, the line and the nearest
    // known name.
    WriteFile(folder.path / "content/settings.yaml", "startScene: base\n");
    WriteFile(folder.path / "content/scenes/base.yaml", "[{name: A, behaviours: [GameManagr]}]\n");
    const Outcome faulty = Run("--check-content --content " + (folder.path / "content").string());
    EXPECT_EQ(faulty.status, 1);
    EXPECT_THAT(faulty.output, HasSubstr("base.yaml:1:"));
    EXPECT_THAT(faulty.output, HasSubstr("unknown behaviour 'GameManagr'; did you mean 'GameManager'?"));

    // The word "none" is not a number; the message must name the option at fault.
    const Outcome badOption = Run("--frames none");
    EXPECT_NE(badOption.status, 0);
    EXPECT_THAT(badOption.output, HasSubstr("--frames"));

    // 4294967836 is 540 once cut to 32 bits.
    for (const char* size : {"4294967836x960", "540x", "540x960x2", "0x960"}) {
        // The other options are valid, so only the size can make the run fail. Besides the number
        // too large for 32 bits, the sizes lack a height, have a third part, or have a width of
        // zero.
        const Outcome badSize = Run(fmt::format("--size {} {}", size, Headless(1)));
        EXPECT_NE(badSize.status, 0) << size;
        EXPECT_THAT(badSize.output, HasSubstr("--size")) << size;
    }
}

}  // namespace
}  // namespace Testing
