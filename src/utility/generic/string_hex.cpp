// Text as hexadecimal bytes and back, the form in which texts that a data file cannot hold plainly are kept.
#include <fmt/format.h>

#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace Morvik::GenericUti::StringUtility {
namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string GetHex(std::string_view text) {
    std::string hex;
    for (const char c : text) {
        if (!hex.empty()) hex += '-';
        // The cast keeps bytes from 0x80 up from being formatted as negative numbers where char is
        // signed. "Hi" gives "48-69".
        hex += fmt::format("{:02X}", static_cast<unsigned char>(c));
    }
    return hex;
}

std::string GetString(std::string_view hex) {
    std::string digits;
    for (const char c : hex) {
        // Dashes are skipped wherever they stand, so "48-69" and "4869" read the same.
        if (c == '-') continue;
        if (DigitValue(c) < 0) {
            TextSearch::Report("[StringUtility] GetString: expecting only hexadecimal digits and '-' in this text:\n" +
                               std::string(hex));
            return "";
        }
        digits += c;
    }
    std::string bytes;
    // Digits are taken in pairs, high one first: '4' and '8' make 4 * 16 + 8 = 72, an 'H'. An
    // unpaired last digit is dropped.
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes += static_cast<char>(DigitValue(digits[i]) * 16 + DigitValue(digits[i + 1]));
    }
    // Done once all bytes are joined, since one UTF-8 character can span several pairs.
    return TextSearch::RepairUtf8(bytes);
}

}  // namespace Morvik::GenericUti::StringUtility
