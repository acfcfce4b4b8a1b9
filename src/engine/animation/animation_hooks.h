// What other behaviours implement to take part in animation: hearing a clip's named events, and having a colour
// that a clip can key.
#pragma once

#include <string>

#include "engine/core/color.h"

namespace Engine {

/// Every behaviour on an animator's object that implements this hears the events of the clips it plays.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& eventName) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// A behaviour whose colour and opacity a clip may key, such as an image or a canvas group. Without one, a clip
/// keys the tint of the object's renderer. Opacity is the alpha of the colour.
class AnimatedColor {
public:
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;

protected:
    ~AnimatedColor() = default;
};

}  // namespace Engine
