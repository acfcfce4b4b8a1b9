// The figures of the headless playthrough of the shipped game: the slowest frame and the peak memory. The tests'
// player plays it; the test process writes the figures down as it goes (see tests/support/frame_figures.h).
#include <cstdlib>
#include <fstream>
#include <map>

#include <fmt/core.h>

#include "bench/bench.h"

namespace Bench {
namespace {

/// The whole game, from an empty save to its end.
constexpr const char* PLAYTHROUGH = "Playthrough.playthrough";

/// The figures that the run wrote, by name.
std::map<std::string, double> Play(const Setup& setup, std::string& remark) {
    std::filesystem::create_directories(setup.scratch);
    const std::filesystem::path figures = setup.scratch / "playthrough-figures";
    // Kept after the benchmarks, for a play that fails.
    const std::filesystem::path log = std::filesystem::temp_directory_path() / "kelvane-playthrough.log";
    const std::string command = fmt::format("KELVANE_FRAME_FIGURES='{}' '{}' --gtest_filter='{}' >'{}' 2>&1",
                                            figures.string(), KELVANE_GAME_TESTS, PLAYTHROUGH, log.string());
    // The figures of a play that failed are still those of the frames that it played.
    remark = std::system(command.c_str()) == 0 ? PLAYTHROUGH : fmt::format("{} failed: {}", PLAYTHROUGH, log.string());
    std::map<std::string, double> found;
    std::ifstream in(figures);
    std::string name;
    for (double value = 0; in >> name >> value;) found[name] = value;
    return found;
}

std::optional<double> Named(const std::map<std::string, double>& figures, const std::string& name) {
    const auto found = figures.find(name);
    return found == figures.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void MeasurePlaythrough(const Setup& setup, const Report& report) {
    if (!setup.Wants("worst_frame_ms") && !setup.Wants("memory_mb")) return;
    std::string remark;
    const auto figures = Play(setup, remark);
    if (setup.Wants("worst_frame_ms")) {
        report({"worst_frame_ms", Named(figures, "worst_frame_ms"), 8, true, "CPU time, scene loads aside; " + remark});
    }
    if (setup.Wants("memory_mb")) report({"memory_mb", Named(figures, "memory_mb"), 150, true, "peak resident"});
}

}  // namespace Bench
