// The animation part of a frame, and the names by which designer data reaches animators, clips, constraints and
// effects.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

/// Animators with their clip events, then aim constraints, particles and trails, by a frame of scaled time.
void RunAnimationStep(float deltaTime);

}  // namespace Engine
