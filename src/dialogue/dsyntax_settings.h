// The tokens and keywords of the dialogue language. Every reader and writer takes the settings it works with, so a
// designer can give a script other brackets or command names; a new asset starts with the values below.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "utility/generic/string_utility.h"

namespace DialogueSyntax {

class DSyntaxSettings final : public Engine::Asset {
public:
    /// A markup pair of a script and the rich-text tag pair that stands for it.
    struct StylingFromTo {
        void Describe(Engine::Fields& fields);

        std::string oldOpenToken;
        std::string oldCloseToken;
        std::string newOpenToken;
        std::string newCloseToken;
    };

    void Describe(Engine::Fields& fields) override;

    /// A fresh list of the keywords, in declared order. A command named otherwise is a line said by a speaker of
    /// that name.
    std::vector<std::string> GetCommandNames() const;

    std::string TOKEN_BRANCH_OPENING = "<";
    std::string TOKEN_BRANCH_CLOSING = ">";
    std::string TOKEN_COMMAND_OPENING = "[";
    std::string TOKEN_COMMAND_CLOSING = "]";
    std::string TOKEN_COMMENT_OPENING = "/*";
    std::string TOKEN_COMMENT_CLOSING = "*/";
    std::string TOKEN_PARAMETER_OPENING = "{";
    std::string TOKEN_PARAMETER_CLOSING = "}";
    /// Between a parameter's name and its value, as in "speed:3".
    std::string TOKEN_PARAMETER_NAME = ":";
    std::vector<std::string> invalidTokensInBranchName{"}", "=", "/"};

    std::string TOKEN_IS_EQUAL = "==";
    std::string TOKEN_IS_NOT_EQUAL = "!=";
    std::string TOKEN_IS_GREATER_THAN = ">";
    std::string TOKEN_IS_LESS_THAN = "<";
    std::string TOKEN_IS_GREATER_OR_EQUAL = ">=";
    std::string TOKEN_IS_LESS_OR_EQUAL = "<=";

    std::string TOKEN_EQUAL = "=";
    std::string TOKEN_INCREMENT = "+=";
    std::string TOKEN_DECREMENT = "-=";
    std::string TOKEN_MULTIPLICATION = "*=";
    std::string TOKEN_DIVISION = "/=";

    std::string COMMAND_BRANCH = "BRANCH";
    std::string COMMAND_CHOICES = "CHOICES";
    std::string COMMAND_URGENT = "URGENT";
    std::string COMMAND_GOTO = "GOTO";
    std::string COMMAND_IF = "IF";
    std::string COMMAND_SET = "SET";
    std::string COMMAND_ONCE = "ONCE";
    /// Names the first branch.
    std::string START = "START";
    std::string PASS = "PASS";

    StylingFromTo italic{"*", "*", "<i>", "</i>"};
    StylingFromTo bold{"**", "**", "<b>", "</b>"};
    StylingFromTo underline{"__", "__", "<u>", "</u>"};
    StylingFromTo strikethrough{"--", "--", "<s>", "</s>"};

    // Faces, kept as the hexadecimal bytes of their character so that any data file can hold them.
    std::string EXPRESSION_LISTENING = Hex("\U0001F914");
    std::string EXPRESSION_SAD = Hex("\U0001F641");
    std::string EXPRESSION_HAPPY_BIT = Hex("\U0001F642");
    std::string EXPRESSION_HAPPY = Hex("\U0001F601");
    std::string EXPRESSION_CONFUSED = Hex("\U0001F615");
    std::string EXPRESSION_SURPRISED = Hex("\U0001F62E");
    std::string EXPRESSION_ANGRY = Hex("\U0001F620");
    std::string EXPRESSION_UNTRUST = Hex("\U0001F928");

    std::string GESTURE_SPEAKING = "speaking";
    std::string GESTURE_NOD = "nod";
    std::string GESTURE_THINKING = "thinking";
    std::string GESTURE_PONDERING = "pondering";
    std::string GESTURE_THIS = "this";
    std::string GESTURE_NOIDEA = "noIdea";
    std::string GESTURE_LEANBACK = "leanBack";

private:
    static std::string Hex(const char* character) { return Morvik::GenericUti::StringUtility::GetHex(character); }
};

}  // namespace DialogueSyntax
