// The bus against plain function calls.
#include <functional>
#include <vector>

#include <fmt/core.h>

#include "bench/bench.h"
#include "engine/core/callbacks.h"

namespace Bench {
namespace {

constexpr int HANDLERS = 84;
constexpr int RAISES = 20000;

/// The best of several runs, in seconds.
double Best(const std::function<void()>& run) {
    // Starts above any plausible run, so the first attempt replaces it. Taking the minimum drops
    // attempts that other work on the machine slowed down.
    double best = 1e9;
    for (int attempt = 0; attempt < 7; ++attempt) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, Seconds(start));
    }
    return best;
}

}  // namespace

void MeasureCalls(const Report& report) {
    // Volatile, so that the compiler must carry out each handler's read and write and cannot drop
    // the loops.
    volatile long sink = 0;
    Engine::Callbacks<int> bus;
    std::vector<std::function<void(int)>> plain;
    // Both sides get equal closures, so that the ratio compares the ways of calling and not the
    // work done.
    for (int i = 0; i < HANDLERS; ++i) {
        bus.Add([&sink, i](int value) { sink = sink + value + i; });
        plain.emplace_back([&sink, i](int value) { sink = sink + value + i; });
    }
    const double raised = Best([&] {
        for (int raise = 0; raise < RAISES; ++raise) bus(raise);
    });
    const double looped = Best([&] {
        for (int raise = 0; raise < RAISES; ++raise) {
            for (const auto& handler : plain) handler(raise);
        }
    });
    // One attempt makes 20000 * 84 = 1,680,000 handler calls, so a best of 1.68 ms prints as 1.0
    // ns.
    report({"bus_ratio", raised / looped, 1.25, true,
            fmt::format("{:.1f} ns a handler", raised / RAISES / HANDLERS * 1e9)});
}

}  // namespace Bench
