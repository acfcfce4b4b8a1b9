// The pose that an animator writes: one channel for each property that its clips key, blended from the clips of a
// frame and written once. A property that no playing clip keys goes back to its value from before any clip.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ref.h"

namespace Engine {

class SceneObject;

class AnimatorPose {
public:
    explicit AnimatorPose(SceneObject& animated) : root(animated) {}

    /// Starts a frame from the values from before any clip.
    void Reset();
    /// Adds a clip at a time in seconds, with its share of the layer.
    void AddClip(const Clip& clip, float time, float weight);
    /// Lays what was added since the last call over the layers below, by the layer's weight.
    void EndLayer(float layerWeight);
    void Write();

private:
    struct Channel {
        Ref<SceneObject> object;
        ClipProperty property;
        /// Rotations are quaternions as (x, y, z, w); an active flag is 0 or 1.
        Vec4 rest;
        Vec4 value;
        Vec4 sum;
        float weight = 0;
    };

    const std::vector<int>& Bind(const Clip& clip);
    int FindOrAddChannel(SceneObject& object, ClipProperty property);

    SceneObject& root;
    std::vector<Channel> channels;
    std::vector<std::pair<const Clip*, std::vector<int>>> bindings;
};

}  // namespace Engine
