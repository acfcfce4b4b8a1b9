// Prints one line a figure, "name value target ok|MISS", and exits with 1 if any misses. The arguments are the
// source folder and, optionally, the beginning of the names of the figures to measure.
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string_view>

#include <fmt/core.h>

#include "bench/bench.h"

namespace {

// Kept for each thread, so that allocations on other threads are left out and counting needs no
// locks or atomics.
thread_local bool isCounting = false;
thread_local std::uint64_t counted = 0;

}  // namespace

// Replaces the global operator for the whole program. `malloc(0)` may return null, which would
// look like a failure here, so at least one byte is requested.
void* operator new(std::size_t size) {
    if (isCounting) ++counted;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

// Forwards to the operator above, so an array is counted once.
void* operator new[](std::size_t size) {
    return operator new(size);
}

// Memory comes from `malloc` above, so every form of delete here has to end in `free`.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

// Switching does not reset the count, so callers take the difference between two readings of
// `Allocations`.
void CountAllocations(bool isOn) {
    isCounting = isOn;
}

std::uint64_t Allocations() {
    return counted;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {

// The key includes its colon. For "VmRSS: 204800 kB", `atof` skips the blanks and stops at the
// unit, and 204800 / 1024 gives 200. Without such a line the result is 0.
double StatusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::atof(line.c_str() + key.size()) / 1024.0;
    }
    return 0;
}

}  // namespace

double PeakResidentMb() {
    return StatusMb("VmHWM:");
}

double ResidentMb() {
    return StatusMb("VmRSS:");
}

}  // namespace Bench

int main(int argc, char** argv) {
    const std::filesystem::path source = argc > 1 ? argv[1] : KELVANE_SOURCE_DIR;
    const Bench::Setup setup{source / "content", std::filesystem::temp_directory_path() / "kelvane-bench",
                             argc > 2 ? argv[2] : ""};
    // Clears what an interrupted run left, since the save folders are numbered from 0 again in
    // each process.
    std::filesystem::remove_all(setup.scratch);
    bool isEveryTargetMet = true;
    const Bench::Report report = [&](const Bench::Figure& figure) {
        // Stays false after the first miss, whatever follows.
        isEveryTargetMet &= figure.IsMet();
        fmt::print("{} {} {} {}{}\n", figure.name, figure.value ? fmt::format("{:.3g}", *figure.value) : "none",
                   figure.target, figure.IsMet() ? "ok" : "MISS",
                   figure.remark.empty() ? "" : "    # " + figure.remark);
        // Shows each figure as soon as it is taken, even when the output is piped.
        std::fflush(stdout);
    };
    try {
        // `MeasureCalls` gets no `Setup`, so its filter is applied here; the others apply their
        // own.
        if (setup.Wants("bus_ratio")) Bench::MeasureCalls(report);
        Bench::MeasureWorld(setup, report);
        Bench::MeasureDrawing(setup, report);
        Bench::MeasurePlaythrough(setup, report);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Kept apart from 1, which means that the figures were taken but a target was missed.
        return 2;
    }
    std::filesystem::remove_all(setup.scratch);
    return isEveryTargetMet ? 0 : 1;
}
