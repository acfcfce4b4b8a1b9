// Reads designer data into C++ fields. A type lists its fields once:
//
//     void Lamp::Describe(Fields& fields) {
//         fields("range", range);                  // absent: the default in the struct stays
//         fields.Required("bulb", bulb);           // Ref<T>: a path to an object
//         fields("sparks", sparks);                // Template<T>, const Asset*: the name of a file
//         fields.Enum("mode", mode, {{"Steady", Mode::Steady}, {"Flicker", Mode::Flicker}});
//         fields.Check(range > 0, "range", "must be above 0");
//     }
//
// Lists, optionals and records with a `Describe` of their own nest freely. Another type joins by overloading `Read`.
// Faults are collected, not thrown: a field that could not be read keeps its default.
#pragma once

#include <optional>
#include <typeinfo>

#include "engine/content/data_node.h"
#include "engine/content/template.h"
#include "engine/core/curve.h"
#include "engine/scene/layers.h"

namespace Engine {

class ObjectBuilder;

/// What a value is read for: the object that object paths start from, if there is one.
struct ReadContext {
    SceneObject* object = nullptr;
    const ObjectBuilder* builder = nullptr;

    void Error(const DataNode& node, std::string_view message) const;
    /// Report a node of another kind. A null node passes as an empty list or map.
    bool ExpectScalar(const DataNode& node, std::string_view what) const;
    bool ExpectList(const DataNode& node) const;
    bool ExpectMap(const DataNode& node) const;

    /// Each of these yields nothing for a null node, and after reporting a fault.
    SceneObject* FindObject(const DataNode& path) const;
    Asset* LoadAsset(const DataNode& name, const std::type_info& type) const;
    std::optional<size_t> Choose(const DataNode& node, std::string_view what,
                                 const std::vector<std::string>& names) const;

    void ReportMissing(const DataNode& node, const std::type_info& wanted) const;
};

/// A YAML map whose keys the designer chooses, in the order written.
template <class T>
struct NamedList : std::vector<std::pair<std::string, T>> {};

template <class E>
struct EnumName {
    const char* name;
    E value;
};

/// The value that `given` names; an unknown name is reported, as `what`, with the nearest of the choices.
template <class E>
std::optional<E> ChooseName(const DataNode& given, std::string_view what, const std::vector<EnumName<E>>& choices,
                            const ReadContext& context) {
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const auto& choice : choices) names.emplace_back(choice.name);
    const auto index = context.Choose(given, what, names);
    return index ? std::optional(choices[*index].value) : std::nullopt;
}

void Read(const DataNode& node, bool& value, const ReadContext& context);
void Read(const DataNode& node, int& value, const ReadContext& context);
void Read(const DataNode& node, float& value, const ReadContext& context);
void Read(const DataNode& node, std::string& value, const ReadContext& context);
/// `[x, y]` or `[x, y, z]`; one number stands for all components.
void Read(const DataNode& node, Vec2& value, const ReadContext& context);
void Read(const DataNode& node, Vec3& value, const ReadContext& context);
void Read(const DataNode& node, Vec4& value, const ReadContext& context);
/// A name of palette.yaml, "#RRGGBB" or "#RRGGBBAA"; `[colour, alpha]`; `[r, g, b]` or `[r, g, b, a]`.
void Read(const DataNode& node, Color& value, const ReadContext& context);
/// A number; `[[time, value], ...]`, smooth; `{linear: [[time, value], ...]}`; `{keys: [[time, value, in, out], ...]}`.
void Read(const DataNode& node, Curve& value, const ReadContext& context);
/// A colour, or `[[time, colour], ...]`.
void Read(const DataNode& node, Gradient& value, const ReadContext& context);
/// A list of layer names.
void Read(const DataNode& node, LayerMask& value, const ReadContext& context);
/// `[{target: path, call: Type.Operation, value: argument}, ...]`
void Read(const DataNode& node, SceneEvent& value, const ReadContext& context);
/// Keeps the data as it is written, for reading later.
void Read(const DataNode& node, DataNode& value, const ReadContext& context);

class Fields {
public:
    Fields(const DataNode& source, const ReadContext& readContext) : node(source), context(readContext) {}

    /// Returns whether the key was given.
    template <class T>
    bool operator()(const char* key, T& value) {
        const DataNode* given = Take(key);
        if (given) Read(*given, value, context);
        return given != nullptr;
    }

    template <class T>
    void Required(const char* key, T& value) {
        if (const DataNode* given = TakeRequired(key)) Read(*given, value, context);
    }

    template <class E>
    void Enum(const char* key, E& value, const std::vector<EnumName<std::type_identity_t<E>>>& choices) {
        if (const DataNode* given = Take(key)) value = Choose(*given, choices).value_or(value);
    }

    /// A list of names whose values are combined bit by bit.
    template <class E>
    void Flags(const char* key, E& value, const std::vector<EnumName<std::type_identity_t<E>>>& choices) {
        const DataNode* given = Take(key);
        if (!given || !context.ExpectList(*given)) return;
        int bits = 0;
        for (const DataNode& item : given->items) bits |= static_cast<int>(Choose(item, choices).value_or(E{}));
        value = static_cast<E>(bits);
    }

    /// Reports "'<key>' <complaint>" at the key's value unless the condition holds.
    void Check(bool condition, const char* key, std::string_view complaint) const;

    /// For reading by hand: the value of one key, or the whole node, which then need not be a map.
    const DataNode* Take(const char* key);
    const DataNode* TakeRequired(const char* key);
    const DataNode& TakeWhole();
    const ReadContext& Context() const { return context; }

    /// Reports the keys that nobody asked for.
    void Finish() const;

private:
    template <class E>
    std::optional<E> Choose(const DataNode& given, const std::vector<EnumName<E>>& choices) const {
        return ChooseName(given, "value", choices, context);
    }

    const DataNode& node;
    ReadContext context;
    std::vector<const char*> askedKeys;
    bool isWholeTaken = false;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

template <Described T>
void Read(const DataNode& node, T& value, const ReadContext& context) {
    Fields fields(node, context);
    value.Describe(fields);
    fields.Finish();
}

template <class T>
void Read(const DataNode& node, std::vector<T>& list, const ReadContext& context) {
    if (!context.ExpectList(node)) return;
    list.clear();
    list.resize(node.items.size());
    for (size_t i = 0; i < list.size(); ++i) Read(node.items[i], list[i], context);
}

template <class T>
void Read(const DataNode& node, NamedList<T>& list, const ReadContext& context) {
    if (!context.ExpectMap(node)) return;
    list.clear();
    for (const DataNode& entry : node.items) Read(entry, list.emplace_back(entry.key, T{}).second, context);
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value, const ReadContext& context) {
    value.reset();
    if (!node.IsNull()) Read(node, value.emplace(), context);
}

/// For records that must keep their address while their list changes.
template <class T>
void Read(const DataNode& node, std::shared_ptr<T>& value, const ReadContext& context) {
    value = std::make_shared<T>();
    Read(node, *value, context);
}

/// A path from the object being described: ".", "Model/Head", "../Sibling". A leading "/" starts at the root of the
/// template, or at the top of the scene, in whose file the path is written.
template <class T>
void Read(const DataNode& node, Ref<T>& value, const ReadContext& context) {
    SceneObject* object = context.FindObject(node);
    if (!object) {
        value = nullptr;
        // NOLINTNEXTLINE(bugprone-branch-clone): the check compares the empty bodies of the discarded branches.
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        value = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        value = &object->transform;
    } else {
        value = object->GetBehaviour<T>();
        if (!value) context.ReportMissing(node, typeid(T));
    }
}

template <std::derived_from<Asset> T>
void Read(const DataNode& node, T*& value, const ReadContext& context) {
    Asset* asset = context.LoadAsset(node, typeid(T));
    value = dynamic_cast<T*>(asset);
    if (asset && !value) context.ReportMissing(node, typeid(T));
}

template <class T>
void Read(const DataNode& node, Template<T>& value, const ReadContext& context) {
    const TemplateAsset* asset = nullptr;
    Read(node, asset, context);
    value = Template<T>(asset);
    if (value && !value.operator->()) {
        context.ReportMissing(node, typeid(T));
        value = nullptr;
    }
}

}  // namespace Engine
