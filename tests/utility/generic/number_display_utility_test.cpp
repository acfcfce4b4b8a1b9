/*
 * Compares the shortened numbers and clock texts with the exact strings a player would read. The
 * cases lie around the steps at a thousand and a million, where the suffix and the handling of the
 * decimal change.
 */
#include "utility/generic/number_display_utility.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Morvik::GenericUti;

// Dropping a trailing ".0" applies below a thousand, so 1000 stays "1.0K". The suffix is chosen
// before rounding: 999999 is still under a million, and 999.999 thousand rounds to "1000.0K".
TEST(NumberDisplayUtility, ShortenSwitchesToThousandsAndMillionsWithOneDecimal) {
    const struct {
        int number;
        bool noTrailing;
        const char* text;
    } cases[] = {{7, true, "7"},          {7, false, "7.0"},       {-5, true, "-5"},        {999, true, "999"},
                 {1000, true, "1.0K"},    {1500, true, "1.5K"},    {2000, true, "2.0K"},    {999999, true, "1000.0K"},
                 {1000000, true, "1.0M"}, {2500000, true, "2.5M"}, {2500000, false, "2.5M"}};
    for (const auto& c : cases) EXPECT_EQ(NumberDisplayUtility::Shorten(c.number, c.noTrailing), c.text) << c.number;
}

TEST(NumberDisplayUtility, ShortenOfAFloatKeepsItsDecimalBelowAThousand) {
    EXPECT_EQ(NumberDisplayUtility::Shorten(5.5f), "5.5");
    EXPECT_EQ(NumberDisplayUtility::Shorten(5.0f), "5");
    EXPECT_EQ(NumberDisplayUtility::Shorten(5.0f, false), "5.0");
    EXPECT_EQ(NumberDisplayUtility::Shorten(1500.0f), "1.5K");
    EXPECT_EQ(NumberDisplayUtility::Shorten(3000000.0f), "3.0M");
}

// There is no hour field: 3725 seconds are 62 minutes and 5 seconds. The optional second argument
// replaces the colon between them.
TEST(NumberDisplayUtility, ClockDisplayPadsMinutesAndSecondsAndDoesNotCapMinutes) {
    EXPECT_EQ(NumberDisplayUtility::ToClockDisplay(75), "01:15");
    EXPECT_EQ(NumberDisplayUtility::ToClockDisplay(0), "00:00");
    EXPECT_EQ(NumberDisplayUtility::ToClockDisplay(3725), "62:05");
    EXPECT_EQ(NumberDisplayUtility::ToClockDisplay(65, " min "), "01 min 05");
}

}  // namespace
}  // namespace Testing
