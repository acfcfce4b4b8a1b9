// Replacing a file must leave the old text or the new one, whole, whichever step fails and whenever the process dies.
#include "engine/device/atomic_file.h"

#include <csignal>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/paths.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

/// Fails the Nth call that the replacement makes, counting from 1, as a full or broken disk would.
class FailingCalls : public FileCalls {
public:
    // Only Write looks at the way; a failing Open, Sync or Rename returns an error whichever is
    // chosen.
    enum class Way { Error, ShortThenFull, NothingWritten };

    explicit FailingCalls(int failing, Way failureWay = Way::Error) : failAt(failing), way(failureWay) {}

    int Open(const char* path, int flags) const override {
        return Fails() ? Fail(EACCES) : FileCalls::Open(path, flags);
    }
    ssize_t Write(int file, std::string_view bytes) const override {
        // Fails() counts the call, so each override asks it exactly once.
        if (!Fails()) return FileCalls::Write(file, bytes);
        switch (way) {
            case Way::ShortThenFull:
                // Half goes down; the next write finds the disk full.
                if (std::exchange(isShortDone, true)) break;
                // Of 9004 bytes offered, 4502 go down and no error is given, so the caller must
                // notice the short count.
                return FileCalls::Write(file, bytes.substr(0, bytes.size() / 2));
            case Way::NothingWritten: return 0;
            case Way::Error: break;
        }
        return Fail(ENOSPC);
    }
    int Sync(int file) const override { return Fails() ? Fail(EIO) : FileCalls::Sync(file); }
    int Rename(const char* from, const char* to) const override {
        return Fails() ? Fail(EXDEV) : FileCalls::Rename(from, to);
    }

    // Counts opens, writes, syncs and renames together; mutable because the overrides are const.
    mutable int calls = 0;

private:
    // From the chosen call on, the later ones count as failing too: with 3, the first two go
    // through and nothing after them does.
    bool Fails() const { return ++calls >= failAt; }
    static int Fail(int error) {
        errno = error;
        return -1;
    }

    int failAt;
    Way way;
    mutable bool isShortDone = false;
};

TEST(AtomicFile, AFailureAtAnyStepLeavesTheOldTextOrTheNewOneWholeAndIsReported) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "GameSave";
    const std::string before = "old " + std::string(5000, 'o'), after = "new " + std::string(9000, 'n');

    // A limit far out of reach lets the replacement succeed while its calls are counted; the loop
    // below then fails at each in turn.
    const FailingCalls counting(1'000'000);
    WriteFile(file, before);
    ASSERT_FALSE(ReplaceFile(file, after, counting));
    const int steps = counting.calls;
    ASSERT_GE(steps, 5) << "open, write, sync, rename, folder open and sync";

    for (const auto way : {FailingCalls::Way::Error, FailingCalls::Way::ShortThenFull}) {
        for (int step = 1; step <= steps; ++step) {
            WriteFile(file, before);
            // A new FailingCalls each time, since the count and the half-write flag carry over. A
            // failure after the rename leaves the new text in place and must still be reported.
            const std::optional<std::string> failure = ReplaceFile(file, after, FailingCalls(step, way));
            const std::string left = ReadFile(file);
            EXPECT_TRUE(left == before || left == after) << "step " << step << " left " << left.size() << " bytes";
            EXPECT_TRUE(failure.has_value()) << "step " << step;
            EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "step " << step;
        }
    }
}

TEST(AtomicFile, ADiskThatTakesNothingIsAFailureNotAHang) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "GameSave";
    WriteFile(file, "old");
    // Call 1 is the open and call 2 the first write. A write that returns 0 sets no error, so a
    // loop that just tried again would never end.
    const auto failure = ReplaceFile(file, "new text", FailingCalls(2, FailingCalls::Way::NothingWritten));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(AtomicFile, AProcessKilledWhileReplacingLeavesOneWholeText) {
    TemporaryFolder folder;
    const fs::path file = folder.path / "GameSave";
    std::vector<std::string> texts;
    // One letter fills each text, so a cut or mixed file equals none of the three.
    for (char fill : {'a', 'b', 'c'}) texts.push_back(std::string(200'000, fill));
    WriteFile(file, texts[0]);

    std::srand(7);
    // The loop variable hides the kill function, hence '::kill' below.
    for (int kill = 0; kill < 12; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it runs none of the test code after it.
            for (int i = 1;; ++i) ReplaceFile(file, texts[i % texts.size()]);
        }
        usleep(2000 + std::rand() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped, it can no longer change the file during the read.
        waitpid(child, &status, 0);
        const std::string left = ReadFile(file);
        EXPECT_NE(std::find(texts.begin(), texts.end(), left), texts.end())
            << "after kill " << kill << ": " << left.size() << " bytes";
    }
}

}  // namespace
}  // namespace Testing
