#include "game/world/interface/game_version.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/fields.h"

namespace Kelvane {
namespace {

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

}  // namespace Kelvane
