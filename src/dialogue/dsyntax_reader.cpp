// Reading script text into commands.
#include "dialogue/dsyntax_utility.h"
#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace DialogueSyntax::DSyntaxUtility {

using namespace Morvik::GenericUti;
using TextSearch::Find;
using TextSearch::NONE;

namespace {

struct Span {
    size_t start;
    size_t end;
};

/// The text without the first bracketed command name, brackets included.
std::string WithoutName(const DSyntaxSettings& settings, std::string_view text) {
    const std::string& opening = settings.TOKEN_COMMAND_OPENING;
    std::string rest(text);
    const size_t open = Find(rest, opening);
    const size_t close = open == NONE ? NONE : Find(rest, settings.TOKEN_COMMAND_CLOSING, open + 1);
    if (close != NONE && close >= open + opening.size()) {
        rest.erase(open, close + settings.TOKEN_COMMAND_CLOSING.size() - open);
    }
    return rest;
}

/// The values of the brace pairs in order, up to the first empty one, with the spans they were read from. An
/// opening brace that nothing closes ends the list with a warning that shows the whole command.
Strings ReadPairs(const DSyntaxSettings& settings, std::string_view text, std::string_view command,
                  std::vector<Span>& spans) {
    const std::string& opening = settings.TOKEN_PARAMETER_OPENING;
    const std::string& closing = settings.TOKEN_PARAMETER_CLOSING;
    Strings values;
    for (size_t from = 0;;) {
        const size_t open = Find(text, opening, from);
        if (open == NONE) break;
        const size_t close = Find(text, closing, open + 1);
        if (close == NONE) {
            TextSearch::Report("[DSyntaxUtility] ReadCommand: expecting another '" + closing + "' in this text:\n" +
                               std::string(command));
            break;
        }
        if (close < open + opening.size()) break;
        const std::string_view value =
            TextSearch::Trim(text.substr(open + opening.size(), close - open - opening.size()));
        if (value.empty()) break;
        values.emplace_back(value);
        from = close + closing.size();
        spans.push_back({open, from});
    }
    return values;
}

std::string WithoutSpans(std::string_view text, const std::vector<Span>& spans) {
    std::string rest;
    size_t from = 0;
    for (const Span& span : spans) {
        rest.append(text.substr(from, span.start - from));
        from = span.end;
    }
    return rest.append(text.substr(from));
}

}  // namespace

Strings ReadParameters(const DSyntaxSettings& settings, std::string_view text) {
    return StringUtility::ExtractAll(text, settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING, "",
                                     true);
}

std::string ReadParameter(const DSyntaxSettings& settings, std::string_view text) {
    return StringUtility::Extract(text, settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING, "", true);
}

std::string RemoveWrapperTokens(const DSyntaxSettings& settings, std::string_view text) {
    std::string rest(text);
    for (const std::string* token : {&settings.TOKEN_COMMAND_OPENING, &settings.TOKEN_COMMAND_CLOSING,
                                     &settings.TOKEN_PARAMETER_OPENING, &settings.TOKEN_PARAMETER_CLOSING}) {
        for (size_t at = Find(rest, *token); at != NONE; at = Find(rest, *token, at)) rest.erase(at, token->size());
    }
    return std::string(TextSearch::Trim(rest));
}

// The free text is what stands outside the command's brackets and the brace pairs that were read, as it was
// written: a parameter's value that also occurs in the free text leaves the free text alone.
Command ReadCommand(const DSyntaxSettings& settings, std::string_view text) {
    Command command;
    command.rawText = text;
    command.name = StringUtility::Extract(text, settings.TOKEN_COMMAND_OPENING, settings.TOKEN_COMMAND_CLOSING);
    const std::string rest = WithoutName(settings, text);
    std::vector<Span> spans;
    command.parameters = ReadPairs(settings, rest, text, spans);
    std::string freeText = RemoveWrapperTokens(settings, WithoutSpans(rest, spans));
    if (!freeText.empty()) command.parameters.insert(command.parameters.begin(), std::move(freeText));
    return command;
}

std::vector<Command> ReadCommands(const DSyntaxSettings& settings, std::string_view text) {
    std::vector<Command> commands;
    for (const std::string& piece : StringUtility::SplitAfterToken(text, settings.TOKEN_COMMAND_OPENING)) {
        commands.push_back(ReadCommand(settings, piece));
    }
    return commands;
}

std::vector<std::vector<Command>> ReadCommandsByGroups(const DSyntaxSettings& settings, std::string_view text,
                                                       std::string_view separatorCommandName) {
    const std::string separator =
        settings.TOKEN_COMMAND_OPENING + std::string(separatorCommandName) + settings.TOKEN_COMMAND_CLOSING;
    std::vector<std::vector<Command>> groups;
    for (const std::string& group : StringUtility::SplitAfterToken(text, separator)) {
        groups.push_back(ReadCommands(settings, group));
    }
    return groups;
}

}  // namespace DialogueSyntax::DSyntaxUtility
