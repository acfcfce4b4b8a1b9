// How an animator steps through a frame: time, events, transitions, then the pose.
#include <array>
#include <cmath>

#include "engine/animation/animation_hooks.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_pose.h"
#include "engine/animation/clip.h"
#include "engine/animation/state_playback.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using State = AnimatorController::State;
using Test = AnimatorController::Condition::Test;

/// The clips of a state that play, with their shares: all of one clip, or the two on either side of the blend value.
struct MotionShares {
    // `motion` is an index into the state's `motions`, and the weights of the shares in use add up
    // to 1.
    struct Share {
        size_t motion = 0;
        float weight = 0;
    };
    std::array<Share, 2> shares;
    size_t count = 0;

    const Share* begin() const { return shares.data(); }
    const Share* end() const { return shares.data() + count; }
};

// `values` holds one float for each parameter of the controller, in the same order. With
// thresholds 0 and 1 and a blend value of 0.25, `upper` stops at 1, t is 0.25, and the shares are
// 0.75 of the first clip and 0.25 of the second.
MotionShares MotionWeights(const State& state, const std::vector<float>& values) {
    MotionShares playing;
    const size_t motions = state.motions.size();
    if (motions == 0) return playing;
    const float at = state.blendParameter >= 0 ? values[state.blendParameter] : 0;
    // Stops at the first threshold that is not below the value. A value right on a later threshold
    // therefore gives t = 1 and leaves the lower clip in the list with a share of 0, which callers
    // have to expect.
    size_t upper = 0;
    while (upper < motions && state.motions[upper].threshold < at) ++upper;
    // Outside the thresholds nothing is extrapolated: the nearest end clip plays alone. A plain
    // clip takes this way too.
    if (upper == 0 || upper == motions) {
        playing.shares[0] = {upper == 0 ? 0 : motions - 1, 1};
        playing.count = 1;
        return playing;
    }
    const float low = state.motions[upper - 1].threshold;
    const float t = Ratio(at - low, state.motions[upper].threshold - low);
    playing.shares = {{{upper - 1, 1 - t}, {upper, t}}};
    playing.count = 2;
    return playing;
}

/// Seconds of one pass: a blend takes the lengths of its clips by their shares.
float PassLength(const State& state, const MotionShares& weights) {
    // Clips of 1 and 2 seconds with shares 0.75 and 0.25 make a pass of 1.25 seconds. The result
    // is 0 when there is no clip, and StepPlayback then leaves the time where it is.
    float length = 0;
    for (const auto& [motion, weight] : weights) {
        const Clip* clip = state.motions[motion].clip;
        // The lower bound keeps a clip speed of 0 from dividing by zero; such a clip just gets a
        // very long pass.
        if (clip) length += weight * clip->length / std::max(1e-4f, std::abs(clip->speed));
    }
    return length;
}

/// Seconds into the clip at a normalised time of the state.
float ClipTime(const Clip& clip, float normalizedTime) {
    // At 2.25 a looping clip is a quarter of the way through, while one that does not loop holds
    // its last pose.
    const float passes = clip.loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0f);
    return passes * clip.length;
}

/// The event times, counted from the start of the first pass, that fall in [from, to) of normalised time. A clip that
/// does not loop also raises those at its very end when it gets there.
template <class Visit>
void ForEachPassedEvent(const Clip& clip, float from, float to, Visit&& visit) {
    // The range is half open, so that an event on the border of two steps is raised by the second
    // one alone. Time that stands still or runs backwards raises nothing. `visit` returns false to
    // stop the walk.
    if (clip.length <= 0 || to <= from) return;
    if (!clip.loop) {
        from = std::min(from, 1.0f);
        to = std::min(to, 1.0f);
        for (const Clip::Event& event : clip.events) {
            const float at = event.time / clip.length;
            // With the range cut off at 1, an event at the very end never lies below `to`, so the
            // second test catches it. A step from 0.9 to 1.2 becomes 0.9 to 1 and raises it; the
            // next one starts from 1 and does not raise it again.
            if ((at >= from && at < to) || (at >= 1 && to >= 1 && from < 1)) {
                if (!visit(event)) return;
            }
        }
        return;
    }
    // One step can touch several passes: from 0.9 to 1.2 it looks at passes 0 and 1, and an event
    // a tenth into the clip is found at 1.1.
    for (float pass = std::floor(from); pass < to; ++pass) {
        for (const Clip::Event& event : clip.events) {
            const float at = pass + event.time / clip.length;
            if (at >= from && at < to && !visit(event)) return;
        }
    }
}

}  // namespace

// All layers step before any of them is posed, so the pose shows the states and parameter values
// left behind by this frame's events and transitions.
void Animator::Advance(float deltaTime) {
    EnsureBuilt();
    if (!controller) return;
    for (int layer = 0; layer < LayerCount(); ++layer) StepLayer(layer, deltaTime * speed);
    pose->Reset();
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerPlayback& run = layers[layer];
        const float currentWeight = run.CurrentWeight();
        // The two weights add up to 1: after 0.05 of a 0.2 second fade, the new state has 0.25 and
        // the old one 0.75.
        if (run.previous) AddToPose(*run.previous.operator->(), layer, 1 - currentWeight);
        AddToPose(*run.current.operator->(), layer, currentWeight);
        // The bottom layer is laid down in full whatever its own weight, as it has just the rest
        // values beneath it.
        pose->EndLayer(layer == 0 ? 1 : run.weight);
    }
    pose->Write();
}

void Animator::StepLayer(int layerIndex, float deltaTime) {
    LayerPlayback& layer = layers[layerIndex];
    // A layer without weight still moves on and changes state, but its events stay silent.
    const bool raises = layer.weight > 0;
    if (layer.previous) {
        StepPlayback(layerIndex, layer.previous.operator->(), deltaTime, raises && layer.CurrentWeight() < 1);
        layer.fadeElapsed += deltaTime;
        // Dropping the old state ends the fade, since CurrentWeight is 1 without it.
        if (layer.fadeElapsed >= layer.fade) layer.previous.Clear();
    }
    StepPlayback(layerIndex, layers[layerIndex].current.operator->(), deltaTime, raises);
    // Transitions are tested after the time has moved, so an exit time reached in this step counts
    // at once.
    TakeTransition(layerIndex);
}

void Animator::StepPlayback(int layerIndex, const std::shared_ptr<StatePlayback>& playback, float deltaTime,
                            bool raises) {
    // `playback` is a share of the state, which keeps it alive should one of its events replace it.
    const State& state = controller->layers[layerIndex].states[playback->state];
    const MotionShares weights = MotionWeights(state, values);
    const float passLength = PassLength(state, weights);
    const float from = playback->time;
    // The clips of a blend share one normalised time, which keeps them in step though their
    // lengths differ. With a pass of 1.25 seconds, 0.05 seconds at speed 1 adds 0.04.
    playback->time += passLength > 0 ? deltaTime * state.speed / passLength : 0;
    if (!raises) return;
    for (const auto& [motion, weight] : weights) {
        const Clip* clip = state.motions[motion].clip;
        if (!clip || weight <= 0) continue;
        ForEachPassedEvent(*clip, from, playback->time, [&](const Clip::Event& event) {
            Raise(event.name);
            // A state that an event replaced says no more.
            return IsPlaying(layerIndex, *playback);
        });
        // The visitor's answer ends the walk through one clip only; this also keeps the other clip
        // of the blend quiet.
        if (!IsPlaying(layerIndex, *playback)) return;
    }
}

// Compares addresses rather than state indices, so a state that was entered anew counts as another
// playback. The controller and layer are checked first because an event handler may have changed
// them.
bool Animator::IsPlaying(int layerIndex, const StatePlayback& playback) const {
    if (!controller || layerIndex >= LayerCount()) return false;
    const LayerPlayback& layer = layers[layerIndex];
    return layer.current.operator->().get() == &playback ||
           (layer.previous && layer.previous.operator->().get() == &playback);
}

// Takes at most one transition a step, the first in written order that is possible, so earlier
// ones have priority.
void Animator::TakeTransition(int layerIndex) {
    if (!controller || layerIndex >= LayerCount()) return;
    LayerPlayback& layer = layers[layerIndex];
    const StatePlayback& current = *layer.current.operator->();
    for (const auto& transition : controller->layers[layerIndex].transitions) {
        if (!CanTake(transition, current)) continue;
        for (const auto& condition : transition.conditions) {
            // Only the transition that is taken uses up its triggers. A trigger tested by a
            // refused transition stays set for a later frame.
            if (controller->parameters[condition.parameter].kind == AnimatorController::ParameterKind::Trigger) {
                values[condition.parameter] = 0;
            }
        }
        StartState(layer, transition.to, 0, transition.fade);
        return;
    }
}

bool Animator::CanTake(const AnimatorController::Transition& transition, const StatePlayback& playback) const {
    // A transition from any state is refused while its destination is already playing, so it does
    // not restart that state.
    if (transition.from < 0 ? transition.to == playback.state : transition.from != playback.state) return false;
    // Passes are counted, not wrapped: an exit time of 1 means one full pass, and it stays
    // fulfilled through later passes of a loop.
    if (transition.exitTime && playback.time < *transition.exitTime) return false;
    for (const auto& condition : transition.conditions) {
        const float value = values[condition.parameter];
        switch (condition.test) {
            case Test::IsTrue:
                // Bools and triggers are kept as floats too, with 0 for false.
                if (value == 0) return false;
                break;
            case Test::IsFalse:
                if (value != 0) return false;
                break;
            case Test::Greater:
                if (!(value > condition.threshold)) return false;
                break;
            case Test::Less:
                if (!(value < condition.threshold)) return false;
                break;
            case Test::Equal:
                if (value != condition.threshold) return false;
                break;
            case Test::NotEqual:
                if (value == condition.threshold) return false;
                break;
        }
    }
    return true;
}

// A clip's share in the blend is multiplied by the state's share in the cross-fade: 0.25 of a
// state at 0.75 adds 0.1875 to the layer.
void Animator::AddToPose(const StatePlayback& playback, int layerIndex, float weight) {
    const State& state = controller->layers[layerIndex].states[playback.state];
    for (const auto& [motion, share] : MotionWeights(state, values)) {
        const Clip* clip = state.motions[motion].clip;
        if (clip) pose->AddClip(*clip, ClipTime(*clip, playback.time), share * weight);
    }
}

// The receivers are gathered before the first call because a handler may add or remove behaviours,
// which would upset a loop over the live list. Each reference is tested again right before its
// call for the same reason.
void Animator::Raise(const std::string& eventName) {
    std::vector<Ref<Behaviour>> receivers;
    for (const auto& behaviour : Object().Behaviours()) {
        if (dynamic_cast<AnimationEventReceiver*>(behaviour.get())) receivers.emplace_back(behaviour.get());
    }
    for (const Ref<Behaviour>& receiver : receivers) {
        if (receiver) dynamic_cast<AnimationEventReceiver&>(*receiver).OnAnimationEvent(eventName);
    }
}

}  // namespace Engine
