/*
 * Does the byte-level work under the token operations: searching, trimming, ASCII case folding,
 * counting characters and replacing malformed UTF-8. The repair steps through its input by one
 * well-formed sequence at a time, or by one byte where there is none. The count is looser and only
 * asks whether each byte continues a sequence. No function keeps state between calls.
 */
#include "utility/generic/text_search.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Morvik::GenericUti::TextSearch {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the well-formed sequence at the start of `bytes`, or 0 if there is none: no overlong forms, no
/// surrogates, nothing above U+10FFFF.
size_t SequenceLength(std::string_view bytes) {
    const auto at = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Read without a check, so `bytes` must not be empty; `RepairUtf8` calls this only while bytes
    // remain.
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // Leads 0x80 to 0xC1 and those above 0xF4 end here, as does a sequence cut off by the end of
    // the text.
    if (length == 0 || bytes.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(at(i))) return 0;
    }
    const unsigned char second = at(1);
    // The second byte settles the edge cases: ED A0 would begin the surrogates at U+D800, and F4
    // 90 would already be U+110000.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return 0;
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return 0;
    return length;
}

}  // namespace

size_t Find(std::string_view text, std::string_view token, size_t from) {
    // `from` may equal the size, so a caller can go on from one past a match on the last byte.
    if (token.empty() || from > text.size()) return NONE;
    return text.find(token, from);
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

size_t CountCodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::ranges::count_if(text, [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

std::string RepairUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const size_t length = SequenceLength(bytes);
        text += length > 0 ? bytes.substr(0, length) : std::string_view("\xEF\xBF\xBD");
        // A bad sequence is passed byte by byte: a text ending in the cut-off E2 82 yields two
        // replacement characters.
        bytes.remove_prefix(std::max<size_t>(length, 1));
    }
    return text;
}

void Report(std::string message) {
    Engine::Log::Write(Engine::LogType::Log, std::move(message));
}

}  // namespace Morvik::GenericUti::TextSearch
