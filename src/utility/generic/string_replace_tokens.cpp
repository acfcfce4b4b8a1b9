// Replacing token pairs. The search runs over the text as it was given, skipping the bytes that were already
// replaced, so that a new token that contains an old one is never found again and the work ends within the text.
#include <algorithm>

#include "utility/generic/string_utility.h"
#include "utility/generic/text_search.h"

namespace Morvik::GenericUti::StringUtility {

using namespace TextSearch;

namespace {

class TokenReplacer {
public:
    explicit TokenReplacer(std::string_view original) : text(original), replaced(original.size(), false) {}

    /// Replaces the first occurrence at or after `cursor` that overlaps no replacement, and moves the cursor on.
    /// Occurrences before the cursor were replaced or overlapped one, and stay so.
    bool Replace(std::string_view token, std::string_view with, size_t& cursor) {
        size_t at = Find(text, token, cursor);
        while (at != NONE && IsTaken(at, token.size())) at = Find(text, token, at + 1);
        if (at == NONE) return false;
        std::fill_n(replaced.begin() + static_cast<std::ptrdiff_t>(at), token.size(), true);
        done.push_back({at, token.size(), with});
        cursor = at + 1;
        return true;
    }

    std::string Result() const {
        std::vector<Replacement> sorted = done;
        std::ranges::sort(sorted, {}, &Replacement::at);
        std::string result;
        size_t from = 0;
        for (const Replacement& each : sorted) {
            result.append(text.substr(from, each.at - from)).append(each.with);
            from = each.at + each.length;
        }
        return result.append(text.substr(from));
    }

private:
    struct Replacement {
        size_t at;
        size_t length;
        std::string_view with;
    };

    bool IsTaken(size_t at, size_t length) const {
        return std::any_of(replaced.begin() + static_cast<std::ptrdiff_t>(at),
                           replaced.begin() + static_cast<std::ptrdiff_t>(at + length),
                           [](bool taken) { return taken; });
    }

    std::string_view text;
    std::vector<bool> replaced;
    std::vector<Replacement> done;
};

void ReportExpecting(std::string_view token, const std::string& text) {
    Report("Expecting another: " + std::string(token) + " in this text: " + text);
}

}  // namespace

std::string ReplaceTokens(std::string_view text, std::string_view oldOpenToken, std::string_view oldCloseToken,
                          std::string_view newOpenToken, std::string_view newCloseToken) {
    TokenReplacer replacer(text);
    if (oldOpenToken == oldCloseToken) {
        size_t cursor = 0;
        int count = 0;
        while (replacer.Replace(oldOpenToken, count % 2 == 0 ? newOpenToken : newCloseToken, cursor)) ++count;
        if (count % 2 == 1) ReportExpecting(oldOpenToken, replacer.Result());
        return replacer.Result();
    }
    size_t openCursor = 0;
    size_t closeCursor = 0;
    while (replacer.Replace(oldOpenToken, newOpenToken, openCursor)) {
        if (!replacer.Replace(oldCloseToken, newCloseToken, closeCursor)) {
            ReportExpecting(oldCloseToken, replacer.Result());
            break;
        }
    }
    return replacer.Result();
}

}  // namespace Morvik::GenericUti::StringUtility
