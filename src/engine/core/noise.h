// Smooth gradient noise over the plane, for things that wobble without repeating: a camera shake, a flicker.
#pragma once

namespace Engine {

/// About 0..1 and continuous in both coordinates; 0.5 at every whole-numbered point. The same point gives the same
/// value in every run.
float GradientNoise(float x, float y);

}  // namespace Engine
