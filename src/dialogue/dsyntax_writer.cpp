// Writing commands as script text.
#include "dialogue/dsyntax_utility.h"

namespace DialogueSyntax::DSyntaxUtility {
namespace {

// Ends with one space, so a bare first parameter or the first wrapped one can follow directly.
// With [ ] as command tokens, "say" gives "[say] ".
std::string Header(const DSyntaxSettings& settings, std::string_view commandName) {
    return settings.TOKEN_COMMAND_OPENING + std::string(commandName) + settings.TOKEN_COMMAND_CLOSING + " ";
}

/// The first item, taken out of the list; "" for an empty list.
template <class T>
T TakeFirst(std::vector<T>& list) {
    // The empty result lets callers append it without a check of their own.
    if (list.empty()) return T{};
    T first = std::move(list.front());
    // The erasure is what keeps a bare first item from being wrapped again by the WrapAll that
    // follows. It acts on the caller's own list, which is one item shorter after the write.
    list.erase(list.begin());
    return first;
}

// Despite its name, `between` follows every parameter, the last one too, so "\n" gives each
// parameter a line of its own.
std::string WrapAll(const DSyntaxSettings& settings, const auto& parameters, std::string_view between = "") {
    std::string text;
    for (const auto& parameter : parameters) text += WriteParameter(settings, parameter) + std::string(between);
    return text;
}

}  // namespace

std::string WriteParameter(const DSyntaxSettings& settings, std::string_view parameter) {
    return settings.TOKEN_PARAMETER_OPENING + std::string(parameter) + settings.TOKEN_PARAMETER_CLOSING;
}

std::string WriteParameter(const DSyntaxSettings& settings, const Parameter& parameter) {
    // An unnamed parameter goes to the text overload. A named one joins name, name token and value
    // first: with ( ) and ":" as tokens, x and 3 become "(x: 3)".
    if (parameter.name.empty()) return WriteParameter(settings, parameter.value);
    return WriteParameter(settings, parameter.name + settings.TOKEN_PARAMETER_NAME + " " + parameter.value);
}

std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, std::string_view parameter,
                         bool wrapParameter) {
    return Header(settings, commandName) +
           (wrapParameter ? WriteParameter(settings, parameter) : std::string(parameter)) + "\n";
}

std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, const Parameter& parameter,
                         bool wrapParameter) {
    // Only the wrapped form carries the name; a bare parameter is written as its value alone.
    return Header(settings, commandName) + (wrapParameter ? WriteParameter(settings, parameter) : parameter.value) +
           "\n";
}

std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName, Strings& parameters,
                         bool wrapFirstParameter) {
    std::string text = Header(settings, commandName);
    // The bare parameter shares the command's line and the others follow one a line: {"hi", "a",
    // "b"} gives "[say] hi", "(a)", "(b)".
    if (!wrapFirstParameter) text += TakeFirst(parameters) + "\n";
    return text + WrapAll(settings, parameters, "\n");
}

std::string WriteCommand(const DSyntaxSettings& settings, std::string_view commandName,
                         const std::vector<Parameter>& parameters) {
    return Header(settings, commandName) + WrapAll(settings, parameters, "\n");
}

std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName, Strings& parentParameters,
                             std::vector<Strings>& childParameters, bool wrapParentFirstParameter) {
    std::string text = Header(settings, commandName);
    // A single parent parameter is wrapped even when the flag is false; only with two or more does
    // the first stay bare.
    if (parentParameters.size() >= 2 && !wrapParentFirstParameter) text += TakeFirst(parentParameters);
    text += WrapAll(settings, parentParameters) + "\n";
    for (Strings& child : childParameters) {
        // Each child is one line: its first item bare, the others wrapped right behind it.
        text += TakeFirst(child);
        text += WrapAll(settings, child) + "\n";
    }
    return text;
}

std::string WriteListCommand(const DSyntaxSettings& settings, std::string_view commandName,
                             const std::vector<Parameter>& parentParameters,
                             std::vector<std::vector<Parameter>>& childParameters) {
    std::string text = Header(settings, commandName) + WrapAll(settings, parentParameters) + "\n";
    for (std::vector<Parameter>& child : childParameters) {
        // The first item loses its name here, while the wrapped ones keep theirs.
        text += TakeFirst(child).value;
        text += WrapAll(settings, child) + "\n";
    }
    return text;
}

std::string WriteParameters(const DSyntaxSettings& settings, const Strings& parameters) {
    std::string text;
    // Written last to first with empty texts left out: {"a", "", "b"} gives "(b)(a)".
    for (auto item = parameters.rbegin(); item != parameters.rend(); ++item) {
        if (!item->empty()) text += WriteParameter(settings, *item);
    }
    return text;
}

std::string WriteParameters(const DSyntaxSettings& settings, const std::vector<Parameter>& parameters) {
    // Also last to first, through a reversed copy, but here a parameter with an empty value is
    // still written.
    return WrapAll(settings, std::vector<Parameter>(parameters.rbegin(), parameters.rend()));
}

}  // namespace DialogueSyntax::DSyntaxUtility
