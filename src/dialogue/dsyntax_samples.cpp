// Sample scripts that show the format, each from the branch named "START" on.
#include "dialogue/dsyntax_utility.h"
#include "utility/generic/list_utility.h"

namespace DialogueSyntax::DSyntaxUtility {

using namespace Morvik::GenericUti;

namespace {

// Every generator passes its list through here first, so the random draw in `Say` has at least one
// name to pick from.
Strings OrDefaultActors(Strings actorNames) {
    if (actorNames.empty()) return {"Tiblo", "Marwen"};
    return actorNames;
}

// The name is wrapped, which gives "[BRANCH] {START}" with the default tokens.
std::string Branch(const DSyntaxSettings& settings, std::string_view name) {
    return WriteCommand(settings, settings.COMMAND_BRANCH, name, true);
}

/// A line said by a speaker drawn afresh for it.
std::string Say(const DSyntaxSettings& settings, const Strings& actorNames, std::string_view line) {
    return WriteCommand(settings, ListUtility::GetRandom(actorNames), line);
}

}  // namespace

std::string GenerateDialogueSimple(const DSyntaxSettings& settings, Strings actorNames) {
    actorNames = OrDefaultActors(std::move(actorNames));
    // The operands of + may be evaluated in either order; that does no harm here, since only one
    // of them draws a speaker.
    return Branch(settings, settings.START) + Say(settings, actorNames, "Hello, World!");
}

std::string GenerateDialogueMultiBranches(const DSyntaxSettings& settings, Strings actorNames) {
    actorNames = OrDefaultActors(std::move(actorNames));
    std::string script = Branch(settings, settings.START);
    // No draw here: each actor says the line once, in list order. The two default actors give two
    // lines in this branch and two in the next.
    for (const std::string& actor : actorNames) script += WriteCommand(settings, actor, "Hello, World!");
    script += Branch(settings, "branch_one");
    for (const std::string& actor : actorNames) script += WriteCommand(settings, actor, "We're in branch_one");
    return script;
}

std::string GenerateDialogueChoices(const DSyntaxSettings& settings, Strings actorNames) {
    actorNames = OrDefaultActors(std::move(actorNames));
    // Title and choices are named variables because `WriteListCommand` takes them by non-const
    // reference and removes the items it writes raw. Do not use them again after the call; build
    // new lists for another command.
    Strings title{"Title here"};
    // The first item is the choice's text and the second the branch it leads to, which has to
    // match a name passed to `Branch` below.
    std::vector<Strings> choices{{"Go to branch_one ", "branch_one"}, {"Go to branch_two ", "branch_two"}};
    std::string script = Branch(settings, settings.START);
    script += Say(settings, actorNames, "Let's choose!");
    script += WriteListCommand(settings, settings.COMMAND_CHOICES, title, choices, true) + "\n";
    script += Branch(settings, "branch_one");
    script += Say(settings, actorNames, "We are in branch_one") + "\n";
    script += Branch(settings, "branch_two");
    return script + Say(settings, actorNames, "We are in branch_two");
}

// Lines are added one by one, so that the speakers are drawn in script order.
std::string GenerateComplex(const DSyntaxSettings& settings, Strings actorNames) {
    actorNames = OrDefaultActors(std::move(actorNames));
    Strings title{"Title here"};
    std::vector<Strings> choices{{"Go to branch_one ", "branch_one"}, {"Go to branch_two ", "branch_two"}};
    // Two header items, and the call below leaves the first unwrapped, so the title stands raw and
    // "2" goes in braces. Read back with `parentHasParameters`, the title is still parameter 0,
    // just as the wrapped title of the choices is.
    Strings urgentHeader{"Title here", "2"};
    // After the text and the branch the items vary: index 2 is "speed:3" in the first choice and
    // the condition "int_liar < 2" in the second. Speed and color are therefore best asked for by
    // name, and the last choice has neither, so a query for them needs a default.
    std::vector<Strings> urgentChoices{{"Let's go to branch_one", "branch_one", "speed:3", "color:red"},
                                       {"Let's visit branch_three", "branch_three", "int_liar < 2", "speed:1"},
                                       {"DONE", "branch_four"}};
    std::string script = Branch(settings, settings.START);
    script += Say(settings, actorNames, "Let's choose!");
    script += WriteListCommand(settings, settings.COMMAND_CHOICES, title, choices, true) + "\n";
    script += Branch(settings, "branch_one");
    script += WriteCommand(settings, settings.COMMAND_ONCE, "branch_two");
    script += Say(settings, actorNames, "We are in branch_one, but only for one time");
    // The same variable stands in the condition on the urgent choice for branch_three, so rename
    // it in both places.
    script += WriteCommand(settings, settings.COMMAND_SET, "int_liar += 1");
    // This jump leads back to the first branch, and branch_three likewise jumps to branch_two.
    // Only branch_four, reached through "DONE", has neither a jump nor choices, so it is where the
    // script ends.
    script += WriteCommand(settings, settings.COMMAND_GOTO, settings.START) + "\n";
    script += Branch(settings, "branch_two");
    script += Say(settings, actorNames, "We are in branch_two");
    script += WriteListCommand(settings, settings.COMMAND_URGENT, urgentHeader, urgentChoices) + "\n";
    script += Branch(settings, "branch_three");
    script += Say(settings, actorNames, "We are in branch_three, let go to branch_two");
    script += WriteCommand(settings, settings.COMMAND_GOTO, "branch_two") + "\n";
    script += Branch(settings, "branch_four");
    return script + Say(settings, actorNames, "Finish!");
}

}  // namespace DialogueSyntax::DSyntaxUtility
