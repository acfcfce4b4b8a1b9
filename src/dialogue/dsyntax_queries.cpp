// Parameter queries on read commands, by name or by index.
#include "dialogue/dsyntax_utility.h"
#include "utility/generic/list_utility.h"
#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace DialogueSyntax::DSyntaxUtility {

using namespace Morvik::GenericUti;

namespace {

// The first match in list order wins: for "speed", the list {"speed: 3", "Speed: 5"} gives "3". A
// match with nothing after the token returns an empty string, which counts as found, so the caller
// does not fall back to the index.
std::optional<std::string> FindNamed(std::string_view nameToken, const Strings& parameters, std::string_view name) {
    for (const std::string& parameter : parameters) {
        const auto [before, after] = StringUtility::SplitHalf(parameter, nameToken);
        if (TextSearch::EqualsIgnoreCase(TextSearch::Trim(before), name)) return std::string(TextSearch::Trim(after));
    }
    return std::nullopt;
}

/// "speed: 3" is named; so is an item meant as plain text that holds the name token after some text.
bool IsNamed(std::string_view nameToken, std::string_view item) {
    // Position 0 does not count, as there is no name before the token: ":3" is plain text.
    const size_t at = TextSearch::Find(item, nameToken);
    return at != TextSearch::NONE && at > 0;
}

}  // namespace

std::string Command::GetParameter(std::string_view parameterNameToken, const Strings& parameters,
                                  std::string_view parameterName, int index, std::string_view defaultValue) {
    // An empty name skips the search; the overload that takes only an index relies on this.
    if (!parameterName.empty()) {
        if (std::optional<std::string> value = FindNamed(parameterNameToken, parameters, parameterName)) return *value;
    }
    // The default is trimmed too when the index is missing.
    const std::string item(TextSearch::Trim(ListUtility::GetAt(parameters, index, std::string(defaultValue))));
    // With {"Go", "branch_one", "speed:3"}, index 1 gives "branch_one", but index 2 gives the
    // default, so a named parameter is not mistaken for a positional one.
    return !item.empty() && IsNamed(parameterNameToken, item) ? std::string(defaultValue) : item;
}

std::string Command::GetParameter(const DSyntaxSettings& settings, std::string_view parameterName, int index,
                                  std::string_view defaultValue) const {
    return GetParameter(settings.TOKEN_PARAMETER_NAME, parameters, parameterName, index, defaultValue);
}

std::string Command::GetParameter(const DSyntaxSettings& settings, int index, std::string_view defaultValue) const {
    return GetParameter(settings.TOKEN_PARAMETER_NAME, parameters, "", index, defaultValue);
}

std::string ListCommand::GetChildParameter(int indexList, int index, std::string_view defaultValue) const {
    // Checked first because `operator[]` on the vector does no range check.
    if (!ListUtility::HasIndex(childParameters, indexList)) return std::string(defaultValue);
    // No check for names here: an item "speed:3" comes back whole, where the overload with
    // settings would give the default for that index.
    return ListUtility::GetAt(childParameters[indexList], index, std::string(defaultValue));
}

std::string ListCommand::GetChildParameter(const DSyntaxSettings& settings, int indexList,
                                           std::string_view parameterName, int index,
                                           std::string_view defaultValue) const {
    if (!ListUtility::HasIndex(childParameters, indexList)) return std::string(defaultValue);
    return GetParameter(settings.TOKEN_PARAMETER_NAME, childParameters[indexList], parameterName, index, defaultValue);
}

}  // namespace DialogueSyntax::DSyntaxUtility
