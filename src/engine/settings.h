// The two files at the top of the content: settings.yaml and palette.yaml.
#pragma once

#include <string>

namespace Engine {

struct Settings {
    std::string startScene;
    std::string version;
};

/// Fills the process-wide settings, clock, layers and palette. Throws `ContentError`.
void LoadSettings();

}  // namespace Engine
