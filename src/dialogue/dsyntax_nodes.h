// The kinds of node a dialogue branch holds: lines, choices, urgent choices, jumps, conditions, assignments and
// once-only markers. Each takes its name, parameter and id first, then its own values.
#pragma once

#include "dialogue/dsyntax_data.h"

namespace DialogueSyntax::DSyntaxData {

/// A line said by a speaker.
struct NodeSay : Node {
    static constexpr std::string_view STATEMENT = "statement";
    static constexpr std::string_view EXPRESSION = "expression";
    static constexpr std::string_view GESTURE = "gesture";
    static constexpr std::string_view DURATION = "duration";

    // The defaults stand both here and on the fields, but the initializer list sets every field,
    // so these values win. A new default duration has to be given in this signature to have an
    // effect.
    NodeSay(std::string name_, std::string parameter_, std::string id_, Text text_, int expression_ = -1,
            int gesture_ = -1, float duration_ = 2.2f)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)),
          text(std::move(text_)),
          expression(expression_),
          gesture(gesture_),
          duration(duration_) {}

    Text text;
    int expression = -1;
    int gesture = -1;
    float duration = 2.2f;  ///< Seconds.
};

struct NodeChoices : Node {
    // There is no constructor, so a choice is filled in declared order, text and then conditions.
    // A field put between the two would shift the values of positional initializers.
    struct Choice {
        static constexpr std::string_view CONDITION = "condition";

        // Worked out from the conditions on each call and stored nowhere, so it follows later
        // changes to the list. The result can be empty, so test it before reading the name.
        std::optional<std::string> toBranchName() const { return FirstBranchName(conditions); }

        Text text;
        std::vector<Condition> conditions;
    };

    NodeChoices(std::string name_, std::string parameter_, std::string id_, Text title_, std::vector<Choice> choices_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)),
          title(std::move(title_)),
          choices(std::move(choices_)) {}

    Text title;
    std::vector<Choice> choices;
};

/// Choices that must be taken in time.
struct NodeUrgent : Node {
    struct Choice {
        static constexpr std::string_view CONDITION = "condition";

        // The arguments run text, conditions, speed, color, while the fields are declared text,
        // speed, color, conditions; the initializer list follows the fields, as C++ does. Speed
        // and color are both strings, so swapping them still compiles.
        Choice(Text text_, std::vector<Condition> conditions_, std::string speed_, std::string color_)
            : text(std::move(text_)),
              speed(std::move(speed_)),
              color(std::move(color_)),
              conditions(std::move(conditions_)) {}

        std::optional<std::string> toBranchName() const { return FirstBranchName(conditions); }

        Text text;
        std::string speed;
        std::string color;
        std::vector<Condition> conditions;
    };

    // Choices come before the title here, the reverse of `NodeChoices`.
    NodeUrgent(std::string name_, std::string parameter_, std::string id_, std::vector<Choice> choices_, Text title_,
               std::string initialDelay_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)),
          choices(std::move(choices_)),
          title(std::move(title_)),
          initialDelay(std::move(initialDelay_)) {}

    std::vector<Choice> choices;
    Text title;
    // Kept as text, unlike the float duration of `NodeSay`, so whoever needs a number has to
    // convert it.
    std::string initialDelay;
};

struct NodeGoTo : Node {
    static constexpr std::string_view BRANCH_NAME = "branchName";

    NodeGoTo(std::string name_, std::string parameter_, std::string id_, std::string toBranchName_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)), toBranchName(std::move(toBranchName_)) {}

    // The target is held by name and not by pointer, so the node can be built before that branch
    // exists.
    std::string toBranchName;
};

struct NodeConditions : Node {
    static constexpr std::string_view CONDITION = "condition";

    NodeConditions(std::string name_, std::string parameter_, std::string id_, std::vector<Condition> conditions_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)), conditions(std::move(conditions_)) {}

    std::vector<Condition> conditions;
};

/// An assignment to a variable.
struct NodeSet : Node {
    // Invalid lies outside the run 0 to 4 of real operations. Zero is a real one: a
    // value-initialized `OperationType{}` is Equal, not Invalid.
    enum class OperationType {
        Invalid = -1,
        Equal = 0,
        Increment = 1,
        Decrement = 2,
        Multiplication = 3,
        Division = 4
    };

    NodeSet(std::string name_, std::string parameter_, std::string id_, Variable variable_,
            OperationType operationType_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)),
          variable(std::move(variable_)),
          operationType(operationType_) {}

    Variable variable;
    // The constructor demands an operation and replaces this default.
    OperationType operationType = OperationType::Invalid;
};

/// Marks what happens only the first time; the variable remembers that it did.
struct NodeOnce : Node {
    NodeOnce(std::string name_, std::string parameter_, std::string id_, Variable variable_)
        : Node(std::move(name_), std::move(parameter_), std::move(id_)), variable(std::move(variable_)) {}

    Variable variable;
};

}  // namespace DialogueSyntax::DSyntaxData
