/*
 * Turns counts and seconds into short texts without keeping state. Both `Shorten` overloads pick a
 * suffix by size, format with one decimal and pass the text through `CutTrailingZero` last.
 * Negative numbers fall below both thresholds and get no suffix, so -5000 gives "-5000" by
 * default.
 */
#include "utility/generic/number_display_utility.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Morvik::GenericUti::NumberDisplayUtility {
namespace {

std::string CutTrailingZero(std::string text, bool noTrailing) {
    if (noTrailing && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

/// At least two digits, the sign before them: -5 gives "-05".
std::string TwoDigits(int value) {
    const std::string digits = fmt::format("{:02}", std::abs(static_cast<long long>(value)));
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string Shorten(int number, bool noTrailing) {
    std::string text;
    if (number > MILLION - 1) {
        text = fmt::format("{:.1f}M", static_cast<float>(number) / MILLION);
    } else if (number >= THOUSAND) {
        // Converted before dividing, because int division would turn 1500 / 1000 into 1 and lose
        // the half.
        text = fmt::format("{:.1f}K", static_cast<float>(number) / THOUSAND);
    } else {
        text = fmt::format("{:.1f}", static_cast<float>(number));
    }
    return CutTrailingZero(std::move(text), noTrailing);
}

std::string Shorten(float number, bool noTrailing) {
    std::string text;
    if (number >= MILLION) {
        text = fmt::format("{:.1f}M", number / MILLION);
    } else if (number >= THOUSAND) {
        text = fmt::format("{:.1f}K", number / THOUSAND);
    } else {
        text = fmt::format("{:.1f}", number);
    }
    return CutTrailingZero(std::move(text), noTrailing);
}

std::string ToClockDisplay(int seconds, const std::string& separator) {
    // Quotient and remainder both keep the sign, so -75 splits into -1 and -15 and gives
    // "-01:-15".
    return TwoDigits(seconds / 60) + separator + TwoDigits(seconds % 60);
}

}  // namespace Morvik::GenericUti::NumberDisplayUtility
