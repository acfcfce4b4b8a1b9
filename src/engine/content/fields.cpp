/*
 * Does the checking and reporting behind the field-reading templates. A ReadContext turns a node
 * into an object, an asset or an index, and on a fault reports the node's location to Content and
 * returns nothing, so reading goes on with the next field. A Fields remembers the keys it is asked
 * for; Finish compares them with the keys written, so it has to come after the last read.
 */
#include "engine/content/fields.h"

#include <cstdlib>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/object_builder.h"
#include "engine/content/suggestion.h"

namespace Engine {
namespace {

/// The name by which a designer knows a type: without its namespace.
std::string PlainName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free as the deleter. On failure the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // "Engine::Lamp" has its last colon at 7, so the name starts at 8: "Lamp". Without a colon,
    // npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

void ReadContext::Error(const DataNode& node, std::string_view message) const {
    Content::Get().Report(node.location, message);
}

bool ReadContext::ExpectScalar(const DataNode& node, std::string_view what) const {
    if (!node.IsScalar()) Error(node, fmt::format("expected {}", what));
    return node.IsScalar();
}

bool ReadContext::ExpectList(const DataNode& node) const {
    if (node.IsList() || node.IsNull()) return true;
    Error(node, "expected a list: [a, b]");
    return false;
}

bool ReadContext::ExpectMap(const DataNode& node) const {
    if (node.IsMap() || node.IsNull()) return true;
    Error(node, "expected fields: {key: value}");
    return false;
}

SceneObject* ReadContext::FindObject(const DataNode& path) const {
    if (path.IsNull() || !ExpectScalar(path, "a path to an object")) return nullptr;
    if (!builder) {
        Error(path, "only scenes and templates can refer to objects");
        return nullptr;
    }
    // Whoever sets the builder must set the object too, since it is dereferenced here unchecked.
    return builder->Resolve(*object, path);
}

Asset* ReadContext::LoadAsset(const DataNode& name, const std::type_info& type) const {
    if (name.IsNull() || !ExpectScalar(name, "the name of an asset")) return nullptr;
    return Content::Get().TryLoad(type, name.text, name.location);
}

std::optional<size_t> ReadContext::Choose(const DataNode& node, std::string_view what,
                                          const std::vector<std::string>& names) const {
    const auto found = std::ranges::find(names, node.text);
    if (found != names.end()) return found - names.begin();
    Error(node, UnknownName(what, node.text, names));
    return std::nullopt;
}

void ReadContext::ReportMissing(const DataNode& node, const std::type_info& wanted) const {
    Error(node, fmt::format("expected a {}, and '{}' has none", PlainName(wanted), node.text));
}

void Fields::Check(bool condition, const char* key, std::string_view complaint) const {
    if (condition) return;
    // An absent key has no location of its own, so the complaint then points at the node that
    // lacks it.
    const DataNode* given = node.Find(key);
    context.Error(given ? *given : node, fmt::format("'{}' {}", key, complaint));
}

const DataNode* Fields::Take(const char* key) {
    // The pointer is kept, not the text, so a key must outlive this Fields; string literals do.
    askedKeys.push_back(key);
    return node.Find(key);
}

const DataNode* Fields::TakeRequired(const char* key) {
    const DataNode* given = Take(key);
    // A key written without a value counts as missing.
    if (given && !given->IsNull()) return given;
    Check(false, key, "is required");
    return nullptr;
}

const DataNode& Fields::TakeWhole() {
    isWholeTaken = true;
    return node;
}

void Fields::Finish() const {
    if (isWholeTaken || !context.ExpectMap(node)) return;
    for (const DataNode& entry : node.items) {
        if (std::ranges::find(askedKeys, entry.key) != askedKeys.end()) continue;
        Content::Get().Report(entry.keyLocation, UnknownName("key", entry.key, {askedKeys.begin(), askedKeys.end()}));
    }
}

}  // namespace Engine
