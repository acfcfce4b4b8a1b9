/*
 * Runs the text helpers that find, cut, remove and replace parts of a string marked by tokens, and
 * compares both the results and the messages they log. A LogRecorder collects those messages;
 * taking them also empties it, so each check covers what was logged since the one before. The
 * exact wording of the messages is part of what is tested. Empty tokens, unclosed pairs and
 * characters of more than one byte get cases of their own.
 */
#include "utility/generic/string_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_recorder.h"

namespace Testing {
namespace {

using namespace Morvik::GenericUti;
using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

// The default stands in for a pair with nothing but blanks inside; a missing token gives an empty
// string instead, even when a default is set. In "ab" the opening token ends at 2 but the closing
// "b" is found at 1, which makes the length negative.
TEST(StringUtility, ExtractGivesTheTrimmedValueOrTheDefaultForABlankPair) {
    LogRecorder log;
    const struct {
        const char* text;
        const char* open;
        const char* close;
        const char* defaultValue;
        const char* value;
        const char* message;
    } cases[] = {
        {"say [hello] now", "[", "]", "", "hello", nullptr},
        {"[  ]", "[", "]", "x", "x", nullptr},
        {"no tokens", "[", "]", "x", "", "[StringUtility] ExtractByTokens: cannot find '[' in this text:\nno tokens"},
        {"[open", "[", "]", "x", "", "[StringUtility] ExtractByTokens: cannot find ']' in this text:\n[open"},
        {"ab", "ab", "b", "", "", "[StringUtility] ExtractByTokens: Length is less than zero in this text:\nab"},
        {"a [] b", "", "]", "", "", "[StringUtility] ExtractByTokens: cannot find '' in this text:\na [] b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::Extract(c.text, c.open, c.close, c.defaultValue), c.value) << c.text;
        EXPECT_EQ(log.Take(), c.message ? Words{c.message} : Words{}) << c.text;
        // The last argument keeps the helper quiet, so the same failing input must now leave the
        // log empty.
        StringUtility::Extract(c.text, c.open, c.close, c.defaultValue, true);
        EXPECT_THAT(log.Take(), IsEmpty()) << c.text;
    }
}

TEST(StringUtility, ExtractLastAndExtractAllReadFromTheLastPairAndEveryPair) {
    LogRecorder log;
    EXPECT_EQ(StringUtility::ExtractLast("[a] [b] [c]", "[", "]"), "c");
    EXPECT_THAT(StringUtility::ExtractAll("[a][b]", "[", "]"), ElementsAre("a", "b"));
    EXPECT_THAT(log.Take(), IsEmpty());
    // A blank pair ends the list; the remaining pairs are not read.
    EXPECT_THAT(StringUtility::ExtractAll("x [a] [ ] [b]", "[", "]", "", true), ElementsAre("a"));
    // The values read so far are kept when the rest of the text holds no further pair. The message
    // quotes just that rest, trimmed; in "[a][b]" above nothing is left over, so nothing is
    // logged.
    EXPECT_THAT(StringUtility::ExtractAll("[a] tail", "[", "]"), ElementsAre("a"));
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] ExtractByTokens: cannot find '[' in this text:\ntail"));
}

TEST(StringUtility, RemoveByTokensTrimsAfterEachRemovalAndStopsAtAnUnclosedPair) {
    LogRecorder log;
    // Taking out a pair leaves the blanks on both sides of it, hence two spaces in a row inside
    // the text; trimming affects the ends alone.
    EXPECT_EQ(StringUtility::RemoveByTokens("a [b] c [d] e", "[", "]"), "a  c  e");
    EXPECT_EQ(StringUtility::RemoveByTokens("a [b] c [d] e", "[", "]", 1), "a  c [d] e");
    // A closing token before the first opening one is no match and stays. The blank left at the
    // end by the removal is trimmed.
    EXPECT_EQ(StringUtility::RemoveByTokens("x ] y [z]", "[", "]"), "x ] y");
    // With nothing to remove the text isn't trimmed either, so its outer blanks survive.
    EXPECT_EQ(StringUtility::RemoveByTokens(" untouched ", "[", "]"), " untouched ");
    EXPECT_EQ(StringUtility::RemoveByTokens("", "[", "]"), "");
    EXPECT_EQ(StringUtility::RemoveByTokens("a [b] c", "", "]"), "a [b] c");
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(StringUtility::RemoveByTokens("[a] b [c", "[", "]"), "b [c");
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] RemoveByTokens: expecting another ']' in this text:\nb [c"));
}

TEST(StringUtility, ReplaceFirstReplacesOnlyTheFirstOccurrence) {
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", "x", "+"), "a-b-c");
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", "", "+"), "a-b-c");
    // The tokens are applied one after another to the result so far: a-b-c becomes ab-c, then abc,
    // then ac. Listing "-" twice is therefore what removes both.
    EXPECT_EQ(StringUtility::ReplaceFirst("a-b-c", Words{"-", "-", "b"}, ""), "ac");
}

TEST(StringUtility, SplitAfterTokenGivesItemsThatBeginWithTheToken) {
    LogRecorder log;
    EXPECT_THAT(StringUtility::SplitAfterToken("-a -b -c", "-"), ElementsAre("-a", "-b", "-c"));
    EXPECT_THAT(StringUtility::SplitAfterToken("x -a", "-"), ElementsAre("-a"));
    // The search can ignore case, and the items keep the letters of the text, not those of the
    // token.
    EXPECT_THAT(StringUtility::SplitAfterToken("Xa xb", "x", false, false), ElementsAre("Xa", "xb"));
    // One character before the first token is dropped without a message, and its length is counted
    // in characters: "é" takes two bytes in UTF-8 but is still one.
    EXPECT_THAT(StringUtility::SplitAfterToken("é -a", "-"), ElementsAre("-a"));
    EXPECT_THAT(log.Take(), IsEmpty());
    // Two characters before the first token are dropped as well, but reported.
    EXPECT_THAT(StringUtility::SplitAfterToken("xy -a", "-"), ElementsAre("-a"));
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] SeparateToList: expecting another '-'\n in this text: xy"
                                        "\n\nLocated inside this text:\nxy -a"));
    EXPECT_THAT(StringUtility::SplitAfterToken("xy -a", "", true), IsEmpty());
}

TEST(StringUtility, ValidatedSplitGoesOnPastATokenThatAnEscaperFollows) {
    LogRecorder log;
    const Words escapers{"!", "?"};
    // The "#" before b doesn't start an item, because "!" comes after it before any ";" does. The
    // "#" before c meets its ";" first, so the text is cut there.
    EXPECT_THAT(StringUtility::SplitAfterToken("#a #b! #c;", "#", ";", escapers), ElementsAre("#a #b!", "#c;"));
    EXPECT_THAT(StringUtility::SplitAfterToken("#a #b; #c;", "#", ";", escapers), ElementsAre("#a", "#b;", "#c;"));
    // With no validator after the next token, the item runs to the end.
    EXPECT_THAT(StringUtility::SplitAfterToken("#a #b", "#", ";", escapers), ElementsAre("#a #b"));
    EXPECT_THAT(log.Take(), IsEmpty());
    // Unlike the plain split, this one reports even a single character in front of the first
    // token.
    EXPECT_THAT(StringUtility::SplitAfterToken("x #a", "#", ";", escapers), ElementsAre("#a"));
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] SeparateToList: expecting another '#'\n in this text: x"
                                        "\n\nLocated inside this text:\nx #a"));
}

TEST(StringUtility, SplitBeforeTokenGivesItemsThatEndWithTheToken) {
    LogRecorder log;
    EXPECT_THAT(StringUtility::SplitBeforeToken("a; b;", ";"), ElementsAre("a;", "b;"));
    EXPECT_THAT(StringUtility::SplitBeforeToken("aX bx", "x", false, false), ElementsAre("aX", "bx"));
    EXPECT_THAT(log.Take(), IsEmpty());
    // The text after the last token belongs to no item, so it is left out of the result and
    // reported, even when it is one character long.
    EXPECT_THAT(StringUtility::SplitBeforeToken("a; b; c", ";"), ElementsAre("a;", "b;"));
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] SeparateToList: expecting another ';' in this text:\nc"
                                        "\n\nLocated inside this text:\na; b; c"));
}

// The first half begins at the start index, not at the start of the text: "a=b=c" from 2 gives b
// and c, and "a=" is lost. A missing token, a start outside the text or an unknown mode gives two
// empty halves.
TEST(StringUtility, SplitHalfCutsAtTheFirstTokenFromTheStart) {
    using Mode = StringUtility::SeparateByTokenMode;
    using Halves = std::pair<std::string, std::string>;
    const struct {
        const char* text;
        int startIndex;
        Mode mode;
        Halves halves;
    } cases[] = {
        {"key=value", 0, Mode::ExcludeToken, {"key", "value"}},
        {"key=value", 0, Mode::IncludeTokenInItem1, {"key=", "value"}},
        {"key=value", 0, Mode::IncludeTokenInItem2, {"key", "=value"}},
        {"key value", 0, Mode::ExcludeToken, {"", ""}},
        {"a=b=c", 2, Mode::ExcludeToken, {"b", "c"}},
        {"a=b", 3, Mode::ExcludeToken, {"", ""}},
        {"a=b", 4, Mode::ExcludeToken, {"", ""}},
        {"a=b", -1, Mode::ExcludeToken, {"", ""}},
        {"a=b", 0, static_cast<Mode>(7), {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::SplitHalf(c.text, "=", c.startIndex, c.mode), c.halves)
            << c.text << " " << c.startIndex;
    }
}

// The same token may open and close a protected part, as "|" does. A part that is never closed
// runs to the end of the text, and the items aren't trimmed. Empty text gives no list at all, so
// the result must be checked before it is used.
TEST(StringUtility, SplitEscKeepsSplitTokensInsideEscaperPairs) {
    EXPECT_THAT(*StringUtility::SplitEsc("a,(b,c),d", ",", "(", ")"), ElementsAre("a", "(b,c)", "d"));
    EXPECT_THAT(*StringUtility::SplitEsc("a,|b,c|,d", ",", "|", "|"), ElementsAre("a", "|b,c|", "d"));
    EXPECT_THAT(*StringUtility::SplitEsc("a ,(b,c", ",", "(", ")"), ElementsAre("a ", "(b,c"));
    EXPECT_EQ(StringUtility::SplitEsc("", ",", "(", ")"), std::nullopt);
}

// A search goes on one character after the last hit, so "aa" is found at 0 and at 1 in "aaa". It
// ends after 251 hits; of 300 brackets the last one found is at index 250, which leaves 49 of them
// in the extracted text.
TEST(StringUtility, IndexesOfCountsOverlappingOccurrencesUpToAMaximum) {
    EXPECT_THAT(StringUtility::IndexesOf("aaa", "aa"), ElementsAre(0, 1));
    EXPECT_THAT(StringUtility::IndexesOf("aaa", ""), IsEmpty());
    EXPECT_EQ(StringUtility::IndexesOf(std::string(300, 'a'), "a").size(), 251u);
    // The last of the 251 positions found is the 251st, not the last in the text.
    EXPECT_EQ(StringUtility::ExtractLast(std::string(300, '[') + "x]", "[", "]"), std::string(49, '[') + "x");
}

// After each replacement the search continues behind the new token. In "[[a]]" the first "["
// becomes "{", so just one "[" is left and the closing "[[" can't be found. An unclosed pair keeps
// its replaced opening token, and the message quotes the text as it is by then.
TEST(StringUtility, ReplaceTokensAlternatesBetweenTheNewPairAndReportsAnUnclosedOne) {
    LogRecorder log;
    const struct {
        const char* text;
        const char* oldOpen;
        const char* oldClose;
        const char* newOpen;
        const char* newClose;
        const char* result;
        const char* message;
    } cases[] = {
        {"*a* and *b*", "*", "*", "<i>", "</i>", "<i>a</i> and <i>b</i>", nullptr},
        {"*a", "*", "*", "<i>", "</i>", "<i>a", "Expecting another: * in this text: <i>a"},
        {"[a] [b", "[", "]", "<", ">", "<a> <b", "Expecting another: ] in this text: <a> <b"},
        // New tokens that hold the old ones are not found again.
        {"*a* *b*", "*", "*", "**", "***", "**a*** **b***", nullptr},
        {"[a][b]", "[", "]", "[[", "]]", "[[a]][[b]]", nullptr},
        {"[[a]]", "[", "[[", "{", "}", "{[a]]", "Expecting another: [[ in this text: {[a]]"},
        {"a*b", "", "", "<", ">", "a*b", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::ReplaceTokens(c.text, c.oldOpen, c.oldClose, c.newOpen, c.newClose), c.result)
            << c.text;
        EXPECT_EQ(log.Take(), c.message ? Words{c.message} : Words{}) << c.text;
    }
}

// The bytes of the UTF-8 text are written as pairs of digits, so one emoji takes four pairs.
TEST(StringUtility, HexTextTurnsBackIntoTheSameCharacters) {
    LogRecorder log;
    EXPECT_EQ(StringUtility::GetHex("AB"), "41-42");
    EXPECT_EQ(StringUtility::GetHex("\U0001F914"), "F0-9F-A4-94");
    EXPECT_EQ(StringUtility::GetHex(""), "");
    EXPECT_EQ(StringUtility::GetString("F0-9F-A4-94"), "\U0001F914");
    // Dashes are skipped wherever they stand, so "414-2" reads as 41 42. In the next case the odd
    // digit at the end is dropped.
    EXPECT_EQ(StringUtility::GetString("414-2"), "AB");
    EXPECT_EQ(StringUtility::GetString("6162c"), "ab");
    // A byte that can't be decoded becomes the replacement character. The escape takes four
    // digits, so the final A is a letter of its own.
    EXPECT_EQ(StringUtility::GetString("FF-41"), "\uFFFDA");
    EXPECT_EQ(StringUtility::GetString("F0-9F"), "\uFFFD\uFFFD");
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(StringUtility::GetString("41 42"), "");
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] GetString: expecting only hexadecimal digits and '-' in this "
                                        "text:\n41 42"));
}

}  // namespace
}  // namespace Testing
