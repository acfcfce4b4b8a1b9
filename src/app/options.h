// The command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace Kelvane {

struct Options {
    std::filesystem::path saveFolder;
    std::filesystem::path contentFolder;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 0;
    /// Runs this many frames of exactly 1/60 s, unpaced, and quits.
    std::optional<int> frames;
    std::filesystem::path screenshot;
    bool isHeadless = false;
    bool checksContent = false;
    /// As it was built.
    std::string version;
};

/// Yields the exit status instead when it has answered the command line itself: help, the version, or a complaint.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace Kelvane
