/*
 * Loads settings.yaml and palette.yaml into process-wide state: the settings, the physics step,
 * the layers and the palette. LoadSettings parses each file if it is present and hands its root to
 * a reader, which passes nested maps on to smaller readers. Reading carries on past a failed
 * check, with clamps where a bad value would do harm at once. Faults are thrown at the end, after
 * both files have been read.
 */
#include "engine/settings.h"

#include "engine/content/content.h"
#include "engine/content/suggestion.h"
#include "engine/core/clock.h"

namespace Engine {
namespace {

/// Once a matrix is given, two layers meet only if one of them lists the other.
void ReadCollisions(const DataNode& rows, const ReadContext& context) {
    Layers& layers = ProcessWide<Layers>();
    layers.meets.fill({});
    if (!context.ExpectMap(rows)) return;
    for (const DataNode& row : rows.items) {
        const auto layer = context.Choose({.location = row.keyLocation, .text = row.key}, "layer", layers.names);
        LayerMask others;
        Read(row, others, context);
        // Without a known layer the loop does not start, though the row's mask has still been
        // read.
        for (int other = 0; layer && other < Layers::MAX_COUNT; ++other) {
            if (!others.Contains(other)) continue;
            // Written both ways, so one listing is enough: layer 2 naming layer 5 sets bit 5 for 2
            // and bit 2 for 5.
            layers.meets[*layer].bits |= 1u << other;
            layers.meets[other].bits |= 1u << *layer;
        }
    }
}

void ReadNavigation(const DataNode& node, const ReadContext& context) {
    Fields fields(node, context);
    NavigationSizes& sizes = ProcessWide<Settings>().navigation;
    fields("agentRadius", sizes.agentRadius);
    fields("agentHeight", sizes.agentHeight);
    fields("maxClimb", sizes.maxClimb);
    fields("maxSlopeDegrees", sizes.maxSlopeDegrees);
    fields.Check(sizes.agentRadius > 0, "agentRadius", "must be above 0");
    fields.Check(sizes.agentHeight > 0, "agentHeight", "must be above 0");
    fields.Check(sizes.maxClimb >= 0, "maxClimb", "must be 0 or more");
    fields.Check(sizes.maxSlopeDegrees >= 0 && sizes.maxSlopeDegrees < 90, "maxSlopeDegrees",
                 "must be from 0 to below 90");
    fields.Finish();
}

/// The limits are those of the crowd's sampling pattern, and a depth past which the samples lie closer than matters.
void ReadAvoidance(const DataNode& node, const ReadContext& context) {
    Fields fields(node, context);
    CrowdAvoidance& avoidance = ProcessWide<Settings>().avoidance;
    fields("divisions", avoidance.divisions);
    fields("rings", avoidance.rings);
    fields("depth", avoidance.depth);
    // The three multiply into the work per agent: the defaults give 7 * 2 * 5 = 70 samples on the
    // circles, the upper limits 32 * 4 * 8 = 1024.
    fields.Check(avoidance.divisions >= 1 && avoidance.divisions <= 32, "divisions", "must be from 1 to 32");
    fields.Check(avoidance.rings >= 1 && avoidance.rings <= 4, "rings", "must be from 1 to 4");
    fields.Check(avoidance.depth >= 1 && avoidance.depth <= 8, "depth", "must be from 1 to 8");
    fields.Finish();
}

void ReadSettings(const DataNode& node) {
    Fields fields(node, {});
    fields("startScene", ProcessWide<Settings>().startScene);
    fields("version", ProcessWide<Settings>().version);

    if (int rate = 0; fields("physicsStepsPerSecond", rate)) {
        fields.Check(rate > 0, "physicsStepsPerSecond", "must be above 0");
        // 50 steps a second give 0.02. The max keeps a rate of 0 from dividing by zero, and a
        // negative one from giving a negative step.
        ProcessWide<Clock>().fixedDeltaTime = 1.0 / std::max(rate, 1);
    }

    auto& names = ProcessWide<Layers>().names;
    fields("layers", names);
    fields.Check(names.size() <= Layers::MAX_COUNT, "layers", "holds 32 names at most");
    // Layer numbers are bit positions in a mask, so names past the limit are cut off; a shorter
    // list stays as it is.
    names.resize(std::min<size_t>(names.size(), Layers::MAX_COUNT));
    // Must follow the names, which ReadCollisions looks up to turn rows into layer numbers.
    if (const DataNode* collisions = fields.Take("collisions")) ReadCollisions(*collisions, fields.Context());
    if (const DataNode* navigation = fields.Take("navigation")) ReadNavigation(*navigation, fields.Context());
    if (const DataNode* avoidance = fields.Take("avoidance")) ReadAvoidance(*avoidance, fields.Context());
    fields.Finish();
}

/// A colour may be given by the name of one above it.
void ReadPalette(const DataNode& node) {
    const ReadContext context;
    if (!context.ExpectMap(node)) return;
    for (const DataNode& entry : node.items) {
        Color color;
        Read(entry, color, context);
        // Stored before the next entry is read, which lets that one refer to it. A repeated name
        // overwrites the earlier colour, the three built-in ones included.
        Content::Get().palette[entry.key] = color;
    }
}

}  // namespace

void LoadSettings() {
    Content& content = Content::Get();
    content.palette = {{"white", WHITE}, {"black", BLACK}, {"clear", CLEAR}};
    if (const DataNode* node = content.ParseIfPresent("settings.yaml")) ReadSettings(*node);
    if (const DataNode* node = content.ParseIfPresent("palette.yaml")) ReadPalette(*node);
    content.ThrowIfFaulty();
}

}  // namespace Engine
