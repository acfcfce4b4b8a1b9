// Runs the game in a window, on the offscreen video driver and under a virtual X display, and reads its screenshot.
#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/paths.h"

namespace Testing {
namespace {

using testing::HasSubstr;

struct Finished {
    int status = -1;
    std::string output;
};

// Runs a shell command to its end and collects both output streams. The pipe is emptied before
// pclose waits, and an end by signal leaves the status at -1.
Finished Start(const std::string& command) {
    Finished run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Windowed : public testing::Test {
protected:
    // The text begins with a variable assignment, so it must stand first in the shell command or
    // after env. Behind xvfb-run alone, the assignment would be taken for the program's name.
    std::string Game(const std::string& arguments) const {
        // The software GL driver keeps allocations to the end of the process, which the leak checker would report.
        return "ASAN_OPTIONS=detect_leaks=0 " + GameProgram().string() + " --save-dir " +
               (folder.path / "save").string() + " " + arguments;
    }
    std::filesystem::path Shot() const { return folder.path / "shot.png"; }
    // Checks only the eight-byte PNG signature, not what the picture shows. The ASSERT returns
    // from this helper alone; the calling test goes on.
    void ExpectPng() const {
        ASSERT_TRUE(std::filesystem::exists(Shot()));
        EXPECT_EQ(ReadFile(Shot()).substr(0, 8), "\x89PNG\r\n\x1a\n");
    }

    TemporaryFolder folder;
};

TEST_F(Windowed, ARunOfFramesWritesItsLastFrameAsPngOnTheOffscreenDriver) {
    const Finished run = Start("env SDL_VIDEODRIVER=offscreen " + Game("--frames 120 --screenshot " + Shot().string()));
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectPng();
}

TEST_F(Windowed, ARunOfFramesWritesItsLastFrameAsPngUnderAVirtualDisplay) {
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The option -a lets xvfb-run choose a free display number, so runs at the same time don't
    // collide. The env after it carries both the SDL driver and the assignment that Game begins
    // with.
    const Finished run = Start("xvfb-run -a -s '-screen 0 640x1024x24' env SDL_VIDEODRIVER=x11 " +
                               Game("--size 270x480 --frames 120 --screenshot " + Shot().string()));
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectPng();
}

TEST_F(Windowed, WithoutADisplayOneMessageNamesHeadlessAndTheExitIsOne) {
    // Forcing the x11 driver while removing the display variables makes opening a window fail even
    // on a desktop machine.
    const Finished run = Start("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + Game("--frames 2"));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("--headless"));
    // Exactly one line break over both streams means one message and nothing else, such as a
    // second report of the same failure.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

}  // namespace
}  // namespace Testing
