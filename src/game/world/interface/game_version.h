// The version text that the loading screen and the debug overlay show, and the version numbers it is built from.
#pragma once

#include <compare>
#include <cstddef>
#include <ctime>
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

    /// Rebuilds the text from the application's version and the local date and hour of now, and logs it. Nothing in
    /// the game calls it: the text shown is the one stored with the content.
    void UpdateVersionDisplayName();
    /// "v.9.3-2411-0514" for 0.9.3 on 5 November 2024 at 14 h; "v1.2.0-2411-0514" from version 1.0.0 on.
    static std::string BuildVersionDisplayName(std::string_view applicationVersion, const std::tm& localTime);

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
