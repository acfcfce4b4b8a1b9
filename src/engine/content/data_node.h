// Designer data as parsed: a tree of texts, lists and maps in which every node knows where it was written.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;  ///< From 1; 0 for the file as a whole.
    int column = 0;

    /// "file:line:column"
    std::string ToString() const;
};

struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    SourceLocation location;
    std::string text;             ///< Of a scalar.
    std::vector<DataNode> items;  ///< The elements of a list, or the values of a map.
    std::string key;              ///< Of a value in a map.
    SourceLocation keyLocation;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const DataNode* Find(std::string_view wantedKey) const;

    /// For an entry written `Name` or `Name: {fields}`: the fields, with the name as their key. Null otherwise.
    DataNode AsNamedEntry() const;

    /// Lays `other` over this node: maps are merged key by key, and anything else is replaced.
    void Overlay(const DataNode& other);
};

/// One or more faults in designer data, a line each, every one with its place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `ContentError` for text that is not YAML.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace Engine
