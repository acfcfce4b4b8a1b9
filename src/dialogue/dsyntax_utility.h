// Writes dialogue commands as script text, reads script text back into commands, answers parameter queries on
// read commands, and makes sample scripts that show the format. With the default tokens a script reads:
//
//     [BRANCH] {START}
//     [Tiblo] Hello there{speed: 3}
//     [CHOICES] {Title here}
//     Go to branch_one {branch_one}
//
// A command is its name in brackets, then free text and parameters in braces. A list command (choices) has a header
// line and one line a child: the child's free text, then its parameters. The command opening token must not occur
// inside any text, since reading cuts the script at every one. Nothing here keeps state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/dsyntax_settings.h"

namespace DialogueSyntax::DSyntaxUtility {

using Strings = std::vector<std::string>;

struct Command {
    /// The value of the parameter of that name (written "name: value", the name matched ignoring case) or, when no
    /// parameter has that name, the parameter at `index`; `defaultValue` for a missing index, and for an item at the
    /// index that is itself a named parameter.
    static std::string GetParameter(std::string_view parameterNameToken, const Strings& parameters,
                                    std::string_view parameterName, int index, std::string_view defaultValue = "");
    std::string GetParameter(const DSyntaxSettings& settings, std::string_view parameterName, int index,
                             std::string_view defaultValue = "") const;
    std::string GetParameter(const DSyntaxSettings& settings, int index, std::string_view defaultValue = "") const;

    /// The text between the command brackets.
    std::string name;
    /// The free text first, when there is any, then the values of the brace pairs.
    Strings parameters;
    /// What the command was read from.
    std::string rawText;
};

/// A command whose children each have a line of their own, such as the choices of `CHOICES`.
struct ListCommand : Command {
    ListCommand(const Command& command, std::vector<Strings> childParameters_)
        : Command(command), childParameters(std::move(childParameters_)) {}

    /// The item untrimmed and as it stands; `defaultValue` for a missing child or index.
    std::string GetChildParameter(int indexList, int index, std::string_view defaultValue = "") const;
    /// `Command::GetParameter` over one child.
    std::string GetChildParameter(const DSyntaxSettings& settings, int indexList, std::string_view parameterName,
                                  int index, std::string_view defaultValue = "") const;

    /// One list a child line: its free text, then its parameters.
    std::vector<Strings> childParameters;
};

struct Parameter {
    /// Empty for an unnamed parameter.
    std::string name;
    std::string value;
};

// Writing. The forms that take a list of texts remove from it the items they write raw.
std::string WriteParameter(const DSyntaxSettings& settings, std::string_view parameter);
std::string WriteParameter(const DSyntaxSettings& settings, const Parameter& parameter);
std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, std::string_view parameter,
                         bool wrapParameter = false);
std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, const Parameter& parameter,
                         bool wrapParameter = false);
/// The first item raw on the command's line unless `wrapFirstParameter`; every further item wrapped, a line each.
std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, Strings& parameters,
                         bool wrapFirstParameter = false);
std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                         const std::vector<Parameter>& parameters);
/// A lone parent parameter is always wrapped; each child's first item is its raw text.
std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName, Strings& parentParameters,
                             std::vector<Strings>& childParameters, bool wrapParentFirstParameter = false);
std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName,
                             const std::vector<Parameter>& parentParameters,
                             std::vector<std::vector<Parameter>>& childParameters);
/// From the last item to the first, empty items left out.
std::string WriteParameters(const DSyntaxSettings& settings, const Strings& parameters);
std::string WriteParameters(const DSyntaxSettings& settings, const std::vector<Parameter>& parameters);

// Reading.
/// The trimmed values of the brace pairs in order, up to the first empty pair.
Strings ReadParameters(const DSyntaxSettings& settings, std::string_view text);
std::string ReadParameter(const DSyntaxSettings& settings, std::string_view text);
/// The text without any command or parameter token, trimmed.
std::string RemoveWrapperTokens(const DSyntaxSettings& settings, std::string_view text);
Command ReadCommand(const DSyntaxSettings& settings, std::string_view text);
std::vector<Command> ReadCommands(const DSyntaxSettings& settings, std::string_view text);
/// One group from each command of that name up to the next one; text before the first is dropped.
std::vector<std::vector<Command>> ReadCommandsByGroups(const DSyntaxSettings& settings, std::string_view text,
                                                       std::string_view separatorCommandName);
/// Reads the command's text again as a header and child lines. With `parentHasParameters`, as choices are read,
/// the header's free text and the brace pairs up to the first child's text are the parent parameters.
ListCommand ConvertToListCommand(const Command& command, const DSyntaxSettings& settings, bool parentHasParameters);

// Sample scripts. Each line said is said by a speaker drawn at random from `actorNames`, "Tiblo" and "Marwen" when
// none are given.
std::string GenerateDialogueSimple(const DSyntaxSettings& settings, Strings actorNames = {});
std::string GenerateDialogueMultiBranches(const DSyntaxSettings& settings, Strings actorNames = {});
std::string GenerateDialogueChoices(const DSyntaxSettings& settings, Strings actorNames = {});
std::string GenerateComplex(const DSyntaxSettings& settings, Strings actorNames = {});

}  // namespace DialogueSyntax::DSyntaxUtility
