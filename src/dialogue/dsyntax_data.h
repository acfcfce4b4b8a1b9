// The in-memory tree of one dialogue: branches of nodes, the variables declared for the whole dialogue, and the
// actors. A client builds it from the commands it reads; nothing here reads or runs a script.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DialogueSyntax {

class DSyntaxSettings;

namespace DSyntaxData {

/// A said or shown text and the id it is translated by. Copied on assignment.
struct Text {
    std::string text;
    std::string id;
};

/// What every node of a branch has. The names of a node's values, such as `NodeSay::STATEMENT`, are the parameter
/// names that a client asks a read command for.
class Node {
public:
    /// A script variable as a node names it.
    struct Variable {
        Variable() = default;
        Variable(std::string varName_, std::string varType_, std::string varValue_)
            : varName(std::move(varName_)), varType(std::move(varType_)), varValue(std::move(varValue_)) {}

        std::string varName;
        std::string varType = "str";
        std::string varValue;
    };

    Node(std::string name_, std::string parameter_, std::string id_)
        : name(std::move(name_)), parameter(std::move(parameter_)), id(std::move(id_)) {}
    virtual ~Node() = default;

    std::string name;
    std::string parameter;
    std::string id;
};

/// A variable declared for the whole dialogue.
struct Variable {
    std::string varValue;
    std::string varName;
    std::string varType;
    std::string id;
    std::string type;
    std::string publicKey;
};

/// A test of a variable that leads to a branch.
struct Condition {
    enum class CheckKey {
        Unassigned = -2,
        NotEqual = -1,
        Equal = 0,
        GreaterThan = 1,
        LessThan = 2,
        GreaterOrEqual = 3,
        LessOrEqual = 4
    };

    static constexpr std::string_view BRANCH_NAME = "branchName";

    Condition() = default;
    Condition(Node::Variable variable_, CheckKey checkKey_, std::string toBranchName_)
        : variable(std::move(variable_)), checkKey(checkKey_), toBranchName(std::move(toBranchName_)) {}
    /// The check that the comparison token names, matched exactly; `Unassigned` for any other text.
    Condition(Node::Variable variable_, std::string_view token, std::string toBranchName_,
              const DSyntaxSettings& settings);

    Node::Variable variable;
    CheckKey checkKey = CheckKey::Unassigned;
    std::string toBranchName;
};

/// The branch that the first condition leads to; none without conditions.
std::optional<std::string> FirstBranchName(const std::vector<Condition>& conditions);

struct Branch {
    static constexpr std::string_view BRANCH_NAME = "branchName";

    std::string name;
    /// In script order.
    std::vector<std::shared_ptr<Node>> nodes;
};

/// The root of one dialogue.
struct Tree {
    std::vector<Branch> branches;
    std::vector<Variable> variables;
    std::map<std::string, std::string> actors;
};

}  // namespace DSyntaxData
}  // namespace DialogueSyntax
