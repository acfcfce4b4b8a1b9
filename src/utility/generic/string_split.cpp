// Splitting a text into the items that tokens mark. Every loop takes at least one byte off the rest per turn, so it
// ends within the text's length whatever the tokens are.
#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace Morvik::GenericUti::StringUtility {

using namespace TextSearch;

namespace {

/// A search that lower-cases both sides when asked to ignore case.
size_t FindToken(std::string_view rest, std::string_view token, size_t from, bool caseSensitive) {
    return caseSensitive ? Find(rest, token, from) : Find(ToLowerAscii(rest), ToLowerAscii(token), from);
}

void ReportLeftOver(std::string_view token, std::string_view middle, std::string_view rest, std::string_view text) {
    Report("[StringUtility] SeparateToList: expecting another '" + std::string(token) + "'" + std::string(middle) +
           std::string(rest) + "\n\nLocated inside this text:\n" + std::string(text));
}

void ReportAfterToken(std::string_view token, std::string_view rest, std::string_view text) {
    ReportLeftOver(token, "\n in this text: ", rest, text);
}

/// Where the first of the escaper tokens (in list order) that occurs in `between` ends, or `NONE`.
size_t FirstEscaperEnd(std::string_view between, const Strings& escaperTokens) {
    for (const std::string& escaper : escaperTokens) {
        if (const size_t at = Find(between, escaper); at != NONE) return at + escaper.size();
    }
    return NONE;
}

/// The end of the item that starts at `start`: the next split token that no escaper follows before the validator.
size_t ValidatedEnd(std::string_view rest, size_t start, std::string_view splitToken, std::string_view validatorToken,
                    const Strings& escaperTokens) {
    for (size_t candidate = Find(rest, splitToken, start + splitToken.size()); candidate != NONE;) {
        const size_t afterCandidate = candidate + splitToken.size();
        const size_t validator = Find(rest, validatorToken, afterCandidate);
        if (validator == NONE) break;
        const size_t escaperEnd =
            FirstEscaperEnd(rest.substr(afterCandidate, validator - afterCandidate), escaperTokens);
        if (escaperEnd == NONE) return candidate;
        candidate = Find(rest, splitToken, afterCandidate + escaperEnd);
    }
    return rest.size();
}

/// Takes the span [start, end) out of the rest as a trimmed item, and trims what is left.
void TakeItem(std::string& rest, size_t start, size_t end, Strings& items) {
    items.emplace_back(Trim(std::string_view(rest).substr(start, end - start)));
    rest.erase(start, end - start);
    rest = std::string(Trim(rest));
}

}  // namespace

Strings SplitAfterToken(std::string_view text, std::string_view splitToken, bool suppressWarning, bool caseSensitive) {
    Strings items;
    std::string rest(text);
    while (CountCodePoints(rest) >= 2) {
        const size_t start = FindToken(rest, splitToken, 0, caseSensitive);
        if (start == NONE) {
            if (!suppressWarning) ReportAfterToken(splitToken, rest, text);
            break;
        }
        const size_t end = FindToken(rest, splitToken, start + splitToken.size(), caseSensitive);
        TakeItem(rest, start, end == NONE ? rest.size() : end, items);
    }
    return items;
}

Strings SplitAfterToken(std::string_view text, std::string_view splitToken, std::string_view validatorToken,
                        const Strings& escaperTokens, bool suppressWarning) {
    Strings items;
    std::string rest(text);
    while (!rest.empty()) {
        const size_t start = Find(rest, splitToken);
        if (start == NONE) {
            if (!suppressWarning) ReportAfterToken(splitToken, rest, text);
            break;
        }
        TakeItem(rest, start, ValidatedEnd(rest, start, splitToken, validatorToken, escaperTokens), items);
    }
    return items;
}

Strings SplitBeforeToken(std::string_view text, std::string_view splitToken, bool suppressWarning, bool caseSensitive) {
    Strings items;
    std::string rest(text);
    while (!rest.empty()) {
        const size_t at = FindToken(rest, splitToken, 0, caseSensitive);
        if (at == NONE) break;
        TakeItem(rest, 0, at + splitToken.size(), items);
    }
    if (!rest.empty() && !suppressWarning) ReportLeftOver(splitToken, " in this text:\n", rest, text);
    return items;
}

}  // namespace Morvik::GenericUti::StringUtility
