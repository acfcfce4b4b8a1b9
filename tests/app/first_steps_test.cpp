// Plays the first steps from outside, as a person would: the real program in a window on a virtual display, a mouse
// moved by xdotool, and the save file as the only evidence of what happened.
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/paths.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The game runs paced, as a player sees it; after the drag it is asked to quit, which saves as closing does.
std::string FirstStepsScript(const std::filesystem::path& saveFolder) {
    return fmt::format(R"(
{0} --size 270x480 --save-dir {1} >/dev/null 2>&1 &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Kelvane$' | head -n 1)
sleep 3
# A short drag toward the blossom tree just left of where the hero stands, then the finger held still there while the
# rope fells it, then a few small laps round the stump to pick up the logs, and the finger held until the game has
# saved wood (it saves every ten seconds of play), or for a minute at most.
drag() {{ xdotool mousemove --window "$window" $((135 + $1)) $((300 + $2)); sleep $3; }}
xdotool mousemove --window "$window" 135 300 mousedown 1
drag -40 -10 0.5
drag 0 0 8
for lap in 1 2 3; do drag 0 40 0.35; drag 40 0 0.35; drag 0 -40 0.35; drag -40 0 0.35; done
drag 0 0 0.2
for second in $(seq 1 60); do
    sleep 1
    grep -q '"res":\[{{"id":"wood"' {1}/GameSave 2>/dev/null && break
done
xdotool mouseup 1
sleep 1
kill -TERM "$game"
wait "$game"
)",
                       GameProgram().string(), saveFolder.string());
}

TEST(FirstSteps, DraggingTheMouseInTheRealWindowFellsATreeAndTheSaveHoldsItsWood) {
    if (std::system("command -v xvfb-run >/dev/null && command -v xdotool >/dev/null") != 0) {
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    }
    TemporaryFolder folder;
    WriteFile(folder.path / "first_steps.sh", FirstStepsScript(folder.path / "save"));
    // The software GL driver keeps allocations to the end of the process, which the leak checker would report.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 640x1024x24' "
        "env SDL_VIDEODRIVER=x11 sh " +
        (folder.path / "first_steps.sh").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string save = ReadFile(folder.path / "save/GameSave");
    EXPECT_THAT(save, HasSubstr(R"("res":[{"id":"wood","count":)")) << "a tree fell and its wood was collected";
}

}  // namespace
}  // namespace Testing
