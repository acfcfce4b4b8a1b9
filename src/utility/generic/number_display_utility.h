// Short display texts for counts and seconds, such as "1.5K" on a resource counter or "01:15" on a timer. Numbers
// always use "." as the decimal point, whatever the locale.
#pragma once

#include <string>

namespace Morvik::GenericUti::NumberDisplayUtility {

constexpr int THOUSAND = 1000;
constexpr int MILLION = 1000000;

/// Above 999999 millions with "M", from 1000 thousands with "K", each with one decimal. With `noTrailing`, a text
/// that ends in ".0" loses it: 7 gives "7", while 2000 gives "2.0K", since that text ends in its suffix.
std::string Shorten(int number, bool noTrailing = true);
/// The same thresholds; below 1000 the number itself with one decimal (5.5 gives "5.5").
std::string Shorten(float number, bool noTrailing = true);

/// Minutes and seconds, two digits each at least: 75 gives "01:15". Minutes are not capped at an hour.
std::string ToClockDisplay(int seconds, const std::string& separator = ":");

}  // namespace Morvik::GenericUti::NumberDisplayUtility
