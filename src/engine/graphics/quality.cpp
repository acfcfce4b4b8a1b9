#include "engine/graphics/quality.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Level 1 is what software GL at 540 x 960 draws at 30 frames a second.
constexpr std::array<QualityLevel, Quality::LEVEL_COUNT> LEVELS{{
    {"Low", 0.75f, 0.25f, 1024, 1, 0, false},
    {"Medium", 1.0f, 0.5f, 1024, 4, 0, true},
    {"High", 1.0f, 0.5f, 2048, 9, 4, false},
}};

}  // namespace

void Quality::SetLevel(int newLevel, bool applyExpensiveChanges) {
    level = std::clamp(newLevel, 0, LEVEL_COUNT - 1);
    if (applyExpensiveChanges) expensiveLevel = level;
}

const QualityLevel& Quality::Settings() const {
    return Describe(level);
}

const QualityLevel& Quality::Describe(int level) {
    return LEVELS[std::clamp(level, 0, LEVEL_COUNT - 1)];
}

}  // namespace Engine
