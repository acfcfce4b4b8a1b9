#include "framework/save/save_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/save/singleton.h"

namespace Zentho {
namespace {

using Json = nlohmann::ordered_json;

template <class Record>
concept Stored = requires(Record& record, std::nullptr_t& visit) {
    Record::VisitFields(record, visit);
};

/// Halfway from the largest float to the next power of two: a number below it rounds to a finite float.
constexpr double FLOAT_LIMIT = 0x1.ffffffp127;

// Writing. The records nest only as deep as their types, so recursion is bounded here.

template <class T>
Json ToJson(const std::vector<T>& list);
template <class T>
Json ToJson(const std::shared_ptr<T>& record);
template <Stored Record>
Json ToJson(const Record& record);

Json ToJson(int value) {
    return value;
}

Json ToJson(bool value) {
    return value;
}

Json ToJson(const std::string& value) {
    return value;
}

/// The shortest text that reads back as the same float, so that 0.1 is saved as 0.1. JSON has no infinity or NaN,
/// and one of them in the text would make the whole save unreadable: such a value is saved as 0.
Json ToJson(float value) {
    if (!std::isfinite(value)) return 0.0;
    const std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

template <class T>
Json ToJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(ToJson(item));
    return array;
}

template <class T>
Json ToJson(const std::shared_ptr<T>& record) {
    return ToJson(*record);
}

struct Writer {
    Json& object;

    template <class T>
    void operator()(const char* key, const T& value) {
        object[key] = ToJson(value);
    }
};

template <Stored Record>
Json ToJson(const Record& record) {
    Json object = Json::object();
    Writer writer{object};
    Record::VisitFields(record, writer);
    return object;
}

// Reading. It follows the records' types, never the text's nesting, so deep text cannot exhaust the stack.

[[noreturn]] void Fail(const std::string& where, std::string_view wanted) {
    throw SaveTextError(fmt::format("{} is not {}", where.empty() ? "the save" : "'" + where + "'", wanted));
}

void FromJson(const Json& node, int& value, const std::string& where) {
    constexpr std::int64_t LOWEST = std::numeric_limits<int>::min();
    constexpr std::int64_t HIGHEST = std::numeric_limits<int>::max();
    const bool fits = node.is_number_unsigned() ? node.get<std::uint64_t>() <= std::uint64_t{HIGHEST}
                                                : node.is_number_integer() && node.get<std::int64_t>() >= LOWEST &&
                                                      node.get<std::int64_t>() <= HIGHEST;
    if (!fits) Fail(where, fmt::format("a whole number from {} to {}", LOWEST, HIGHEST));
    value = node.get<int>();
}

void FromJson(const Json& node, float& value, const std::string& where) {
    // Checked before the conversion, which has no result for a number beyond the range of float.
    if (!node.is_number() || !(std::abs(node.get<double>()) < FLOAT_LIMIT)) Fail(where, "a number in float range");
    value = static_cast<float>(node.get<double>());
}

void FromJson(const Json& node, bool& value, const std::string& where) {
    if (!node.is_boolean()) Fail(where, "true or false");
    value = node.get<bool>();
}

void FromJson(const Json& node, std::string& value, const std::string& where) {
    if (!node.is_string()) Fail(where, "a text in quotes");
    value = node.get<std::string>();
}

template <Stored Record>
void FromJson(const Json& node, Record& record, const std::string& where);

template <class T>
void FromJson(const Json& node, std::shared_ptr<T>& record, const std::string& where) {
    record = std::make_shared<T>();
    FromJson(node, *record, where);
}

template <class T>
void FromJson(const Json& node, std::vector<T>& list, const std::string& where) {
    if (!node.is_array()) Fail(where, "a list in brackets");
    list.clear();
    list.resize(node.size());
    for (size_t i = 0; i < list.size(); ++i) FromJson(node[i], list[i], fmt::format("{}[{}]", where, i));
}

struct Reader {
    const Json& object;
    const std::string& where;

    /// An absent key leaves the default.
    template <class T>
    void operator()(const char* key, T& value) {
        const auto found = object.find(key);
        if (found != object.end()) FromJson(*found, value, where.empty() ? key : where + "." + key);
    }
};

template <Stored Record>
void FromJson(const Json& node, Record& record, const std::string& where) {
    if (!node.is_object()) Fail(where, "a record in braces");
    Reader reader{node, where};
    Record::VisitFields(record, reader);
}

}  // namespace

std::string WriteSaveText(const SaveData& root) {
    // A text that is not UTF-8 would make the writer throw; a replaced character is the lesser harm.
    return ToJson(root).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveData ReadSaveText(std::string_view text) {
    Json parsed;
    try {
        // The parser keeps its own stack of open brackets, so any depth of nesting is safe.
        parsed = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        throw SaveTextError(error.what());
    }
    SaveData root;
    FromJson(parsed, root, "");
    return root;
}

}  // namespace Zentho
