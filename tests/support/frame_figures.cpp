/*
 * Keeps one set of figures for the whole process, so the worst frame is the worst over all tests
 * run so far, and each write replaces the file with the newest totals.
 */
#include "support/frame_figures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>

#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Testing {

FrameFigures* FrameFigures::Asked() {
    static std::optional<FrameFigures> asked = []() -> std::optional<FrameFigures> {
        const char* file = std::getenv("KELVANE_FRAME_FIGURES");
        if (!file || !*file) return std::nullopt;
        return FrameFigures(file);
    }();
    return asked ? &*asked : nullptr;
}

void FrameFigures::Begin() {
    builtBefore = Engine::World::Get().ScenesBuilt();
    began = EngineTest::ThreadCpuSeconds();
}

void FrameFigures::End() {
    const double ms = (EngineTest::ThreadCpuSeconds() - began) * 1e3;
    const bool loads = Engine::World::Get().ScenesBuilt() != builtBefore;
    // If the count of built scenes rises in frame 8, frames 8 and 9 are both left out and frame 10
    // counts again.
    if (!loads && !isAfterLoad) worstMs = std::max(worstMs, ms);
    isAfterLoad = loads;
}

void FrameFigures::Write() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ofstream out(file);
    // Linux gives the peak in kilobytes: 204800 is written as 200.
    out << "worst_frame_ms " << worstMs << "\nmemory_mb " << static_cast<double>(usage.ru_maxrss) / 1024 << "\n";
}

}  // namespace Testing
