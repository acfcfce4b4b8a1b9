// Reading a command again as a header line and child lines. Every loop here cuts the text shorter each turn, so
// text of any shape ends the reading.
#include "dialogue/dsyntax_utility.h"
#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace DialogueSyntax::DSyntaxUtility {

using namespace Morvik::GenericUti;
using TextSearch::Find;
using TextSearch::NONE;

namespace {

/// Where the brace pair that the text's first opening brace begins closes, or `NONE`.
size_t PairClose(const DSyntaxSettings& settings, std::string_view text) {
    const size_t open = Find(text, settings.TOKEN_PARAMETER_OPENING);
    if (open == NONE) return NONE;
    const size_t close = Find(text, settings.TOKEN_PARAMETER_CLOSING, open + 1);
    return close != NONE && close >= open + settings.TOKEN_PARAMETER_OPENING.size() ? close : NONE;
}

/// The value of the first brace pair. Without a whole pair, the helpers' warning is logged and there is none.
std::optional<std::string> TakePair(const DSyntaxSettings& settings, std::string& text) {
    const size_t close = PairClose(settings, text);
    std::string value =
        StringUtility::Extract(text, settings.TOKEN_PARAMETER_OPENING, settings.TOKEN_PARAMETER_CLOSING);
    if (close == NONE) return std::nullopt;
    text.erase(0, close);  // starts at the pair's closing brace
    return value;
}

/// The free text between the closing brace at the front and the next opening brace.
std::string TextAfterPair(const DSyntaxSettings& settings, std::string_view text, bool quiet) {
    return StringUtility::Extract(text, settings.TOKEN_PARAMETER_CLOSING, settings.TOKEN_PARAMETER_OPENING, "", quiet);
}

/// Reads the parent parameters and leaves the text at the first child: the header's free text, then brace pairs up
/// to the first free text that follows one.
std::string ReadParents(const DSyntaxSettings& settings, std::string text, Strings& parents) {
    std::string first = StringUtility::Extract(text, settings.TOKEN_COMMAND_CLOSING, settings.TOKEN_PARAMETER_OPENING);
    if (!first.empty()) parents.push_back(std::move(first));
    const size_t firstOpen = Find(text, settings.TOKEN_PARAMETER_OPENING);
    text.erase(0, firstOpen == NONE ? text.size() : firstOpen);
    while (!TextSearch::Trim(text).empty()) {
        std::optional<std::string> value = TakePair(settings, text);
        if (!value) break;
        parents.push_back(std::move(*value));
        if (!TextAfterPair(settings, text, false).empty()) break;  // a child begins; its "}" stays in front
        text.erase(0, settings.TOKEN_PARAMETER_CLOSING.size());
    }
    return text;
}

/// Without parent parameters the header's free text reads as a first child.
std::string WithoutCommands(const DSyntaxSettings& settings, std::string_view text) {
    const std::string rest =
        StringUtility::RemoveByTokens(text, settings.TOKEN_COMMAND_OPENING, settings.TOKEN_COMMAND_CLOSING);
    return settings.TOKEN_PARAMETER_CLOSING + std::string(TextSearch::Trim(rest));
}

/// Each free text that follows a closing brace and precedes an opening one starts a child; the brace pairs after it
/// are its parameters.
std::vector<Strings> ReadChildren(const DSyntaxSettings& settings, std::string text, std::string_view rawText) {
    std::vector<Strings> children;
    while (TextSearch::Contains(text, settings.TOKEN_PARAMETER_OPENING) &&
           TextSearch::Contains(text, settings.TOKEN_PARAMETER_CLOSING)) {
        std::string childText = TextAfterPair(settings, text, true);
        if (!childText.empty()) children.push_back({std::move(childText)});
        text.erase(0, Find(text, settings.TOKEN_PARAMETER_OPENING));
        std::optional<std::string> value = TakePair(settings, text);
        if (!value) break;
        if (children.empty()) {
            TextSearch::Report("[DSyntaxUtility] ConvertToListCommand: '" + *value +
                               "' stands before the text of any child, in this text:\n" + std::string(rawText));
        } else {
            children.back().push_back(std::move(*value));
        }
    }
    return children;
}

}  // namespace

ListCommand ConvertToListCommand(const Command& command, const DSyntaxSettings& settings, bool parentHasParameters) {
    ListCommand list(command, {});
    list.parameters.clear();
    const std::string text(TextSearch::Trim(command.rawText));
    const std::string rest =
        parentHasParameters ? ReadParents(settings, text, list.parameters) : WithoutCommands(settings, text);
    list.childParameters = ReadChildren(settings, rest, command.rawText);
    return list;
}

}  // namespace DialogueSyntax::DSyntaxUtility
