/*
 * Holds an animator's runtime state: parameter values, one playback per layer, and the pose
 * writer, all built from the controller on first use. Parameters and states are addressed by
 * hashed ids, which are looked up in lists parallel to the controller's own. Changing the
 * controller makes the next EnsureBuilt start over. Enabled animators sit in a process-wide list
 * that UpdateAnimators walks.
 */
#include "engine/animation/animator.h"

#include <unordered_map>

#include "engine/animation/animation_hooks.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_pose.h"
#include "engine/animation/state_playback.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "engine/core/walk_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct AnimatorList {
    WalkList<Animator> animators;
    /// The names that ids were made from, for messages about them.
    std::unordered_map<int, std::string> names;
};

AnimatorList& Listed() {
    return ProcessWide<AnimatorList>();
}

// Falls back to the bare number for an id that did not come from Animator::Id in this process.
std::string NameOf(int id) {
    const auto& names = Listed().names;
    const auto found = names.find(id);
    return found != names.end() ? "'" + found->second + "'" : "with id " + std::to_string(id);
}

}  // namespace

// Both are defined here because the header only forward-declares AnimatorPose and LayerPlayback,
// whose full types the members need for destruction.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
    fields("parameters", parameters);
}

void Animator::Awake() {
    EnsureBuilt();
    // Goes through SetFloat for every kind, as all values are stored as floats; a flag is given as
    // 0 or 1.
    for (const auto& [name, value] : parameters) SetFloat(name, value);
}

void Animator::OnEnable() {
    Listed().animators.Add(this);
}

void Animator::OnDisable() {
    Listed().animators.Remove(this);
}

// A 32-bit FNV-1a hash. The cast to unsigned char keeps ids equal where char is signed, and the
// result may be negative. If two names collide, messages show the first one.
int Animator::Id(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const int id = static_cast<int>(hash);
    Listed().names.try_emplace(id, name);
    return id;
}

// Does nothing while the controller is unchanged. A rebuild discards all values set so far and
// returns each layer to its first state.
void Animator::EnsureBuilt() {
    if (builtFor == controller && (controller || layers.empty())) return;
    builtFor = controller;
    values.clear();
    parameterIds.clear();
    layers.clear();
    pose = std::make_unique<AnimatorPose>(Object());
    if (!controller) return;
    for (const auto& parameter : controller->parameters) {
        values.push_back(parameter.defaultValue);
        // Pushed in step with `values`, so an index found in one is valid in the other.
        parameterIds.push_back(Id(parameter.name));
    }
    for (const auto& layer : controller->layers) {
        LayerPlayback& run = layers.emplace_back();
        run.weight = layer.weight;
        for (const auto& state : layer.states) run.stateIds.push_back(Id(state.name));
        run.current.Start(0, 0.0f);
    }
}

int Animator::FindParameter(int id) const {
    // A setter may run before Awake, when the lists are still empty.
    const_cast<Animator*>(this)->EnsureBuilt();
    for (size_t i = 0; i < parameterIds.size(); ++i) {
        if (parameterIds[i] == id) return static_cast<int>(i);
    }
    Log::Warning("The animator of '{}' has no parameter {}", Object().name, NameOf(id));
    return -1;
}

void Animator::SetValue(int id, float value) {
    if (const int index = FindParameter(id); index >= 0) values[index] = value;
}

float Animator::GetValue(int id) const {
    const int index = FindParameter(id);
    return index >= 0 ? values[index] : 0;
}

int Animator::LayerCount() const {
    return static_cast<int>(layers.size());
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Built first, or a later build would replace the new weight with the controller's.
    EnsureBuilt();
    if (layer >= 0 && layer < LayerCount()) layers[layer].weight = Clamp01(weight);
}

void Animator::Play(int stateId, int layer, std::optional<float> normalizedTime) {
    EnsureBuilt();
    for (int i = 0; i < LayerCount(); ++i) {
        // With layer -1 every layer is tried in order, and the first that holds the state ends the
        // search.
        if (layer >= 0 && i != layer) continue;
        const auto& ids = layers[i].stateIds;
        const auto found = std::ranges::find(ids, stateId);
        if (found == ids.end()) continue;
        const int state = static_cast<int>(found - ids.begin());
        // Play("Walk") during Walk changes nothing, while an explicit time of 0 restarts it.
        if (!normalizedTime && layers[i].current->state == state) return;
        StartState(layers[i], state, normalizedTime.value_or(0), 0);
        return;
    }
    Log::Warning("The animator of '{}' has no state {}{}", Object().name, NameOf(stateId),
                 layer >= 0 ? " on layer " + std::to_string(layer) : "");
}

const std::string& Animator::CurrentStateName(int layer) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string NONE;
    if (!controller || layer < 0 || layer >= LayerCount()) return NONE;
    return controller->layers[layer].states[layers[layer].current->state].name;
}

float Animator::CurrentNormalizedTime(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].current->time : 0;
}

float Animator::CurrentStateWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[layer].CurrentWeight() : 0;
}

void Animator::StartState(LayerPlayback& layer, int state, float normalizedTime, float fade) {
    if (fade > 0) {
        // The outgoing state has to be kept before Start below replaces the current one; without a
        // fade there is nothing to blend from.
        layer.previous = layer.current;
    } else {
        layer.previous.Clear();
    }
    layer.fade = fade;
    layer.fadeElapsed = 0;
    layer.current.Start(state, normalizedTime);
}

void UpdateAnimators(float deltaTime) {
    Listed().animators.ForEach([deltaTime](Animator& animator) { animator.Advance(deltaTime); });
}

}  // namespace Engine
