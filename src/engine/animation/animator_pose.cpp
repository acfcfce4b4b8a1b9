/*
 * Mixes weighted clip samples into one value for each animated property and puts the results into
 * the scene. A frame runs in a fixed order: Reset, then AddClip for the clips of a layer followed
 * by EndLayer, layer by layer from the bottom, and finally Write. AddClip gathers into a channel's
 * sum and weight, EndLayer folds these into its value, and Write compares that value with the
 * scene. Channels appear when a clip is first bound and are shared by the clips that key the same
 * property of the same object.
 */
#include "engine/animation/animator_pose.h"

#include <algorithm>

#include "engine/animation/animation_hooks.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Vec4 FromQuat(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, though the vector keeps it last. Weighted sums of quaternions are
// not of unit length, hence the normalising.
Quat ToQuat(const Vec4& value) {
    return glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

// The first behaviour that takes an animated colour goes before the renderer, for reading and
// writing alike.
AnimatedColor* ColorTarget(SceneObject& object) {
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* target = dynamic_cast<AnimatedColor*>(behaviour.get())) return target;
    }
    return nullptr;
}

Color ReadColor(SceneObject& object) {
    if (const AnimatedColor* target = ColorTarget(object)) return target->GetAnimatedColor();
    const Renderer* renderer = object.GetBehaviour<Renderer>();
    return renderer ? renderer->properties.tint : WHITE;
}

// On an object with neither target the colour is dropped, and ReadColor gives white for it.
void WriteColor(SceneObject& object, const Color& color) {
    if (AnimatedColor* target = ColorTarget(object)) {
        target->SetAnimatedColor(color);
    } else if (Renderer* renderer = object.GetBehaviour<Renderer>()) {
        renderer->properties.tint = color;
    }
}

Vec4 ReadValue(SceneObject& object, ClipProperty property) {
    const Transform& transform = object.transform;
    switch (property) {
        case ClipProperty::Position: return Vec4(transform.LocalPosition(), 0);
        case ClipProperty::Rotation: return FromQuat(transform.LocalRotation());
        case ClipProperty::Scale: return Vec4(transform.LocalScale(), 0);
        case ClipProperty::Active: return Vec4(object.IsActiveSelf() ? 1.0f : 0.0f);
        case ClipProperty::Opacity: return Vec4(ReadColor(object).a);
        case ClipProperty::Color: return ReadColor(object).ToVec4();
    }
    return Vec4(0);
}

void WriteValue(SceneObject& object, ClipProperty property, const Vec4& value) {
    Transform& transform = object.transform;
    switch (property) {
        case ClipProperty::Position: transform.SetLocalPosition(value); break;
        case ClipProperty::Rotation: transform.SetLocalRotation(ToQuat(value)); break;
        case ClipProperty::Scale: transform.SetLocalScale(Vec3(value)); break;
        // A blended flag is cut at one half: on with a share of 0.6 against off with 0.4 gives
        // 0.6, so the object is active.
        case ClipProperty::Active: object.SetActive(value.x >= 0.5f); break;
        // Replaces the alpha alone and keeps the colour that the object has at this moment, so a
        // keyed colour has to be written before.
        case ClipProperty::Opacity: WriteColor(object, ReadColor(object).WithAlpha(value.x)); break;
        case ClipProperty::Color: WriteColor(object, {value.r, value.g, value.b, value.a}); break;
    }
}

/// Quaternions are added on the same side of the sphere, so that a blend takes the shorter way.
Vec4 Aligned(const Vec4& value, const Vec4& reference, ClipProperty property) {
    return property == ClipProperty::Rotation && glm::dot(value, reference) < 0 ? -value : value;
}

Vec4 Blend(const Vec4& from, const Vec4& to, float t, ClipProperty property) {
    const Vec4 blended = from + (Aligned(to, from, property) - from) * t;
    return property == ClipProperty::Rotation ? FromQuat(ToQuat(blended)) : blended;
}

}  // namespace

// Sums and weights need no reset here, as EndLayer leaves them at 0.
void AnimatorPose::Reset() {
    for (Channel& channel : channels) channel.value = channel.rest;
}

void AnimatorPose::AddClip(const Clip& clip, float time, float weight) {
    // A clip without weight is not even bound, so it creates no channels.
    if (weight <= 0) return;
    const std::vector<int>& channelOfTrack = Bind(clip);
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        if (channelOfTrack[i] < 0) continue;
        Channel& channel = channels[channelOfTrack[i]];
        Vec4 sample = Clip::Sample(clip.tracks[i], time);
        // Euler angles become a quaternion before they are summed, as weighted sums of angles
        // would not follow the turn between two poses.
        if (channel.property == ClipProperty::Rotation) sample = FromQuat(FromEuler(Vec3(sample)));
        // Samples are aligned to the value of the layers below, one common reference, so that two
        // clips with nearly the same rotation cannot cancel each other out.
        channel.sum += Aligned(sample, channel.value, channel.property) * weight;
        channel.weight += weight;
    }
}

void AnimatorPose::EndLayer(float layerWeight) {
    for (Channel& channel : channels) {
        // Properties that this layer does not key keep the value from below.
        if (channel.weight <= 0) continue;
        // Where the clips of the layer do not add up to all of it, the layers below fill the rest.
        const Vec4 layerValue = channel.sum + channel.value * std::max(0.0f, 1 - channel.weight);
        // Weights beyond 1 are averaged instead of overshooting. With a value of 2 below and a
        // sample of 4 at weight 0.25, the layer comes to 1 + 2 * 0.75 = 2.5, and a layer weight of
        // 0.5 then gives 2.25.
        const float total = std::max(1.0f, channel.weight);
        channel.value = Blend(channel.value, layerValue / total, Clamp01(layerWeight), channel.property);
        channel.sum = Vec4(0);
        channel.weight = 0;
    }
}

void AnimatorPose::Write() {
    // Opacity goes last, so that a keyed opacity wins over the alpha of a colour keyed on the same object, whichever
    // of the two was bound first.
    for (const bool opacity : {false, true}) {
        for (const Channel& channel : channels) {
            SceneObject* object = channel.object;
            if (!object || (channel.property == ClipProperty::Opacity) != opacity) continue;
            // The comparison is with the scene as it is now, so a change made by other code since
            // the last frame is overwritten.
            if (ReadValue(*object, channel.property) != channel.value) {
                WriteValue(*object, channel.property, channel.value);
            }
        }
    }
}

// Paths are looked up once for each clip and misses are remembered as -1, so a child added later
// is not picked up. The returned reference holds until the next new clip is bound, since
// `bindings` may then move.
const std::vector<int>& AnimatorPose::Bind(const Clip& clip) {
    for (const auto& [bound, channelOfTrack] : bindings) {
        if (bound == &clip) return channelOfTrack;
    }
    std::vector<int> channelOfTrack;
    for (const Clip::Track& track : clip.tracks) {
        // A model without the keyed part is fine: skins differ in their details.
        SceneObject* object = root.Find(track.path);
        channelOfTrack.push_back(object ? FindOrAddChannel(*object, track.property) : -1);
    }
    return bindings.emplace_back(&clip, std::move(channelOfTrack)).second;
}

// Returns an index rather than a pointer because `channels` grows as more clips are bound.
int AnimatorPose::FindOrAddChannel(SceneObject& object, ClipProperty property) {
    const auto found = std::ranges::find_if(
        channels, [&](const Channel& channel) { return channel.object == &object && channel.property == property; });
    if (found != channels.end()) return static_cast<int>(found - channels.begin());
    // The value starts out equal to the rest value, so a channel made in the middle of a frame
    // stands as if Reset had already seen it.
    const Vec4 rest = ReadValue(object, property);
    channels.push_back({&object, property, rest, rest, Vec4(0), 0});
    return static_cast<int>(channels.size()) - 1;
}

}  // namespace Engine
