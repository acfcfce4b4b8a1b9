// Cutting, extracting and replacing the pieces of a text that tokens mark, such as a value between "{" and "}".
// Nothing here keeps state or throws. A missing token is no error: the operation gives the empty result it names
// and, unless told to keep quiet, writes one plain message to the engine log. Text is UTF-8 and searched byte for
// byte; positions are byte offsets; an empty token occurs nowhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvik::GenericUti::StringUtility {

using Strings = std::vector<std::string>;

enum class SeparateByTokenMode { ExcludeToken = 0, IncludeTokenInItem1 = 1, IncludeTokenInItem2 = 2 };

/// The text itself when `search` does not occur.
std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
/// Each search text in turn, each on the result of the one before.
std::string ReplaceFirst(std::string_view text, const Strings& search, std::string_view replace);
/// Removes up to `count` spans from an open token through the next close token, all while `count` is negative, and
/// trims after each removal.
std::string RemoveByTokens(std::string_view text, std::string_view openToken, std::string_view closeToken,
                           int count = -1);
/// Replaces each pair of old tokens by the pair of new ones. Only the text's own tokens are replaced, so new tokens
/// that contain the old ones are never found again.
std::string ReplaceTokens(std::string_view text, std::string_view oldOpenToken, std::string_view oldCloseToken,
                          std::string_view newOpenToken, std::string_view newCloseToken);

/// The trimmed text between the first open token and the next close token. `defaultValue` stands in for a pair that
/// holds only white space; a missing token gives "".
std::string Extract(std::string_view text, std::string_view openToken, std::string_view closeToken,
                    std::string_view defaultValue = "", bool suppressWarning = false);
/// The same from the last open token that `IndexesOf` finds.
std::string ExtractLast(std::string_view text, std::string_view openToken, std::string_view closeToken,
                        std::string_view defaultValue = "", bool suppressWarning = false);
/// Every extracted value in order, up to the first empty one.
Strings ExtractAll(std::string_view text, std::string_view openToken, std::string_view closeToken,
                   std::string_view defaultValue = "", bool suppressWarning = false);
/// Where `target` starts, overlapping occurrences included, at most 251 positions.
std::vector<int> IndexesOf(std::string_view text, std::string_view target);

/// The items that each begin with the split token. Text before the first token is left over and reported when it
/// holds two characters or more.
Strings SplitAfterToken(std::string_view text, std::string_view splitToken, bool suppressWarning = false,
                        bool caseSensitive = true);
/// The same, except that an item goes on past a split token that an escaper token follows before the validator.
Strings SplitAfterToken(std::string_view text, std::string_view splitToken, std::string_view validatorToken,
                        const Strings& escaperTokens, bool suppressWarning = false);
/// The items that each end with the split token.
Strings SplitBeforeToken(std::string_view text, std::string_view splitToken, bool suppressWarning = false,
                         bool caseSensitive = true);
/// The text before and after the first split token at or after `startIndex`; ("", "") when there is none, when the
/// start lies outside the text, or for a mode outside the enumeration.
std::pair<std::string, std::string> SplitHalf(std::string_view text, std::string_view splitToken, int startIndex = 0,
                                              SeparateByTokenMode mode = SeparateByTokenMode::ExcludeToken);
/// The items between split tokens that lie outside escaper pairs, untrimmed. None at all for an empty text.
std::optional<Strings> SplitEsc(std::string_view text, std::string_view splitToken,
                                std::string_view escaperOpeningToken, std::string_view escaperClosingToken);

/// The bytes as upper-case hexadecimal pairs joined by "-": "AB" gives "41-42".
std::string GetHex(std::string_view text);
/// The reverse: dashes dropped, each pair of digits one byte, a last odd digit ignored, bytes that form no UTF-8
/// character turned into U+FFFD. A text with anything but hexadecimal digits and dashes gives "" and a message.
std::string GetString(std::string_view hex);

}  // namespace Morvik::GenericUti::StringUtility
