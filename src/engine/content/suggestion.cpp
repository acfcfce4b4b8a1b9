/*
 * Words the complaint about an unknown name and picks the advice by edit distance: the number of
 * letters to insert, delete or replace.
 */
#include "engine/content/suggestion.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace Engine {
namespace {

size_t EditDistance(std::string_view a, std::string_view b) {
    // Holds one row of the distance table: row[i] is the distance from the letters of a handled so
    // far to the first i letters of b. "cat" and "cut" end at 1.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t replaced = diagonal + (letter != b[i - 1]);
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

}  // namespace

std::string UnknownName(std::string_view what, std::string_view name, const std::vector<std::string>& validNames) {
    constexpr size_t MAX_LISTED = 12;
    std::string complaint = fmt::format("unknown {} '{}'", what, name);
    // Without this return, the search below would dereference the end of an empty list.
    if (validNames.empty()) return complaint;

    const auto distance = [name](const std::string& valid) { return EditDistance(name, valid); };
    const std::string& nearest = *std::ranges::min_element(validNames, {}, distance);
    // Longer names may be further off: 3 letters allow 2 edits, 6 allow 3. Among equally near
    // names the first is suggested.
    if (distance(nearest) <= 1 + name.size() / 3) return fmt::format("{}; did you mean '{}'?", complaint, nearest);
    if (validNames.size() > MAX_LISTED) return complaint;
    return fmt::format("{}; expected one of: {}", complaint, fmt::join(validNames, ", "));
}

}  // namespace Engine
