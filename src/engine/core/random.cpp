#include "engine/core/random.h"

#include "engine/core/process_wide.h"

namespace Engine {
namespace {

struct Generators {
    RandomStream shared{0};
    RandomStream forkSeeds{1};
};

}  // namespace

std::uint64_t RandomStream::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    return static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

Vec3 RandomStream::OnUnitSphere() {
    const float y = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec2 RandomStream::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Range(0.0f, 2 * PI);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::Seed(std::uint64_t seed) {
    RandomStream root(seed);
    ProcessWide<Generators>() = {RandomStream(root.NextBits()), RandomStream(root.NextBits())};
}

RandomStream& Random::Shared() {
    return ProcessWide<Generators>().shared;
}

RandomStream Random::Fork() {
    return RandomStream(ProcessWide<Generators>().forkSeeds.NextBits());
}

}  // namespace Engine
