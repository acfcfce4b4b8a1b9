// How the engine's plain value types are written in designer data.
#include <charconv>

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/suggestion.h"

namespace Engine {
namespace {

// Reads a number that must fill the whole text. On a fault it reports and leaves `value` as it
// was, so a default set earlier survives.
template <class Number>
void ReadNumber(const DataNode& node, Number& value, const ReadContext& context, std::string_view what) {
    if (!context.ExpectScalar(node, what)) return;
    const char* end = node.text.data() + node.text.size();
    Number parsed{};
    const auto [stop, error] = std::from_chars(node.text.data(), end, parsed);
    // `stop == end` refuses "12px", and "1.5" where a whole number is wanted, as parsing stops
    // before the end. A number too large for the type sets `error`. from_chars accepts "inf" and
    // "nan" for a float, so isfinite has to refuse them.
    if (error == std::errc() && stop == end && std::isfinite(parsed)) {
        value = parsed;
    } else {
        context.Error(node, fmt::format("expected {}, not '{}'", what, node.text));
    }
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& value, const ReadContext& context) {
    if (node.IsScalar()) {
        Read(node, value.x, context);
        // One number stands for all components: 2 gives (2, 2, 2) for a Vec3.
        value = Vector(value.x);
    } else if (node.IsList() && std::ssize(node.items) == Vector::length()) {
        for (int i = 0; i < Vector::length(); ++i) Read(node.items[i], value[i], context);
    } else {
        context.Error(node, fmt::format("expected a list of {} numbers", Vector::length()));
    }
}

void ReadNamedColor(const DataNode& node, Color& value, const ReadContext& context) {
    const auto& palette = Content::Get().palette;
    // Hex is tried first, so a palette name that also reads as hex would not be looked up.
    if (const auto hex = Color::FromHex(node.text)) {
        value = *hex;
    } else if (const auto named = palette.find(node.text); named != palette.end()) {
        value = named->second;
    } else {
        context.Error(node, UnknownName("colour", node.text, KeysOf(palette)));
    }
}

}  // namespace

void Read(const DataNode& node, bool& value, const ReadContext& context) {
    // Only these two spellings count; "yes" or "True" is a fault. Lists and maps have empty text
    // and end in the error as well.
    if (node.text == "true" || node.text == "false") {
        value = node.text == "true";
    } else {
        context.Error(node, "expected true or false");
    }
}

void Read(const DataNode& node, int& value, const ReadContext& context) {
    ReadNumber(node, value, context, "a whole number");
}

void Read(const DataNode& node, float& value, const ReadContext& context) {
    ReadNumber(node, value, context, "a number");
}

void Read(const DataNode& node, std::string& value, const ReadContext& context) {
    // A key with nothing after it gives an empty text and no fault, which is why null is tested
    // before ExpectScalar can report it.
    if (node.IsNull() || context.ExpectScalar(node, "a text")) value = node.text;
}

void Read(const DataNode& node, Vec2& value, const ReadContext& context) {
    ReadVector(node, value, context);
}

void Read(const DataNode& node, Vec3& value, const ReadContext& context) {
    ReadVector(node, value, context);
}

void Read(const DataNode& node, Vec4& value, const ReadContext& context) {
    ReadVector(node, value, context);
}

void Read(const DataNode& node, Color& value, const ReadContext& context) {
    // Stays 0 for anything but a list, so null and maps fall through to the error.
    const size_t count = node.IsList() ? node.items.size() : 0;
    if (node.IsScalar()) {
        ReadNamedColor(node, value, context);
    } else if (count == 2) {
        Read(node.items[0], value, context);
        // Read after the colour, which may bring an alpha of its own: ["#FF0000", 0.5] is red at
        // half alpha.
        Read(node.items[1], value.a, context);
    } else if (count == 3 || count == 4) {
        // With three channels alpha must be 1 and not whatever `value` held before.
        value.a = 1;
        float* channels[] = {&value.r, &value.g, &value.b, &value.a};
        for (size_t i = 0; i < count; ++i) Read(node.items[i], *channels[i], context);
    } else {
        context.Error(node,
                      "expected a colour: a palette name, \"#RRGGBB\" in quotes, [colour, alpha] or [r, g, b, a]");
    }
}

// Takes a single number as a one-point curve, a list of points as a smooth curve, or a map whose
// "linear" gives points joined by straight lines and whose "keys" gives rows of four numbers,
// passed on to Curve::Key in that order.
void Read(const DataNode& node, Curve& value, const ReadContext& context) {
    std::vector<Vec2> points;
    if (node.IsScalar()) {
        Read(node, points.emplace_back().y, context);
    } else if (node.IsList()) {
        Read(node, points, context);
    }
    // Also runs for null and for maps, with no points, so nothing of the former curve remains.
    value = Curve::Smooth(points);
    if (!node.IsMap()) return;

    Fields fields(node, context);
    if (fields("linear", points)) value = Curve::Polyline(points);
    // Comes after "linear", so the keys win if a map gives both.
    if (std::vector<Vec4> rows; fields("keys", rows)) {
        std::vector<Curve::Key> keys;
        keys.reserve(rows.size());
        for (const Vec4& row : rows) keys.push_back({row.x, row.y, row.z, row.w});
        value = Curve(std::move(keys));
    }
    fields.Finish();
}

void Read(const DataNode& node, Gradient& value, const ReadContext& context) {
    std::vector<Gradient::Stop> stops;
    // The first item decides: [red, 0.5] starts with a text and is one colour, while [[0, red],
    // [1, blue]] starts with a list and is two stops. The test for an empty list must come before
    // front().
    if (!node.IsList() || node.items.empty() || !node.items.front().IsList()) {
        Read(node, stops.emplace_back().color, context);
    } else {
        for (const DataNode& stop : node.items) {
            // Returns at the first malformed stop, before `value` is assigned, so the former
            // gradient stays.
            if (!stop.IsList() || stop.items.size() != 2) return context.Error(stop, "expected [time, colour]");
            Read(stop.items[0], stops.emplace_back().time, context);
            Read(stop.items[1], stops.back().color, context);
        }
    }
    value = Gradient(std::move(stops));
}

void Read(const DataNode& node, LayerMask& value, const ReadContext& context) {
    if (!context.ExpectList(node)) return;
    // Cleared first, so the list replaces the earlier mask instead of adding to it; an empty list
    // gives no layers.
    value = {};
    for (const DataNode& name : node.items) {
        // The layer's index is its bit: indices 0 and 3 give 1 | 8 = 9. A name that Choose does
        // not find adds no bit, and the names after it are still read.
        if (const auto layer = context.Choose(name, "layer", ProcessWide<Layers>().names)) value.bits |= 1u << *layer;
    }
}

void Read(const DataNode& node, SceneEvent& value, const ReadContext& context) {
    if (!context.ExpectList(node)) return;
    const auto& operations = Content::Get().types.operations;
    for (const DataNode& entry : node.items) {
        Fields fields(entry, context);
        if (const DataNode* call = fields.TakeRequired("call")) {
            const auto operation = operations.find(call->text);
            if (operation == operations.end()) {
                context.Error(*call, UnknownName("call", call->text, KeysOf(operations)));
                // No operation will take this entry's other fields, so Finish is skipped and the
                // next entry is read.
                continue;
            }
            // The operation reads its own arguments from the same `fields`, so it must run before
            // Finish.
            value.Add(operation->second(fields));
        }
        fields.Finish();
    }
}

void Read(const DataNode& node, DataNode& value, const ReadContext&) {
    // Copies the whole subtree with its places, for a field that keeps its data unread; faults
    // found later can still name file and line.
    value = node;
}

}  // namespace Engine
