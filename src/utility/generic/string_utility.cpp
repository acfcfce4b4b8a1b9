/*
 * Replaces, removes and extracts the token-marked parts of a text by plain byte searches. Both
 * single extractions find an open token and hand its position to one shared helper, which looks
 * for the close token, trims what lies between and reports failures. The extraction of all values
 * alternates between reading the first pair and removing it from a working copy, so both steps
 * must pick the same pair. Inputs are views that stay unchanged, and edits happen on copies.
 */
#include "utility/generic/string_utility.h"

#include "utility/generic/text_search.h"

namespace Morvik::GenericUti::StringUtility {

using namespace TextSearch;

namespace {

// Past this many occurrences the list is cut short, so `ExtractLast` then starts from the 251st
// open token.
constexpr size_t MAX_INDEXES = 251;

void ReportMissing(std::string_view token, std::string_view text) {
    Report("[StringUtility] ExtractByTokens: cannot find '" + std::string(token) + "' in this text:\n" +
           std::string(text));
}

/// `Extract` from a given open token position, or `NONE` for none.
std::string ExtractFrom(std::string_view text, size_t open, std::string_view openToken, std::string_view closeToken,
                        std::string_view defaultValue, bool quiet) {
    // Starting one byte after the open token's start lets equal tokens such as "%" and "%" find
    // their second occurrence.
    const size_t close = Find(text, closeToken, open == NONE ? 0 : open + 1);
    if (open == NONE || close == NONE) {
        if (!quiet) ReportMissing(open == NONE ? openToken : closeToken, text);
        return "";
    }
    const size_t start = open + openToken.size();
    // A close token can also match inside a longer open token: with "<<" and "<" in "<<a<", close
    // is 1 but start is 2. The unsigned subtraction below would wrap around without this check.
    if (close < start) {
        if (!quiet)
            Report("[StringUtility] ExtractByTokens: Length is less than zero in this text:\n" + std::string(text));
        return "";
    }
    const std::string_view value = Trim(text.substr(start, close - start));
    return std::string(value.empty() && !defaultValue.empty() ? defaultValue : value);
}

}  // namespace

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace) {
    std::string result(text);
    if (const size_t at = Find(text, search); at != NONE) result.replace(at, search.size(), replace);
    return result;
}

std::string ReplaceFirst(std::string_view text, const Strings& search, std::string_view replace) {
    std::string result(text);
    // A later search text can hit what an earlier one inserted: "a" then "b" replaced by "bx"
    // turns "ab" into "bxb" and then "bxxb".
    for (const std::string& each : search) result = ReplaceFirst(result, each, replace);
    return result;
}

// A count of 0 returns the text untrimmed. A negative count moves away from 0 each turn, so only a
// missing token ends the loop.
std::string RemoveByTokens(std::string_view text, std::string_view openToken, std::string_view closeToken, int count) {
    std::string result(text);
    // Each turn removes at least the open token's first byte, so the loop ends within the text's length.
    for (size_t open = Find(result, openToken); open != NONE && count != 0; open = Find(result, openToken), --count) {
        const size_t close = Find(result, closeToken, open + 1);
        if (close == NONE) {
            // The message shows what is left after earlier removals, not the text passed in.
            Report("[StringUtility] RemoveByTokens: expecting another '" + std::string(closeToken) +
                   "' in this text:\n" + result);
            break;
        }
        result.erase(open, close + closeToken.size() - open);
        result = std::string(Trim(result));
    }
    return result;
}

std::string Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                    std::string_view defaultValue, bool suppressWarning) {
    return ExtractFrom(text, Find(text, openToken), openToken, closeToken, defaultValue, suppressWarning);
}

std::string ExtractLast(std::string_view text, std::string_view openToken, std::string_view closeToken,
                        std::string_view defaultValue, bool suppressWarning) {
    // Overlapping matches count: in "{{{a}}" the last "{{" is at 1 and gives "a", where `Extract`
    // starts at 0 and gives "{a".
    const std::vector<int> opens = IndexesOf(text, openToken);
    const size_t open = opens.empty() ? NONE : static_cast<size_t>(opens.back());
    return ExtractFrom(text, open, openToken, closeToken, defaultValue, suppressWarning);
}

Strings ExtractAll(std::string_view text, std::string_view openToken, std::string_view closeToken,
                   std::string_view defaultValue, bool suppressWarning) {
    Strings values;
    std::string rest(text);
    // A value is only found where a whole pair is, and removing that pair shortens the rest.
    while (true) {
        std::string value = Extract(rest, openToken, closeToken, defaultValue, suppressWarning);
        // A blank pair without a default ends the list like a missing token does: "{a}{ }{b}"
        // gives only "a".
        if (value.empty()) break;
        values.push_back(std::move(value));
        rest = RemoveByTokens(rest, openToken, closeToken, 1);
        // Stopping here spares a text made up of pairs alone the missing-token message that
        // another `Extract` would write.
        if (rest.empty()) break;
    }
    return values;
}

std::vector<int> IndexesOf(std::string_view text, std::string_view target) {
    std::vector<int> indexes;
    for (size_t at = Find(text, target); at != NONE && indexes.size() < MAX_INDEXES; at = Find(text, target, at + 1)) {
        indexes.push_back(static_cast<int>(at));
    }
    return indexes;
}

}  // namespace Morvik::GenericUti::StringUtility
