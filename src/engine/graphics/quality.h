// How much of the drawing a device can afford: levels 0 (low) to 2 (high), process-wide, 1 by default.
#pragma once

#include "engine/core/process_wide.h"

namespace Engine {

/// What one level turns on or lowers.
struct QualityLevel {
    const char* name;
    /// Of the drawn picture against the window; the interface is always drawn at full size.
    float renderScale;
    /// Of the finishing effects' pictures against the drawn one.
    float effectScale;
    /// Texels along a side of the shadow map; 0 draws no shadows.
    int shadowMapSize;
    /// Samples per shadow lookup: more gives softer edges.
    int shadowTaps;
    /// 0 or 4. Costly, so set only by an expensive change.
    int multisamples;
    /// Smooths edges in the last pass where there is no multisampling.
    bool smoothsEdges;
};

class Quality {
public:
    static constexpr int LEVEL_COUNT = 3;

    static Quality& Get() { return ProcessWide<Quality>(); }

    /// A level outside 0..2 is limited to it. Without `applyExpensiveChanges`, the multisampling stays as it was.
    void SetLevel(int level, bool applyExpensiveChanges = true);
    int Level() const { return level; }
    const QualityLevel& Settings() const;
    /// The level whose multisampling is in force.
    int ExpensiveLevel() const { return expensiveLevel; }
    static const QualityLevel& Describe(int level);

private:
    int level = 1;
    int expensiveLevel = 1;
};

}  // namespace Engine
