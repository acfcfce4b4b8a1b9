/*
 * Pins the exact text that the write functions produce for parameters, commands and list commands,
 * down to spaces and line ends. Some of these calls also take items out of the lists they are
 * given, so the tests check the containers afterwards as well as the text. Settings are passed
 * into each call, and the last test changes them to show that writing and reading follow the same
 * tokens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/dsyntax_utility.h"

namespace Testing {
namespace {

using namespace DialogueSyntax;
using namespace DialogueSyntax::DSyntaxUtility;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(DSyntaxWriter, ParametersAreWrappedAndNamedOnesCarryTheirName) {
    const DSyntaxSettings settings;
    EXPECT_EQ(WriteParameter(settings, "branch_one"), "{branch_one}");
    EXPECT_EQ(WriteParameter(settings, Parameter{"", "red"}), "{red}");
    EXPECT_EQ(WriteParameter(settings, Parameter{"speed", "3"}), "{speed: 3}");
    EXPECT_EQ(WriteCommand(settings, "GOTO", "START"), "[GOTO] START\n");
    EXPECT_EQ(WriteCommand(settings, "BRANCH", "START", true), "[BRANCH] {START}\n");
    // Unwrapped, a single parameter is reduced to its value and the name is lost; wrapping keeps
    // the name.
    EXPECT_EQ(WriteCommand(settings, "Tiblo", Parameter{"speed", "3"}), "[Tiblo] 3\n");
    EXPECT_EQ(WriteCommand(settings, "Tiblo", Parameter{"speed", "3"}, true), "[Tiblo] {speed: 3}\n");
    EXPECT_EQ(WriteCommand(settings, "Tiblo", std::vector<Parameter>{{"", "Hi"}, {"speed", "3"}}),
              "[Tiblo] {Hi}\n{speed: 3}\n");
    // From the last item to the first, and empty items are left out.
    EXPECT_EQ(WriteParameters(settings, Strings{"a", "", "c"}), "{c}{a}");
    EXPECT_EQ(WriteParameters(settings, std::vector<Parameter>{{"", "a"}, {"n", "b"}}), "{n: b}{a}");
}

TEST(DSyntaxWriter, AListWrittenWithARawFirstItemLosesThatItem) {
    const DSyntaxSettings settings;
    // The unwrapped form writes the first item bare and removes it from the caller's list: three
    // items go in, two are left. Wrapping takes nothing out.
    Strings raw{"Hello", "speed:3", "red"};
    EXPECT_EQ(WriteCommand(settings, "Tiblo", raw), "[Tiblo] Hello\n{speed:3}\n{red}\n");
    EXPECT_THAT(raw, ElementsAre("speed:3", "red"));
    Strings wrapped{"Hello", "red"};
    EXPECT_EQ(WriteCommand(settings, "Tiblo", wrapped, true), "[Tiblo] {Hello}\n{red}\n");
    EXPECT_THAT(wrapped, ElementsAre("Hello", "red"));
    Strings none;
    EXPECT_EQ(WriteCommand(settings, "Tiblo", none), "[Tiblo] \n");
}

TEST(DSyntaxWriter, AListCommandHasAHeaderLineAndALineAChild) {
    const DSyntaxSettings settings;
    // With two parents the first is written bare and taken out, and so is the first item of each
    // child. Only "2" and the items behind the labels remain.
    Strings parents{"Title here", "2"};
    std::vector<Strings> children{{"Go", "branch_one", "speed:3"}, {"Stay", "branch_two"}};
    EXPECT_EQ(WriteListCommand(settings, "URGENT", parents, children),
              "[URGENT] Title here{2}\nGo{branch_one}{speed:3}\nStay{branch_two}\n");
    EXPECT_THAT(parents, ElementsAre("2"));
    EXPECT_THAT(children, ElementsAre(ElementsAre("branch_one", "speed:3"), ElementsAre("branch_two")));

    // A lone parent is wrapped and stays in its list, unlike the first of two.
    Strings lone{"Title here"};
    std::vector<Strings> one{{"Go", "branch_one"}};
    EXPECT_EQ(WriteListCommand(settings, "CHOICES", lone, one), "[CHOICES] {Title here}\nGo{branch_one}\n");
    EXPECT_THAT(lone, ElementsAre("Title here"));
    Strings noParents;
    std::vector<Strings> noChildren;
    EXPECT_EQ(WriteListCommand(settings, "CHOICES", noParents, noChildren), "[CHOICES] \n");

    // Parents given as Parameter records are wrapped even when there are two, while a child still
    // gives up its first record: three go in, two remain.
    std::vector<std::vector<Parameter>> records{{{"", "Go"}, {"", "branch_one"}, {"speed", "3"}}};
    EXPECT_EQ(WriteListCommand(settings, "URGENT", std::vector<Parameter>{{"", "Title"}, {"delay", "2"}}, records),
              "[URGENT] {Title}{delay: 2}\nGo{branch_one}{speed: 3}\n");
    EXPECT_EQ(records[0].size(), 2u);
}

TEST(DSyntaxWriter, OtherTokensAndKeywordsShapeTheText) {
    DSyntaxSettings settings;
    settings.TOKEN_COMMAND_OPENING = "<<";
    settings.TOKEN_COMMAND_CLOSING = ">>";
    settings.TOKEN_PARAMETER_OPENING = "(";
    settings.TOKEN_PARAMETER_CLOSING = ")";
    settings.TOKEN_PARAMETER_NAME = "=";
    settings.COMMAND_BRANCH = "SCENE";
    EXPECT_EQ(GenerateDialogueSimple(settings, {"Ada"}), "<<SCENE>> (START)\n<<Ada>> Hello, World!\n");
    EXPECT_EQ(WriteParameter(settings, Parameter{"speed", "3"}), "(speed= 3)");
    EXPECT_THAT(ReadCommands(settings, "<<SCENE>> (START)\n<<Ada>> Hi(speed=3)")[1].parameters,
                ElementsAre("Hi", "speed=3"));
    // A parameter that is never closed runs to the end of the text.
    EXPECT_THAT(ReadCommands(settings, "<<Ada>> (x")[0].parameters, ElementsAre("x"));
    EXPECT_THAT(ReadParameters(settings, "(a)(b)"), ElementsAre("a", "b"));
    // Braces mean nothing once the tokens are changed, so no parameter is found.
    EXPECT_THAT(ReadParameters(settings, "{a}"), IsEmpty());
}

}  // namespace
}  // namespace Testing
