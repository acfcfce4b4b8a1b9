/*
 * Turns the command line into `Options`, or into an exit status when there is nothing to run.
 * `ParseOptions` fills in the defaults first, then `Describe` binds each option to its field, so
 * parsing overwrites only what the user gave. The window size goes through `ReadSize` twice, once
 * to check the text and once to store it.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Kelvane {
namespace {

constexpr int BAD_USAGE = 2;
constexpr int MAX_WINDOW_SIDE = 8192;

// An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder is relative to the
// working directory.
std::filesystem::path DefaultSaveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "kelvane";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/kelvane";
}

/// "WxH", each side 1 to 8192.
std::optional<std::pair<int, int>> ReadSize(const std::string& text) {
    // Unlike a scanned "%d", a number too long for an int is reported here rather than left undefined.
    int width = 0;
    int height = 0;
    const char* const end = text.data() + text.size();
    const auto [widthEnd, widthError] = std::from_chars(text.data(), end, width);
    // The test against `end` comes before the dereference, so "800" is refused without reading
    // past the text.
    if (widthError != std::errc{} || widthEnd == end || *widthEnd != 'x') return std::nullopt;
    const auto [heightEnd, heightError] = std::from_chars(widthEnd + 1, end, height);
    // The number must use up the rest: "800x600" passes, "800x600px" does not.
    if (heightError != std::errc{} || heightEnd != end) return std::nullopt;
    // `from_chars` accepts a minus sign, so "-5x600" gets this far and is refused here.
    const auto inRange = [](int side) { return side >= 1 && side <= MAX_WINDOW_SIDE; };
    if (!inRange(width) || !inRange(height)) return std::nullopt;
    return std::pair(width, height);
}

// Leaves the size alone if the text is malformed; the validator on the option refuses such text
// before this is called.
void ReadSize(const std::string& text, Options& options) {
    if (const auto size = ReadSize(text)) std::tie(options.width, options.height) = *size;
}

// The app keeps references to `options`, which must therefore outlive the parsing.
void Describe(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "Kelvane " KELVANE_VERSION);
    app.add_option("--save-dir", options.saveFolder, "Where the save is kept")->type_name("DIR")->capture_default_str();
    app.add_option("--content", options.contentFolder, "The designer data")
        ->check(CLI::ExistingDirectory)
        ->type_name("");
    // For the validator an empty string means that the text is accepted; anything else is the
    // complaint.
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& size) { ReadSize(size, options); }, "Size of the window (540x960)")
        ->check(
            CLI::Validator([](std::string& size) { return ReadSize(size) ? "" : "expected WxH, each 1 to 8192"; }, ""))
        ->type_name("WxH");
    app.add_option("--seed", options.seed, "The same seed and input give the same run")->type_name("N");
    // Zero is refused, so a run with `frames` set has at least one frame.
    app.add_option("--frames", options.frames, "Run N frames of 1/60 s as fast as possible, then quit")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->type_name("N");
    // Kept so that `--screenshot` can exclude it: without a window there is no picture to save.
    auto* headless = app.add_flag("--headless", options.isHeadless, "No window and no sound");
    app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG")
        ->type_name("FILE")
        ->excludes(headless);
    app.add_flag("--check-content", options.checksContent, "Load all designer data, report its faults and quit");
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options{
        .saveFolder = DefaultSaveFolder(), .contentFolder = KELVANE_CONTENT_DIR, .version = KELVANE_VERSION};
    // Each run differs unless `--seed` overwrites this.
    options.seed = std::random_device()();

    CLI::App app("A one-finger action and gathering game.", "kelvane");
    Describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // Help and version arrive as exceptions too. `Success` derives from `ParseError`, so it
        // has to be caught first; `exit` prints the answer and returns the status.
        return app.exit(answer);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "kelvane: {} (see --help)\n", error.what());
        return BAD_USAGE;
    }
    return options;
}

}  // namespace Kelvane
