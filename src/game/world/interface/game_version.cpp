/*
 * Reads version texts into three comparable numbers and joins them with the local date and hour
 * into the display text.
 */
#include "game/world/interface/game_version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace Kelvane {
namespace {

// "2b" gives 2 and "a1b2" gives 12, as the digits are joined. With no digits at all, or a number
// too large for an int, from_chars reports an error and the part is 0.
int ReadVersionPart(std::string_view part) {
    std::string digits;
    std::ranges::copy_if(part, std::back_inserter(digits), [](unsigned char c) { return std::isdigit(c) != 0; });
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace

VersionName::VersionName(std::string_view text) {
    if (text.empty()) return;
    int* const parts[] = {&Major, &Minor, &Patch};
    // For "1.2b" the first pass reads "1" and cuts off "1."; the second finds no dot, reads "2b"
    // as 2 and returns, which leaves Patch at 0.
    for (int* part : parts) {
        const size_t dot = text.find('.');
        *part = ReadVersionPart(text.substr(0, dot));
        if (dot == std::string_view::npos) return;
        text.remove_prefix(dot + 1);
    }
}

void GameVersionInfo::Describe(Fields& fields) {
    fields("versionDisplayName", VersionDisplayName);
}

std::string GameVersionInfo::BuildVersionDisplayName(std::string_view applicationVersion, const std::tm& localTime) {
    const VersionName version(applicationVersion);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 10 become "24" and 11.
    const std::string year = std::to_string(localTime.tm_year + 1900);
    const std::string_view yearEnd = std::string_view(year).substr(year.size() - 2);
    const int month = localTime.tm_mon + 1;
    // Below 1.0.0 the major number is dropped and the parsed parts are printed; from there on the
    // text is used as given, letters included.
    if (version < VersionName(1, 0, 0)) {
        return fmt::format("v.{}.{}-{}{:02}-{:02}{:02}", version.Minor, version.Patch, yearEnd, month,
                           localTime.tm_mday, localTime.tm_hour);
    }
    return fmt::format("v{}-{}{:02}-{:02}{:02}", applicationVersion, yearEnd, month, localTime.tm_mday,
                       localTime.tm_hour);
}

void GameVersionInfo::UpdateVersionDisplayName() {
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    VersionDisplayName = BuildVersionDisplayName(Device::Get().applicationVersion, localTime);
    Log::Info("Updated VersionDisplayName: {}", VersionDisplayName);
}

}  // namespace Kelvane
