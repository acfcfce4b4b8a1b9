// Cutting a text in two at a token, and splitting it at tokens that lie outside escaper pairs.
#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace Morvik::GenericUti::StringUtility {

using namespace TextSearch;

namespace {

/// Overlapping occurrences count.
size_t CountOf(std::string_view text, std::string_view token) {
    size_t count = 0;
    // Moving on by one byte rather than by the token's length is what lets overlaps count: "aa" is
    // found twice in "aaa".
    for (size_t at = Find(text, token); at != NONE; at = Find(text, token, at + 1)) ++count;
    return count;
}

/// The first split token before which the escapers are balanced, or the end of the rest.
size_t EscapedEnd(std::string_view rest, std::string_view splitToken, std::string_view opening,
                  std::string_view closing) {
    for (size_t at = Find(rest, splitToken); at != NONE; at = Find(rest, splitToken, at + 1)) {
        const size_t opens = CountOf(rest.substr(0, at), opening);
        const size_t closes = CountOf(rest.substr(0, at), closing);
        // With one token for both roles, an even count before the split token means that each
        // opened pair is closed again. With two different tokens the counts must match; their
        // order is not looked at.
        if (opening == closing ? opens % 2 == 0 : opens == closes) return at;
    }
    return rest.size();
}

}  // namespace

std::pair<std::string, std::string> SplitHalf(std::string_view text, std::string_view splitToken, int startIndex,
                                              SeparateByTokenMode mode) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // index equal to the size passes.
    if (startIndex < 0 || static_cast<size_t>(startIndex) > text.size()) return {};
    const auto start = static_cast<size_t>(startIndex);
    const size_t at = Find(text, splitToken, start);
    // A missing token gives two empty strings, not the text in the first half.
    if (at == NONE) return {};
    const size_t after = at + splitToken.size();
    switch (mode) {
        case SeparateByTokenMode::ExcludeToken:
            // Text before `startIndex` is in neither half. "k=a=b" from 0 at "=" gives "k" and
            // "a=b", as just the first token cuts.
            return {std::string(text.substr(start, at - start)), std::string(text.substr(after))};
        case SeparateByTokenMode::IncludeTokenInItem1:
            return {std::string(text.substr(start, after - start)), std::string(text.substr(after))};
        case SeparateByTokenMode::IncludeTokenInItem2:
            return {std::string(text.substr(start, at - start)), std::string(text.substr(at))};
    }
    return {};
}

std::optional<Strings> SplitEsc(std::string_view text, std::string_view splitToken,
                                std::string_view escaperOpeningToken, std::string_view escaperClosingToken) {
    if (text.empty()) return std::nullopt;
    Strings items;
    std::string rest(text);
    while (!rest.empty()) {
        const size_t end = EscapedEnd(rest, splitToken, escaperOpeningToken, escaperClosingToken);
        items.push_back(rest.substr(0, end));
        rest = std::string(Trim(std::string_view(rest).substr(end)));
        // The rest still begins with the token that ended the item, so it is taken out before the
        // next round. "a,(b,c),d" with "(" and ")" gives "a", "(b,c)" and "d". A leading token
        // yields an empty first item, while a trailing one adds none, since the loop stops on an
        // empty rest.
        if (const size_t at = Find(rest, splitToken); at != NONE) rest.erase(at, splitToken.size());
    }
    return items;
}

}  // namespace Morvik::GenericUti::StringUtility
