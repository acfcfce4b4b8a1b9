/*
 * Checks how dialogue scripts are written as text and read back as commands, list commands and
 * branch groups. Most tests feed a generated or fixed script to the reader and compare names and
 * parameters in order. Where a list command is needed, the plain command is read first and then
 * converted from its raw text layout into a header and children. The fixture's log recorder
 * catches warnings, so the tests check both what is reported and what must pass in silence.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/dsyntax_utility.h"
#include "engine/core/random.h"
#include "support/log_recorder.h"

namespace Testing {
namespace {

using namespace DialogueSyntax;
using namespace DialogueSyntax::DSyntaxUtility;
using testing::ElementsAre;
using testing::IsEmpty;

// Serves as the expected output of GenerateComplex and as input to the reader. Other tests pick
// commands from it by position, with CHOICES at index 2 and URGENT at index 10, so an added or
// removed command shifts them.
constexpr const char* COMPLEX_SCRIPT =
    "[BRANCH] {START}\n"
    "[Tiblo] Let's choose!\n"
    "[CHOICES] {Title here}\n"
    "Go to branch_one {branch_one}\n"
    "Go to branch_two {branch_two}\n"
    "\n"
    "[BRANCH] {branch_one}\n"
    "[ONCE] branch_two\n"
    "[Tiblo] We are in branch_one, but only for one time\n"
    "[SET] int_liar += 1\n"
    "[GOTO] START\n"
    "\n"
    "[BRANCH] {branch_two}\n"
    "[Tiblo] We are in branch_two\n"
    "[URGENT] Title here{2}\n"
    "Let's go to branch_one{branch_one}{speed:3}{color:red}\n"
    "Let's visit branch_three{branch_three}{int_liar < 2}{speed:1}\n"
    "DONE{branch_four}\n"
    "\n"
    "[BRANCH] {branch_three}\n"
    "[Tiblo] We are in branch_three, let go to branch_two\n"
    "[GOTO] branch_two\n"
    "\n"
    "[BRANCH] {branch_four}\n"
    "[Tiblo] Finish!\n";

class DSyntaxReader : public testing::Test {
protected:
    // Reduces commands to their names, so a test can check the order of a whole script in one
    // comparison.
    std::vector<std::string> NamesOf(const std::vector<Command>& commands) {
        std::vector<std::string> names;
        for (const Command& command : commands) names.push_back(command.name);
        return names;
    }

    const DSyntaxSettings settings;
    // Warnings logged during a test are taken from here; an empty result shows that the reader
    // accepted the text without complaint.
    LogRecorder log;
};

TEST_F(DSyntaxReader, TheComplexSampleIsWrittenLineByLine) {
    // With a single speaker there is nothing left to chance, so the text can be compared in full.
    EXPECT_EQ(GenerateComplex(settings, {"Tiblo"}), COMPLEX_SCRIPT);
}

TEST_F(DSyntaxReader, TheComplexSampleReadsBackCommandByCommand) {
    const std::vector<Command> commands = ReadCommands(settings, GenerateComplex(settings, {"Tiblo"}));
    EXPECT_THAT(NamesOf(commands),
                ElementsAre("BRANCH", "Tiblo", "CHOICES", "BRANCH", "ONCE", "Tiblo", "SET", "GOTO", "BRANCH", "Tiblo",
                            "URGENT", "BRANCH", "Tiblo", "GOTO", "BRANCH", "Tiblo"));
    // Free text comes first in the parameters and the values in braces follow. BRANCH has no free
    // text, so its brace value moves up to index 0.
    EXPECT_THAT(commands[0].parameters, ElementsAre("START"));
    EXPECT_THAT(commands[1].parameters, ElementsAre("Let's choose!"));
    EXPECT_THAT(commands[4].parameters, ElementsAre("branch_two"));
    EXPECT_THAT(commands[6].parameters, ElementsAre("int_liar += 1"));
    EXPECT_THAT(commands[7].parameters, ElementsAre("START"));
    // Read as a plain command, the choices keep their texts as written; the branch names stay in the braces.
    EXPECT_THAT(commands[2].parameters,
                ElementsAre("Go to branch_one \nGo to branch_two", "Title here", "branch_one", "branch_two"));
    // The raw text keeps the braces and inner line breaks but not the blank line that separates
    // this branch from the next.
    EXPECT_EQ(commands[2].rawText,
              "[CHOICES] {Title here}\nGo to branch_one {branch_one}\nGo to branch_two {branch_two}");
    EXPECT_THAT(log.Take(), IsEmpty());
}

// The last argument of ConvertToListCommand decides where the header line goes: with true its
// values become the parent's parameters, with false they become the first child.
TEST_F(DSyntaxReader, ListCommandsOfTheComplexSampleReadAsHeaderAndChildren) {
    const std::vector<Command> commands = ReadCommands(settings, COMPLEX_SCRIPT);
    const ListCommand choices = ConvertToListCommand(commands[2], settings, true);
    EXPECT_EQ(choices.name, "CHOICES");
    EXPECT_THAT(choices.parameters, ElementsAre("Title here"));
    EXPECT_THAT(choices.childParameters, ElementsAre(ElementsAre("Go to branch_one", "branch_one"),
                                                     ElementsAre("Go to branch_two", "branch_two")));

    const ListCommand urgent = ConvertToListCommand(commands[10], settings, true);
    // The title and its "{2}" are both on the header line, so both go to the parent. In each child
    // the text comes first and its braces follow in the order written, with named values such as
    // "speed:3" still unsplit.
    EXPECT_THAT(urgent.parameters, ElementsAre("Title here", "2"));
    EXPECT_THAT(urgent.childParameters,
                ElementsAre(ElementsAre("Let's go to branch_one", "branch_one", "speed:3", "color:red"),
                            ElementsAre("Let's visit branch_three", "branch_three", "int_liar < 2", "speed:1"),
                            ElementsAre("DONE", "branch_four")));

    const ListCommand headerAsChild = ConvertToListCommand(commands[10], settings, false);
    EXPECT_THAT(headerAsChild.parameters, IsEmpty());
    // Four children are the header and the three choices, which moves each choice up by one: DONE
    // is now at index 3.
    ASSERT_EQ(headerAsChild.childParameters.size(), 4u);
    EXPECT_THAT(headerAsChild.childParameters[0], ElementsAre("Title here", "2"));
    EXPECT_THAT(headerAsChild.childParameters[3], ElementsAre("DONE", "branch_four"));
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(DSyntaxReader, GroupingByBranchGivesOneGroupABranch) {
    const auto groups = ReadCommandsByGroups(settings, COMPLEX_SCRIPT, "BRANCH");
    // Must stop the test on a wrong count, because the loop below uses the group index to read the
    // five expected entries.
    ASSERT_EQ(groups.size(), 5u);
    // The counts include the BRANCH command that opens each group. They add up to 3 + 5 + 3 + 3 +
    // 2 = 16, the number of commands in the whole script, so none is lost or read twice.
    const struct {
        const char* branch;
        size_t commands;
    } expected[] = {{"START", 3}, {"branch_one", 5}, {"branch_two", 3}, {"branch_three", 3}, {"branch_four", 2}};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i][0].name, "BRANCH");
        EXPECT_THAT(groups[i][0].parameters, ElementsAre(expected[i].branch));
        EXPECT_EQ(groups[i].size(), expected[i].commands) << expected[i].branch;
    }
}

TEST_F(DSyntaxReader, TheShorterSamplesReadBack) {
    const auto simple = ReadCommands(settings, GenerateDialogueSimple(settings));
    // Without a list of speakers the generator draws one of its own two, so either name is right.
    EXPECT_THAT(NamesOf(simple), ElementsAre("BRANCH", testing::AnyOf("Tiblo", "Marwen")));
    EXPECT_THAT(simple[1].parameters, ElementsAre("Hello, World!"));

    const auto multi = ReadCommands(settings, GenerateDialogueMultiBranches(settings, {"Ada", "Bo"}));
    // Two given speakers take turns within each branch, beginning again with the first.
    EXPECT_THAT(NamesOf(multi), ElementsAre("BRANCH", "Ada", "Bo", "BRANCH", "Ada", "Bo"));
    EXPECT_THAT(multi[3].parameters, ElementsAre("branch_one"));
    EXPECT_THAT(multi[5].parameters, ElementsAre("We're in branch_one"));

    const std::string choicesScript = GenerateDialogueChoices(settings, {"Ada"});
    // Compares only the text before the first blank line, which is the whole START branch.
    EXPECT_EQ(choicesScript.substr(0, choicesScript.find("\n\n")),
              "[BRANCH] {START}\n[Ada] Let's choose!\n[CHOICES] {Title here}\nGo to branch_one {branch_one}\n"
              "Go to branch_two {branch_two}");
    const auto choices = ReadCommands(settings, choicesScript);
    EXPECT_THAT(NamesOf(choices), ElementsAre("BRANCH", "Ada", "CHOICES", "BRANCH", "Ada", "BRANCH", "Ada"));
    EXPECT_THAT(
        ConvertToListCommand(choices[2], settings, true).childParameters,
        ElementsAre(ElementsAre("Go to branch_one", "branch_one"), ElementsAre("Go to branch_two", "branch_two")));
    EXPECT_THAT(choices[6].parameters, ElementsAre("We are in branch_two"));
}

// The same seed must give the same script, and eight different seeds together must bring up both
// speakers. Seeding just before each script keeps earlier draws from changing the result.
TEST_F(DSyntaxReader, EachLineIsSaidByASpeakerDrawnFromTheSeed) {
    const auto script = [this](std::uint64_t seed) {
        Engine::Random::Seed(seed);
        return GenerateComplex(settings);
    };
    EXPECT_EQ(script(4), script(4));
    std::set<std::string> speakers;
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        for (const Command& command : ReadCommands(settings, script(seed))) {
            if (command.name == "Tiblo" || command.name == "Marwen") speakers.insert(command.name);
        }
    }
    // The set is sorted, so Marwen comes before Tiblo whichever spoke first.
    EXPECT_THAT(speakers, ElementsAre("Marwen", "Tiblo"));
}

TEST_F(DSyntaxReader, FreeTextStaysAsWrittenWhenItHoldsAParameterValue) {
    const struct {
        const char* text;
        std::vector<std::string> parameters;
    } cases[] = {
        {"[Tiblo] I have 2 cats {2}", {"I have 2 cats", "2"}},
        {"[Tiblo] Hi there{speed: 3}", {"Hi there", "speed: 3"}},
        {"[Tiblo] Tiblo says hi", {"Tiblo says hi"}},
        // An empty pair ends the parameters; what follows joins the free text without its braces.
        {"[Tiblo] hi {b}{}{c}", {"hi c", "b"}},
        {"[BRANCH] { branch_one }", {"branch_one"}},
        {"[GOTO]", {}},
    };
    for (const auto& c : cases) {
        const Command command = ReadCommand(settings, c.text);
        EXPECT_EQ(command.parameters, c.parameters) << c.text;
        // The raw text stays exactly as given, even where the parameters were trimmed or
        // rearranged.
        EXPECT_EQ(command.rawText, c.text);
    }
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(DSyntaxReader, AnUnclosedBraceEndsTheParametersWithAWarning) {
    // The closed pair is taken out first, which leaves the spaces on both of its sides. The open
    // brace is then dropped and its text joins the free text: "hi {b} {c" becomes "hi  c" with two
    // spaces.
    EXPECT_THAT(ReadCommand(settings, "[Tiblo] hi {b} {c").parameters, ElementsAre("hi  c", "b"));
    EXPECT_THAT(log.Take(),
                ElementsAre("[DSyntaxUtility] ReadCommand: expecting another '}' in this text:\n[Tiblo] hi {b} {c"));
}

// In both cases the command after the stray text is still read. A single character passes in
// silence, while "xy" gives a warning that quotes both the stray text and the script around it.
TEST_F(DSyntaxReader, TextBeforeTheFirstCommandIsDroppedAndReportedFromTwoCharacters) {
    EXPECT_THAT(NamesOf(ReadCommands(settings, "x [BRANCH] {START}")), ElementsAre("BRANCH"));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_THAT(NamesOf(ReadCommands(settings, "xy\n[BRANCH] {START}")), ElementsAre("BRANCH"));
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] SeparateToList: expecting another '['\n in this text: xy"
                                        "\n\nLocated inside this text:\nxy\n[BRANCH] {START}"));
}

// Without braces round the title, nothing marks the end of the header. The free text runs over the
// line break up to the first brace, so the title and the first choice become one parent parameter
// and no child is left.
TEST_F(DSyntaxReader, AHandWrittenRawChoicesHeaderTakesTheFirstChildIntoTheParent) {
    const Command command = ReadCommand(settings, "[CHOICES] Title here\nGo to branch_one {branch_one}\n");
    const ListCommand list = ConvertToListCommand(command, settings, true);
    EXPECT_THAT(list.parameters, ElementsAre("Title here\nGo to branch_one", "branch_one"));
    EXPECT_THAT(list.childParameters, IsEmpty());
}

// Both header values still reach the parent. The missing choices give an empty child list and a
// single warning, so a caller has to expect a list command without children.
TEST_F(DSyntaxReader, AListCommandWithParentParametersButNoChildWarnsOnce) {
    const ListCommand list = ConvertToListCommand(ReadCommand(settings, "[CHOICES] {Title here}{2}"), settings, true);
    EXPECT_THAT(list.parameters, ElementsAre("Title here", "2"));
    EXPECT_THAT(list.childParameters, IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("[StringUtility] ExtractByTokens: cannot find '{' in this text:\n}"));
}

// A name is looked up first, regardless of case, and its value is given without the name: "speed"
// finds "Speed: 3" and gives "3". If the name is missing, the index is used, so "color" with index
// 0 gives the free text.
TEST_F(DSyntaxReader, ParametersAreFoundByNameOrByIndex) {
    const Command said = ReadCommand(settings, "[Tiblo] Hi there{Speed: 3}{time 10:30}");
    EXPECT_EQ(said.GetParameter(settings, "speed", 0), "3");
    EXPECT_EQ(said.GetParameter(settings, "color", 0), "Hi there");
    EXPECT_EQ(said.GetParameter(settings, 0), "Hi there");
    // Named items, and unnamed ones that hold the name token, are not given out by index.
    EXPECT_EQ(said.GetParameter(settings, 1, "none"), "none");
    EXPECT_EQ(said.GetParameter(settings, 2, "none"), "none");
    // Index 3 is past the last parameter, so the default is returned, trimmed like any other
    // value.
    EXPECT_EQ(said.GetParameter(settings, 3, " none "), "none");
    // The static form takes the name token and the list directly. "A" matches "a = 1" by name,
    // while an empty name goes straight to the index and gives " b " without its spaces.
    EXPECT_EQ(Command::GetParameter("=", {"a = 1", " b "}, "A", 1), "1");
    EXPECT_EQ(Command::GetParameter("=", {"a = 1", " b "}, "", 1), "b");

    const ListCommand urgent = ConvertToListCommand(ReadCommands(settings, COMPLEX_SCRIPT)[10], settings, true);
    EXPECT_EQ(urgent.GetChildParameter(settings, 0, "speed", 0), "3");
    EXPECT_EQ(urgent.GetChildParameter(settings, 0, "", 1), "branch_one");
    // Child 0 does have an item at index 2, but it is the named "speed:3", so the call gives the
    // empty default. The form without settings further down has no name token to go by and returns
    // the same item whole.
    EXPECT_EQ(urgent.GetChildParameter(settings, 0, "", 2), "");
    EXPECT_EQ(urgent.GetChildParameter(settings, 3, "speed", 0, "none"), "none");
    EXPECT_EQ(urgent.GetChildParameter(0, 2), "speed:3");
    // A parameter index past the end and a negative child index both give the default instead of
    // failing.
    EXPECT_EQ(urgent.GetChildParameter(2, 5, "none"), "none");
    EXPECT_EQ(urgent.GetChildParameter(-1, 0, "none"), "none");
}

TEST_F(DSyntaxReader, WrapperTokensAreRemovedFromText) {
    // Brackets and braces go even without a partner, like the last "}" here, and the ends are
    // trimmed while the space inside stays.
    EXPECT_EQ(RemoveWrapperTokens(settings, " [a]{b} c} "), "ab c");
    EXPECT_EQ(ReadParameter(settings, "x { a } {b}"), "a");
    // A text without braces is not an error when one value is read: the result is empty and
    // nothing is logged.
    EXPECT_EQ(ReadParameter(settings, "x"), "");
    // The empty pair ends the reading, so the "{c}" after it is left out.
    EXPECT_THAT(ReadParameters(settings, "{a} {b} {} {c}"), ElementsAre("a", "b"));
    EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace Testing
