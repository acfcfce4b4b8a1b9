/*
 * Translates a comparison token into a `CheckKey` while a `Condition` is being built, and picks
 * the branch that a list of conditions leads to first. The spelling of the tokens comes from the
 * settings passed in, so nothing here fixes it.
 */
#include "dialogue/dsyntax_data.h"

#include <utility>

#include "dialogue/dsyntax_settings.h"

namespace DialogueSyntax::DSyntaxData {
namespace {

/// Matched in this order, so that "!=" is tested before "==".
Condition::CheckKey ToCheckKey(std::string_view token, const DSyntaxSettings& settings) {
    using Key = Condition::CheckKey;
    // The pairs refer to the strings in `settings` and do not copy them.
    const std::pair<const std::string&, Key> checks[] = {
        {settings.TOKEN_IS_NOT_EQUAL, Key::NotEqual},
        {settings.TOKEN_IS_EQUAL, Key::Equal},
        {settings.TOKEN_IS_GREATER_THAN, Key::GreaterThan},
        {settings.TOKEN_IS_LESS_THAN, Key::LessThan},
        {settings.TOKEN_IS_GREATER_OR_EQUAL, Key::GreaterOrEqual},
        {settings.TOKEN_IS_LESS_OR_EQUAL, Key::LessOrEqual},
    };
    // The whole token must match, so ">=" is never taken for ">". If two settings share a
    // spelling, the earlier row wins.
    for (const auto& [check, key] : checks) {
        if (token == check) return key;
    }
    return Key::Unassigned;
}

}  // namespace

Condition::Condition(Node::Variable variable_, std::string_view token, std::string toBranchName_,
                     const DSyntaxSettings& settings)
    : Condition(std::move(variable_), ToCheckKey(token, settings), std::move(toBranchName_)) {}

std::optional<std::string> FirstBranchName(const std::vector<Condition>& conditions) {
    if (conditions.empty()) return std::nullopt;
    return conditions.front().toBranchName;
}

}  // namespace DialogueSyntax::DSyntaxData
