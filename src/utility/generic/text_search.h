// Byte-wise search, trimming and code-point counting of UTF-8 text, the ground that the token helpers stand on.
// Positions are byte offsets. A valid UTF-8 token can only match at the start of a character, so searching byte for
// byte never cuts one.
#pragma once

#include <string>
#include <string_view>

namespace Morvik::GenericUti::TextSearch {

constexpr size_t NONE = std::string_view::npos;

/// The first occurrence of `token` at or after `from`, or `NONE`. An empty token occurs nowhere: every loop that
/// consumes tokens then ends at once instead of finding the same empty match for ever.
size_t Find(std::string_view text, std::string_view token, size_t from = 0);
inline bool Contains(std::string_view text, std::string_view token) {
    return Find(text, token) != NONE;
}

/// Removes ASCII white space (space, tab, line breaks, form feed, vertical tab) at both ends.
std::string_view Trim(std::string_view text);
/// Lower-cases ASCII letters only, so the byte offsets of the result are those of the text.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Counts characters: bytes that do not continue a UTF-8 sequence.
size_t CountCodePoints(std::string_view text);
/// The bytes as UTF-8 text, each byte that does not belong to a well-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view bytes);

/// Writes one diagnostic of the text helpers to the engine log, as a plain message.
void Report(std::string message);

}  // namespace Morvik::GenericUti::TextSearch
