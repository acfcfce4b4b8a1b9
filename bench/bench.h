// The benchmarks: each measures one figure of the optimised build and compares it with its target.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Bench {

struct Figure {
    std::string name;
    /// None where it could not be measured; that counts as a miss.
    std::optional<double> value;
    double target;
    /// Whether the value must stay at or below the target; else at or above.
    bool isCeiling = true;
    /// Why there is no value, or how it was taken.
    std::string remark;

    bool IsMet() const { return value && (isCeiling ? *value <= target : *value >= target); }
};

/// Where the shipped content and a scratch save folder are.
struct Setup {
    std::filesystem::path content;
    std::filesystem::path scratch;
    /// Only the figures whose names begin with this are measured.
    std::string only;

    bool Wants(std::string_view name) const { return name.starts_with(only); }
};

/// Heap allocations made on the calling thread while counting is on.
void CountAllocations(bool isOn);
std::uint64_t Allocations();

double Seconds(std::chrono::steady_clock::time_point since);
/// CPU time that the calling thread has used, in seconds.
double CpuSeconds();
/// Peak resident memory of this process, in megabytes.
double PeakResidentMb();
/// Resident memory of this process now, in megabytes.
double ResidentMb();

// Each adds its figures through `report`.
using Report = std::function<void(const Figure&)>;
void MeasureCalls(const Report& report);
void MeasureWorld(const Setup& setup, const Report& report);
void MeasureDrawing(const Setup& setup, const Report& report);
void MeasurePlaythrough(const Setup& setup, const Report& report);

}  // namespace Bench
