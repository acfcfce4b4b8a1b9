/*
 * Checks the data types of a dialogue script and the settings that spell its tokens, on values
 * built by hand instead of parsed scripts. A condition finds its check by comparing a token with
 * the settings it is given, and a choice takes its target from its conditions. The settings are
 * then tested on their own: their command names, their stored faces and how a YAML file changes
 * them. Each test builds its own objects, so the tests can run in any order.
 */
#include "dialogue/dsyntax_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogue/dsyntax_nodes.h"
#include "dialogue/dsyntax_settings.h"
#include "engine/content/fields.h"
#include "utility/generic/string_utility.h"

namespace Testing {
namespace {

using namespace DialogueSyntax;
using namespace DialogueSyntax::DSyntaxData;
using testing::ElementsAre;
using Key = Condition::CheckKey;

// The token must match in full: it is not trimmed, so " ==" is Unassigned, and so are the reversed
// "=>" and the empty token.
TEST(DSyntaxData, AConditionTakesItsCheckFromTheExactComparisonToken) {
    const DSyntaxSettings settings;
    const struct {
        const char* token;
        Key key;
    } cases[] = {{"!=", Key::NotEqual},       {"==", Key::Equal},       {">", Key::GreaterThan}, {"<", Key::LessThan},
                 {">=", Key::GreaterOrEqual}, {"<=", Key::LessOrEqual}, {"=>", Key::Unassigned}, {"=", Key::Unassigned},
                 {" ==", Key::Unassigned},    {"", Key::Unassigned}};
    for (const auto& c : cases) {
        EXPECT_EQ(Condition({"int_liar", "int", "2"}, c.token, "branch_one", settings).checkKey, c.key) << c.token;
    }
    // The comparison words come from the settings, not from the code. Once "is" stands for equal,
    // "==" no longer means anything.
    DSyntaxSettings worded;
    worded.TOKEN_IS_EQUAL = "is";
    EXPECT_EQ(Condition({}, "is", "b", worded).checkKey, Key::Equal);
    EXPECT_EQ(Condition({}, "==", "b", worded).checkKey, Key::Unassigned);
}

// Only the order of the conditions decides here, not their checks: {toOne, toTwo} leads to
// branch_one and {toTwo, toOne} to branch_two. Without conditions there is no branch name at all,
// which is nullopt and not an empty string.
TEST(DSyntaxData, AChoiceLeadsWhereItsFirstConditionLeads) {
    const Condition toOne({}, Key::Equal, "branch_one");
    const Condition toTwo({}, Key::LessThan, "branch_two");
    EXPECT_EQ(NodeChoices::Choice({"Go", "c1"}, {}).toBranchName(), std::nullopt);
    EXPECT_EQ(NodeChoices::Choice({"Go", "c1"}, {toOne, toTwo}).toBranchName(), "branch_one");
    const NodeUrgent::Choice urgent({"Run", "u1"}, {toTwo, toOne}, "3", "red");
    EXPECT_EQ(urgent.toBranchName(), "branch_two");
    EXPECT_EQ(urgent.speed, "3");
    EXPECT_EQ(NodeUrgent::Choice({"Run", "u1"}, {}, "1", "").toBranchName(), std::nullopt);
}

TEST(DSyntaxData, NodesStartWithTheirDocumentedDefaults) {
    const Node::Variable blank;
    EXPECT_EQ(blank.varName, "");
    EXPECT_EQ(blank.varType, "str");
    EXPECT_EQ(blank.varValue, "");
    // A spoken line built without expression, gesture or duration has -1 for the first two and 2.2
    // for the last.
    const NodeSay say("Tiblo", "Hello", "s1", {"Hello", "t1"});
    EXPECT_EQ(say.expression, -1);
    EXPECT_EQ(say.gesture, -1);
    EXPECT_FLOAT_EQ(say.duration, 2.2f);

    Branch branch{"START", {}};
    // A branch holds nodes of different kinds through shared pointers to their base, so code that
    // needs a certain kind has to cast.
    branch.nodes.push_back(std::make_shared<NodeGoTo>("GOTO", "branch_one", "g1", "branch_one"));
    branch.nodes.push_back(std::make_shared<NodeSet>("SET", "x += 1", "s2", Node::Variable("x", "int", "1"),
                                                     NodeSet::OperationType::Increment));
    const Tree tree{{branch}, {{"0", "x", "int", "v1", "global", "key"}}, {{"Tiblo", "tiblo_prefab"}}};
    // The cast to a reference throws if the node is of another kind, so this line checks the type
    // as well as the branch name.
    EXPECT_EQ(dynamic_cast<const NodeGoTo&>(*tree.branches[0].nodes[0]).toBranchName, "branch_one");
    EXPECT_EQ(tree.branches[0].nodes[1]->parameter, "x += 1");
    EXPECT_EQ(tree.variables[0].publicKey, "key");
}

TEST(DSyntaxSettings, CommandNamesComeFreshInDeclaredOrder) {
    DSyntaxSettings settings;
    std::vector<std::string> names = settings.GetCommandNames();
    EXPECT_THAT(names, ElementsAre("BRANCH", "CHOICES", "URGENT", "GOTO", "IF", "SET", "ONCE", "START", "PASS"));
    // Clearing the returned list must not touch the settings: the next call still gives nine
    // names. The list is built from the current fields, so a renamed command shows up at its old
    // place, index 3.
    names.clear();
    settings.COMMAND_GOTO = "JUMP";
    EXPECT_EQ(settings.GetCommandNames().size(), 9u);
    EXPECT_EQ(settings.GetCommandNames()[3], "JUMP");
}

// Each face is stored as its UTF-8 bytes in hexadecimal, joined by dashes: U+1F914 is F0 9F A4 94
// and so "F0-9F-A4-94". GetString turns that text back into the character.
TEST(DSyntaxSettings, ExpressionsAreTheHexadecimalBytesOfTheirFaces) {
    const DSyntaxSettings settings;
    EXPECT_EQ(settings.EXPRESSION_LISTENING, "F0-9F-A4-94");
    const std::pair<const std::string&, const char*> faces[] = {
        {settings.EXPRESSION_LISTENING, "\U0001F914"}, {settings.EXPRESSION_SAD, "\U0001F641"},
        {settings.EXPRESSION_HAPPY_BIT, "\U0001F642"}, {settings.EXPRESSION_HAPPY, "\U0001F601"},
        {settings.EXPRESSION_CONFUSED, "\U0001F615"},  {settings.EXPRESSION_SURPRISED, "\U0001F62E"},
        {settings.EXPRESSION_ANGRY, "\U0001F620"},     {settings.EXPRESSION_UNTRUST, "\U0001F928"},
    };
    for (const auto& [stored, face] : faces) EXPECT_EQ(Morvik::GenericUti::StringUtility::GetString(stored), face);
}

TEST(DSyntaxSettings, ADesignerFileOverridesTheTokensItNames) {
    DSyntaxSettings settings;
    const Engine::DataNode file = Engine::ParseYaml(
        "TOKEN_PARAMETER_OPENING: '('\nTOKEN_PARAMETER_CLOSING: ')'\nCOMMAND_BRANCH: SCENE\n"
        "italic: {oldOpenToken: _, oldCloseToken: _, newOpenToken: <em>, newCloseToken: </em>}\n",
        "dialogue.yaml");
    // Reads into settings that already hold their defaults. Tokens the file leaves out keep them,
    // as the command bracket and the bold token show below.
    Engine::Read(file, settings, Engine::ReadContext{});
    EXPECT_EQ(settings.TOKEN_PARAMETER_OPENING, "(");
    EXPECT_EQ(settings.TOKEN_PARAMETER_CLOSING, ")");
    EXPECT_EQ(settings.COMMAND_BRANCH, "SCENE");
    EXPECT_EQ(settings.italic.newOpenToken, "<em>");
    EXPECT_EQ(settings.TOKEN_COMMAND_OPENING, "[");
    EXPECT_EQ(settings.bold.oldOpenToken, "**");
}

}  // namespace
}  // namespace Testing
