// The two files at the top of the content: settings.yaml and palette.yaml.
#pragma once

#include <string>

namespace Engine {

/// What the navigation mesh is cut for: the widest and tallest agent, and the steps and slopes that agents take.
struct NavigationSizes {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float maxClimb = 0.4f;  ///< Units of step up.
    float maxSlopeDegrees = 45;
};

/// How finely a walking agent weighs the velocities open to it to pass others: each level of depth samples
/// `divisions` directions on each of `rings` circles round the best velocity of the level before.
struct CrowdAvoidance {
    int divisions = 7;
    int rings = 2;
    int depth = 5;
};

struct Settings {
    std::string startScene;
    std::string version;
    NavigationSizes navigation;
    CrowdAvoidance avoidance;
};

/// Fills the process-wide settings, clock, layers and palette. Throws `ContentError`.
void LoadSettings();

}  // namespace Engine
