/*
 * Turns YAML text into a tree of DataNode, in which each value carries its place in the file, and
 * offers lookup and merging on that tree. The parser's exceptions and the converter's own faults
 * both leave as ContentError with file, line and column.
 */
#include "engine/content/data_node.h"

#include <algorithm>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

/// Also stops an alias that contains itself.
constexpr int MAX_DEPTH = 100;

class Converter {
public:
    explicit Converter(const std::string& fileName) : file(std::make_shared<const std::string>(fileName)) {}

    DataNode Convert(const YAML::Node& source, int depth) const {
        DataNode node;
        node.location = At(source.Mark());
        // The root has depth 0, so depth 100 still passes and 101 fails. The test comes before the
        // children are visited, which is what ends the recursion.
        if (depth > MAX_DEPTH) Fail(source.Mark(), "this is nested too deeply");
        if (source.IsScalar()) {
            node.kind = DataNode::Kind::Scalar;
            node.text = source.Scalar();
        } else if (source.IsSequence()) {
            node.kind = DataNode::Kind::List;
            for (const auto& element : source) node.items.push_back(Convert(element, depth + 1));
        } else if (source.IsMap()) {
            // Set before entries are added: Find returns null for a node that is not a map, and
            // AddEntry would then miss repeated keys.
            node.kind = DataNode::Kind::Map;
            for (const auto& entry : source) AddEntry(node, entry.first, Convert(entry.second, depth + 1));
        }
        return node;
    }

    [[noreturn]] void Fail(const YAML::Mark& mark, const std::string& message) const {
        throw ContentError(fmt::format("{}: {}", At(mark).ToString(), message));
    }

private:
    void AddEntry(DataNode& map, const YAML::Node& key, DataNode value) const {
        if (map.Find(key.Scalar())) Fail(key.Mark(), fmt::format("the key '{}' is given twice", key.Scalar()));
        value.key = key.Scalar();
        value.keyLocation = At(key.Mark());
        // A key with nothing after it has no text to point at, so faults about its value point at
        // the key.
        if (value.IsNull()) value.location = value.keyLocation;
        map.items.push_back(std::move(value));
    }

    SourceLocation At(const YAML::Mark& mark) const { return {file, mark.line + 1, mark.column + 1}; }

    std::shared_ptr<const std::string> file;
};

}  // namespace

std::string SourceLocation::ToString() const {
    const std::string name = file ? *file : "content";
    return line > 0 ? fmt::format("{}:{}:{}", name, line, column) : name;
}

const DataNode* DataNode::Find(std::string_view wantedKey) const {
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(items, wantedKey, &DataNode::key);
    return found != items.end() ? &*found : nullptr;
}

DataNode DataNode::AsNamedEntry() const {
    if (IsMap() && items.size() == 1) return items.front();
    // A plain `Oak` becomes a null node with the key "Oak". A list, or a map without exactly one
    // entry, has no text and so gets an empty key.
    return {.location = location, .key = text, .keyLocation = location};
}

void DataNode::Overlay(const DataNode& other) {
    if (!IsMap() || !other.IsMap()) {
        // The key and its location stay, since this node keeps its position in the parent map.
        // Lists are replaced whole: [3] over [1, 2] gives [3].
        kind = other.kind;
        location = other.location;
        text = other.text;
        items = other.items;
        return;
    }
    for (const DataNode& entry : other.items) {
        const auto present = std::ranges::find(items, entry.key, &DataNode::key);
        if (present != items.end()) {
            // {a: 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}.
            present->Overlay(entry);
        } else {
            items.push_back(entry);
        }
    }
}

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    const Converter converter(fileName);
    try {
        return converter.Convert(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        converter.Fail(error.mark, error.msg);
    }
}

}  // namespace Engine
