/*
 * Reads an animator controller from designer data into parameters, layers, states and transitions
 * that refer to each other by index. Order matters: parameters come first because conditions and
 * blends look them up, and within a layer the states come before the transitions that name them.
 * Entries are first read into plain structs and then resolved against the controller. Unknown
 * names are reported through the read context and replaced by a fallback index.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/content/fields.h"
#include "engine/content/suggestion.h"

namespace Engine {
namespace {

using Parameter = AnimatorController::Parameter;
using Kind = AnimatorController::ParameterKind;
using Test = AnimatorController::Condition::Test;

const std::vector<EnumName<Kind>> KIND_NAMES = {
    {"float", Kind::Float}, {"int", Kind::Int}, {"bool", Kind::Bool}, {"trigger", Kind::Trigger}};

// Lets a map key be read like any scalar, with the key's own location for messages.
DataNode KeyAsNode(const DataNode& entry) {
    return DataNode{.kind = DataNode::Kind::Scalar, .location = entry.keyLocation, .text = entry.key};
}

/// `name: kind`, or `name: {kind: default}`.
void ReadParameter(const DataNode& node, Parameter& parameter, const ReadContext& context) {
    // `speed: float` is read as the kind itself. `speed: {float: 1.5}` is a map with one item,
    // whose key is the kind and whose value is the default.
    const bool hasDefault = node.IsMap() && node.items.size() == 1;
    const DataNode kindNode = hasDefault ? KeyAsNode(node.items[0]) : node;
    // An unknown kind keeps the one the parameter already has.
    parameter.kind = ChooseName(kindNode, "parameter kind", KIND_NAMES, context).value_or(parameter.kind);
    if (!hasDefault) return;
    // A flag is written as true or false but stored as 1 or 0; the other kinds, triggers included,
    // read their default as a number.
    if (parameter.kind == Kind::Bool) {
        bool value = false;
        Read(node.items[0], value, context);
        parameter.defaultValue = value ? 1.0f : 0.0f;
    } else {
        Read(node.items[0], parameter.defaultValue, context);
    }
}

/// Parameter names as the designer wrote them, for advice on a misspelling.
std::vector<std::string> NamesOf(const std::vector<Parameter>& parameters) {
    std::vector<std::string> names;
    names.reserve(parameters.size());
    for (const Parameter& parameter : parameters) names.push_back(parameter.name);
    return names;
}

// Returns -1 after reporting, so a caller can store the result and read on.
int FindOrReport(const AnimatorController& controller, const DataNode& node, std::string_view name,
                 const ReadContext& context) {
    const int index = controller.FindParameter(name);
    if (index < 0) context.Error(node, UnknownName("parameter", name, NamesOf(controller.parameters)));
    return index;
}

/// "flag", "!flag", or "name <op> number".
AnimatorController::Condition ReadCondition(const AnimatorController& controller, const DataNode& node,
                                            const ReadContext& context) {
    AnimatorController::Condition condition;
    if (!context.ExpectScalar(node, "a condition")) return condition;
    std::string_view text = node.text;
    // The operators are tried in this order wherever they stand in the text, before the text is
    // taken as a flag. There is no ">=": "speed >= 3" matches ">" and is reported, since "= 3" is
    // not a number.
    static const std::vector<std::pair<std::string_view, Test>> OPERATORS = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};
    for (const auto& [symbol, test] : OPERATORS) {
        const size_t at = text.find(symbol);
        if (at == std::string_view::npos) continue;
        // For "speed > 0.5" the symbol is at 6: the name "speed " and the number " 0.5" are
        // trimmed to "speed" and "0.5".
        std::string_view name = text.substr(0, at);
        std::string_view number = text.substr(at + symbol.size());
        while (name.ends_with(' ')) name.remove_suffix(1);
        while (number.starts_with(' ')) number.remove_prefix(1);
        condition.test = test;
        // from_chars does not skip leading spaces, hence the trimming. It stops at the first
        // character that does not fit, so the end is checked as well to refuse "0.5x".
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), condition.threshold);
        if (error != std::errc() || end != number.data() + number.size()) {
            context.Error(node, fmt::format("expected a number after '{}', not '{}'", symbol, number));
        }
        // Looked up even after a bad number, so that a misspelt name is reported too.
        condition.parameter = FindOrReport(controller, node, name, context);
        return condition;
    }
    const bool isNegated = text.starts_with('!');
    condition.test = isNegated ? Test::IsFalse : Test::IsTrue;
    // "!grounded" tests IsFalse on "grounded"; the mark is cut off before the lookup.
    condition.parameter = FindOrReport(controller, node, text.substr(isNegated ? 1 : 0), context);
    return condition;
}

// A state as written. The clip nodes are kept raw, because MakeState turns them into motions once
// it has the controller at hand.
struct StateEntry {
    std::string clip;
    std::string blend;
    std::vector<std::pair<float, std::string>> clips;
    float speed = 1;
    DataNode clipNode;
    DataNode clipsNode;

    void Describe(Fields& fields) {
        if (const DataNode* given = fields.Take("clip")) clipNode = *given;
        fields("blend", blend);
        if (const DataNode* given = fields.Take("clips")) clipsNode = *given;
        fields("speed", speed);
        // The inequality of the two tests is true when exactly one key is given; with both or
        // neither it is an error.
        fields.Check(clipNode.IsNull() != clipsNode.IsNull(), "clip", "or 'clips' is needed, and not both");
        fields.Check(clipsNode.IsNull() || !blend.empty(), "clips", "need a 'blend' parameter");
    }
};

// A transition as written. State names and conditions stay raw nodes until the layer's states and
// the controller's parameters can resolve them.
struct TransitionEntry {
    DataNode from;
    DataNode to;
    DataNode when;
    std::optional<float> exitTime;
    float fade = 0.1f;

    void Describe(Fields& fields) {
        from = *fields.TakeRequired("from");
        if (const DataNode* given = fields.TakeRequired("to")) to = *given;
        if (const DataNode* given = fields.Take("when")) when = *given;
        fields("exitTime", exitTime);
        fields("fade", fade);
        // At least one of the two is needed, and both together are allowed.
        fields.Check(!when.IsNull() || exitTime, "when", "or 'exitTime' is needed, or it would never wait");
        fields.Check(fade >= 0, "fade", "must not be negative");
    }
};

// The names are collected in layer order, so the chosen position is also the state's index.
std::optional<int> FindState(const AnimatorController::Layer& layer, const DataNode& node, const ReadContext& context) {
    std::vector<std::string> names;
    for (const auto& state : layer.states) names.push_back(state.name);
    const auto index = context.Choose(node, "state", names);
    return index ? std::optional(static_cast<int>(*index)) : std::nullopt;
}

AnimatorController::State MakeState(const AnimatorController& controller, const std::string& name,
                                    const StateEntry& entry, const ReadContext& context) {
    // A blend parameter of -1 marks a state with a single clip; only the `clips` form replaces it.
    AnimatorController::State state{name, {}, -1, entry.speed};
    if (!entry.clipNode.IsNull()) {
        Read(entry.clipNode, state.motions.emplace_back().clip, context);
        return state;
    }
    const DataNode& list = entry.clipsNode;
    if (!context.ExpectList(list)) return state;
    for (const DataNode& item : list.items) {
        if (!item.IsList() || item.items.size() != 2) {
            context.Error(item, "expected a blended clip as [threshold, clip]");
            // A malformed entry is left out and the rest of the list is still read.
            continue;
        }
        auto& motion = state.motions.emplace_back();
        Read(item.items[0], motion.threshold, context);
        Read(item.items[1], motion.clip, context);
    }
    // Puts the motions in rising threshold order however they were written: 1, 0, 0.5 becomes 0,
    // 0.5, 1. Equal thresholds keep their written order.
    std::ranges::stable_sort(state.motions, {}, &AnimatorController::State::Motion::threshold);
    state.blendParameter = FindOrReport(controller, list, entry.blend, context);
    return state;
}

void ReadStates(const AnimatorController& controller, const DataNode& node, AnimatorController::Layer& layer,
                const ReadContext& context) {
    NamedList<StateEntry> entries;
    Read(node, entries, context);
    // The order of entries fixes the state indices, and an animator starts each layer at index 0,
    // so the first state is the starting one.
    for (const auto& [name, entry] : entries) layer.states.push_back(MakeState(controller, name, entry, context));
}

void ReadTransitions(const AnimatorController& controller, const DataNode& node, AnimatorController::Layer& layer,
                     const ReadContext& context) {
    std::vector<TransitionEntry> entries;
    Read(node, entries, context);
    for (const TransitionEntry& entry : entries) {
        AnimatorController::Transition transition{.exitTime = entry.exitTime, .fade = entry.fade};
        // "any" leaves `from` at its default and is not looked up, so a state of that name cannot
        // be singled out here. An unknown state is reported and falls back to 0.
        if (entry.from.text != "any") transition.from = FindState(layer, entry.from, context).value_or(0);
        transition.to = FindState(layer, entry.to, context).value_or(0);
        const DataNode& when = entry.when;
        // A scalar gives one condition and a list gives one per item. Without `when` neither
        // applies, and the transition depends on its exit time.
        if (when.IsScalar()) transition.conditions.push_back(ReadCondition(controller, when, context));
        for (const DataNode& item : when.items)
            transition.conditions.push_back(ReadCondition(controller, item, context));
        layer.transitions.push_back(std::move(transition));
    }
}

/// Fills a layer from the keys of a layer entry, or of the controller itself.
void ReadLayer(const AnimatorController& controller, Fields& fields, AnimatorController::Layer& layer) {
    fields("name", layer.name);
    fields("weight", layer.weight);
    // Must run before the transitions, whose FindState only sees states already in the layer.
    if (const DataNode* states = fields.TakeRequired("states"))
        ReadStates(controller, *states, layer, fields.Context());
    if (const DataNode* transitions = fields.Take("transitions")) {
        ReadTransitions(controller, *transitions, layer, fields.Context());
    }
}

// Carries the controller along because Describe receives only the fields, while conditions and
// blends need the parameter list. The pointer must be set before the entry is read.
struct LayerEntry {
    const AnimatorController* controller = nullptr;
    AnimatorController::Layer layer;

    void Describe(Fields& fields) { ReadLayer(*controller, fields, layer); }
};

}  // namespace

// Gives the position in `parameters`, the first one for a repeated name, or -1 if there is none.
int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace Engine

namespace Engine {

void AnimatorController::Describe(Fields& fields) {
    NamedList<DataNode> given;
    fields("parameters", given);
    // Each parameter is appended with its name first and then filled in place. All of them must be
    // there before a layer is read.
    for (const auto& [name, node] : given)
        ReadParameter(node, parameters.emplace_back(Parameter{name}), fields.Context());

    if (const DataNode* layerList = fields.Take("layers")) {
        if (!fields.Context().ExpectList(*layerList)) return;
        for (const DataNode& item : layerList->items) {
            LayerEntry entry{this, {}};
            Read(item, entry, fields.Context());
            layers.push_back(std::move(entry.layer));
        }
    } else {
        // Without `layers`, the controller's own keys `name`, `weight`, `states` and `transitions`
        // describe its one layer.
        ReadLayer(*this, fields, layers.emplace_back());
    }
    // An animator starts every layer at state 0 and indexes the states with it, so an empty layer
    // cannot be played.
    for (const Layer& layer : layers) fields.Check(!layer.states.empty(), "states", "must hold at least one state");
}

}  // namespace Engine
