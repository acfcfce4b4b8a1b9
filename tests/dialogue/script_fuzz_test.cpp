// Random and mutated scripts through the reader and the text helpers. Each input is at most a few hundred bytes, and
// every loop of the helpers cuts its text shorter each turn, so the work per input is bounded by its length: a fault
// that lost that bound would show as a result beyond the limits checked here, or as a test that never ends.
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/dsyntax_utility.h"
#include "utility/generic/string_utility.h"

namespace Testing {
namespace {

using namespace DialogueSyntax;
using namespace DialogueSyntax::DSyntaxUtility;
using namespace Morvik::GenericUti;

constexpr int INPUTS = 3000;
// Below(60) gives at most 59 pieces, and the longest piece has 7 bytes, so a random text stays
// within 413 bytes.
constexpr size_t MAX_PIECES = 60;

/// Tokens of the language, tokens that contain each other, the empty token, white space and broken UTF-8.
const std::vector<std::string> PIECES{
    "[",  "]",  "{",  "}", ":",  " ",  "\n", "a", "Bo", "2", "é", "\xF0",   "\x9F\x98", "\xFF",    "[[", "]]",
    "{{", "}}", "**", "*", "/*", "*/", "<",  ">", "=",  "-", "",  "BRANCH", "CHOICES",  "speed:3", "\t"};

class ScriptFuzz : public testing::Test {
protected:
    const std::string& Piece() { return PIECES[Below(PIECES.size())]; }
    // The distribution includes both ends, so count must be at least 1: for 0 the subtraction
    // would wrap round to the largest size_t.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

    std::string RandomText() {
        std::string text;
        for (size_t n = Below(MAX_PIECES); n > 0; --n) text += Piece();
        return text;
    }

    /// A sample script with a few bytes cut, copied, added or overwritten.
    std::string MutatedScript() {
        std::string text = Below(2) == 0 ? GenerateComplex(settings) : GenerateDialogueChoices(settings);
        for (size_t n = 1 + Below(4); n > 0; --n) {
            // The end of the text is a legal place: insert and erase accept it, and overwriting is
            // guarded below. The length is clipped to what remains, and is 11 bytes at most.
            const size_t at = Below(text.size() + 1);
            const size_t length = std::min(Below(12), text.size() - at);
            switch (Below(4)) {
                case 0: text.erase(at, length); break;
                case 1: text.insert(at, text.substr(at, length)); break;
                case 2: text.insert(at, Piece()); break;
                default:
                    if (at < text.size()) text[at] = static_cast<char>(Below(256));
            }
        }
        return text;
    }

    void ReadAsScript(const std::string& text) {
        const std::vector<Command> commands = ReadCommands(settings, text);
        EXPECT_LE(commands.size(), StringUtility::IndexesOf(text, "[").size() + 1);
        for (const Command& command : commands) {
            for (const bool parentHasParameters : {true, false}) {
                const ListCommand list = ConvertToListCommand(command, settings, parentHasParameters);
                EXPECT_LE(list.childParameters.size(), command.rawText.size());
                // These lookups ask for names, indexes and children that may not exist. Their
                // results are dropped, as the calls only have to return.
                list.GetChildParameter(settings, 0, "speed", 1);
                list.GetChildParameter(-1, 1);
            }
            command.GetParameter(settings, "speed", 0);
            command.GetParameter(settings, -1);
        }
        ReadCommandsByGroups(settings, text, "BRANCH");
    }

    void CutWithTokens(const std::string& text) {
        // References into the constant PIECES stay valid through later draws. The two tokens may
        // be equal, empty or part of each other.
        const std::string& open = Piece();
        const std::string& close = Piece();
        EXPECT_LE(StringUtility::ExtractAll(text, open, close, Piece(), true).size(), text.size());
        EXPECT_LE(StringUtility::RemoveByTokens(text, open, close).size(), text.size());
        StringUtility::Extract(text, open, close);
        StringUtility::ExtractLast(text, open, close);
        EXPECT_LE(StringUtility::SplitAfterToken(text, open, true, Below(2) == 0).size(), text.size());
        EXPECT_LE(StringUtility::SplitAfterToken(text, open, close, {Piece(), Piece()}, true).size(), text.size());
        EXPECT_LE(StringUtility::SplitBeforeToken(text, open, true, Below(2) == 0).size(), text.size());
        const auto items = StringUtility::SplitEsc(text, Piece(), open, close);
        EXPECT_LE(items.value_or(Strings{}).size(), text.size());
        // Runs from 2 before the text to 2 past its end: for 10 bytes, Below(15) gives 0 to 14, so
        // start is -2 to 12.
        const int start = static_cast<int>(Below(text.size() + 5)) - 2;
        StringUtility::SplitHalf(text, open, start, static_cast<StringUtility::SeparateByTokenMode>(Below(4)));
        EXPECT_LE(StringUtility::IndexesOf(text, open).size(), 251u);
        const std::string replaced = StringUtility::ReplaceTokens(text, open, close, Piece() + open, close + Piece());
        // A one-byte token grows to 8 bytes at most, as the longest piece has 7. A factor of 17
        // also covers an opening token whose new text holds the closing one twice, as "{" turned
        // into "}}{": 8 + 8 + 1.
        EXPECT_LE(replaced.size(), text.size() * 17);
    }

    void TurnIntoHexAndBack(const std::string& text) {
        // Broken UTF-8 need not survive the first trip, so the result is not compared with the
        // source text. It must be stable, though: a second trip may not change it.
        const std::string repaired = StringUtility::GetString(StringUtility::GetHex(text));
        EXPECT_EQ(StringUtility::GetString(StringUtility::GetHex(repaired)), repaired);
        StringUtility::GetString(text);
    }

    const DSyntaxSettings settings;
    // Each test has a fresh fixture and so starts from the same seed, which makes a failing input
    // come up again on the next run. All choices draw from this one generator, so adding or
    // removing a draw changes the inputs after it.
    std::mt19937 random{20240611};
};

TEST_F(ScriptFuzz, RandomAndMutatedTextsEndWithinTheirBounds) {
    for (int input = 0; input < INPUTS; ++input) {
        const std::string text = input % 2 == 0 ? RandomText() : MutatedScript();
        // Hex keeps control characters and broken bytes legible in a failure message.
        SCOPED_TRACE(StringUtility::GetHex(text));
        ReadAsScript(text);
        CutWithTokens(text);
        TurnIntoHexAndBack(text);
        if (HasFailure()) break;
    }
}

TEST_F(ScriptFuzz, WrittenCommandsReadBackAsTheyWereWritten) {
    // No word holds a bracket, a brace or a line end, which would change how the text is split. A
    // colon inside a word must come back untouched.
    const std::vector<std::string> words{"Hello", "Bo", "2", "say: hi", "é", "int_liar < 2", "a b", "Tiblo"};
    for (int input = 0; input < INPUTS / 3; ++input) {
        const std::string name = words[Below(words.size())] + "_" + std::to_string(input);
        Strings parameters;
        for (size_t n = 1 + Below(4); n > 0; --n) parameters.push_back(words[Below(words.size())]);
        // WriteCommand removes the first item from the list it is given, so the expected value is
        // copied before the call.
        const Strings written = parameters;
        const Command command = ReadCommand(settings, WriteCommand(settings, name, parameters));
        EXPECT_EQ(command.name, name);
        EXPECT_EQ(command.parameters, written) << input;
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace Testing
