/*
 * Reads a clip from its data and samples its tracks. Describe turns the keys into tracks with a
 * curve for each component, reads the events in order of time, and only then works out a length
 * that was not given, because that depends on both. Sample puts the components together again at a
 * given time, with on and off treated as steps. Malformed keys and events are reported through the
 * read context and skipped, so the rest of the clip still loads.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace Engine {
namespace {

const std::vector<EnumName<ClipProperty>> PROPERTY_NAMES = {
    {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation}, {"scale", ClipProperty::Scale},
    {"active", ClipProperty::Active},     {"opacity", ClipProperty::Opacity},   {"color", ClipProperty::Color}};

/// The value of a key as four numbers.
Vec4 ReadKeyValue(const DataNode& node, ClipProperty property, const ReadContext& context) {
    switch (property) {
        case ClipProperty::Active: {
            bool active = true;
            Read(node, active, context);
            return Vec4(active ? 1.0f : 0.0f);
        }
        case ClipProperty::Opacity: {
            float opacity = 1;
            Read(node, opacity, context);
            return Vec4(opacity);
        }
        case ClipProperty::Color: {
            Color color;
            Read(node, color, context);
            return color.ToVec4();
        }
        // Position, rotation and scale share this way. A rotation stays in Euler degrees here and
        // is made a quaternion when it is added to a pose.
        default: {
            Vec3 vector(0);
            Read(node, vector, context);
            return Vec4(vector, 0);
        }
    }
}

// Decides how many curves a track gets, and so how many of the four numbers from ReadKeyValue are
// kept.
int ComponentCount(ClipProperty property) {
    if (property == ClipProperty::Color) return 4;
    return property == ClipProperty::Active || property == ClipProperty::Opacity ? 1 : 3;
}

/// `[[time, value], ...]`, in any order.
Clip::Track ReadTrack(const DataNode& node, std::string path, ClipProperty property, const ReadContext& context) {
    Clip::Track track{std::move(path), property, {}};
    std::vector<std::vector<Vec2>> points(ComponentCount(property));
    if (!context.ExpectList(node)) return track;
    for (const DataNode& key : node.items) {
        if (!key.IsList() || key.items.size() != 2) {
            context.Error(key, "expected a key as [time, value]");
            continue;
        }
        float time = 0;
        Read(key.items[0], time, context);
        const Vec4 value = ReadKeyValue(key.items[1], property, context);
        // Splits the key across the components: [0.5, [1, 2, 3]] adds (0.5, 1), (0.5, 2) and (0.5,
        // 3) to three separate curves.
        for (size_t i = 0; i < points.size(); ++i) points[i].push_back({time, value[static_cast<int>(i)]});
    }
    // Colours blend straight from key to key; a pose eases in and out of each key, as a limb does.
    for (const auto& component : points) {
        track.curves.push_back(property == ClipProperty::Color ? Curve::Polyline(component) : Curve::Smooth(component));
    }
    return track;
}

// The outer map goes from object path to properties, the inner one from property name to keys.
// Each known property becomes a track of its own.
void ReadTracks(const DataNode& node, std::vector<Clip::Track>& tracks, const ReadContext& context) {
    if (!context.ExpectMap(node)) return;
    for (const DataNode& target : node.items) {
        if (!context.ExpectMap(target)) continue;
        for (const DataNode& keyed : target.items) {
            // The property name is a map key, not a node, so it is wrapped in one that carries the
            // key's location. ChooseName can then check it like any other name and report the
            // right place.
            DataNode name{.kind = DataNode::Kind::Scalar, .location = keyed.keyLocation, .text = keyed.key};
            if (const auto property = ChooseName(name, "property", PROPERTY_NAMES, context)) {
                tracks.push_back(ReadTrack(keyed, target.key, *property, context));
            }
        }
    }
}

void ReadEvents(const DataNode& node, std::vector<Clip::Event>& events, const ReadContext& context) {
    if (!context.ExpectList(node)) return;
    for (const DataNode& entry : node.items) {
        if (!entry.IsList() || entry.items.size() != 2) {
            context.Error(entry, "expected an event as [time, name]");
            continue;
        }
        Clip::Event& event = events.emplace_back();
        Read(entry.items[0], event.time, context);
        Read(entry.items[1], event.name, context);
    }
    // A stable sort keeps events of the same time in their written order. LastTime relies on the
    // sorting when it takes the last event as the latest.
    std::ranges::stable_sort(events, {}, &Clip::Event::time);
}

// With keys up to 1 second and an event at 1.2, the result is 1.2. A clip with neither keys nor
// events gets 0.
float LastTime(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Clip::Track& track : clip.tracks) {
        for (const Curve& curve : track.curves) {
            if (!curve.Keys().empty()) last = std::max(last, curve.Keys().back().time);
        }
    }
    return last;
}

}  // namespace

void Clip::Describe(Fields& fields) {
    const bool hasLength = fields("length", length);
    fields("loop", loop);
    fields("speed", speed);
    if (const DataNode* keys = fields.Take("keys")) ReadTracks(*keys, tracks, fields.Context());
    if (const DataNode* given = fields.Take("events")) ReadEvents(*given, events, fields.Context());
    // Must come after the tracks and events are read. A length given in the data stands even if
    // keys lie beyond it.
    if (!hasLength) length = LastTime(*this);
    fields.Check(length >= 0, "length", "must not be negative");
}

Vec4 Clip::Sample(const Track& track, float time) {
    if (track.property == ClipProperty::Active) {
        // An object is switched on or off at a key, never half way between two.
        const auto& keys = track.curves[0].Keys();
        // Before its first key a track has the value of that key, and without keys the object
        // counts as active.
        float value = keys.empty() ? 1 : keys.front().value;
        for (const Curve::Key& key : keys) {
            // The last key at or before the time wins: with on at 0 and off at 0.5, the object is
            // on at 0.49 and off at 0.5.
            if (key.time <= time) value = key.value;
        }
        return Vec4(value);
    }
    // Components without a curve stay 0, so an opacity fills x alone.
    Vec4 value(0);
    for (size_t i = 0; i < track.curves.size(); ++i) value[static_cast<int>(i)] = track.curves[i].Evaluate(time);
    return value;
}

}  // namespace Engine
