// The version text that the loading screen and the debug overlay show, and the version numbers it is built from.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/vocabulary.h"

namespace Kelvane {

/// Major, minor and patch, compared in that order.
class VersionName {
public:
    VersionName() = default;
    VersionName(int majorPart, int minorPart, int patchPart) : Major(majorPart), Minor(minorPart), Patch(patchPart) {}
    /// Keeps only the digits of each part between dots: "1.2b" is 1.2.0. An empty text, a missing part or a part
    /// beyond 32 bits reads as 0; parts after the third are ignored.
    explicit VersionName(std::string_view text);

    auto operator<=>(const VersionName&) const = default;

    int Major = 0;
    int Minor = 0;
    int Patch = 0;
};

class GameVersionInfo final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// As stored with the content; play never rebuilds it.
    std::string VersionDisplayName;
};

}  // namespace Kelvane

template <>
struct std::hash<Kelvane::VersionName> {
    std::size_t operator()(const Kelvane::VersionName& version) const noexcept {
        std::size_t combined = std::hash<int>{}(version.Major);
        for (const int part : {version.Minor, version.Patch}) combined = combined * 31 + std::hash<int>{}(part);
        return combined;
    }
};
