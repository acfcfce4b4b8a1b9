// What the frames that the tests step cost, for the benchmarks. With `KELVANE_FRAME_FIGURES=FILE` set, the CPU time
// of the slowest frame, the frames that load a scene aside, and the peak resident memory of the process are written
// to the file after each test, one "name value" a line. Without it nothing is measured.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Testing {

class FrameFigures {
public:
    /// None unless the figures are asked for.
    static FrameFigures* Asked();

    /// Around each frame.
    void Begin();
    void End();
    void Write() const;

private:
    explicit FrameFigures(std::filesystem::path into) : file(std::move(into)) {}

    std::filesystem::path file;
    double began = 0;
    std::uint64_t builtBefore = 0;
    /// The frame after a load starts the new objects and bakes the navigation: it belongs to the load.
    bool isAfterLoad = false;
    double worstMs = 0;
};

}  // namespace Testing
