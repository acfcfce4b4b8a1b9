/*
 * Binds the animation and effect behaviours to the names that data uses, and runs their per-frame
 * work in a fixed order. Registration ties each operation name to a call on the behaviour, with
 * its argument read from a data node as the operation's type. The frame step first lets animators
 * write poses, then corrects them with aim constraints, then moves particles and trails.
 */
#include "engine/animation/animation_step.h"

#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/content/type_registry.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"

namespace Engine {
namespace {

/// The value of a call that sets a parameter: `[name, value]`.
template <class T>
struct ParameterValue {
    std::string name;
    T value{};
};

// Turns a node such as [speed, 2.5] into a name and a typed value. A list of another length is
// reported and leaves the name empty and the value zero.
template <class T>
void Read(const DataNode& node, ParameterValue<T>& setting, const ReadContext& context) {
    if (!node.IsList() || node.items.size() != 2) {
        context.Error(node, "expected [parameter, value]");
        return;
    }
    // Qualified because inside this template the plain name finds the template itself first.
    Engine::Read(node.items[0], setting.name, context);
    Engine::Read(node.items[1], setting.value, context);
}

void RegisterAnimator(TypeRegistry& types) {
    types.AddAssetFolder<Clip>("clips");
    types.AddAssetFolder<AnimatorController>("animators");
    // The operations go through lambdas because the setters are overloaded on id and name, and
    // Play also has default arguments, so a bare member pointer would not fit. Play is called
    // without a layer or time: it searches all layers and does not restart a state that is already
    // playing.
    types.AddBehaviour<Animator>("Animator")
        .Operation<std::string>("Play", [](Animator& animator, const std::string& state) { animator.Play(state); })
        .Operation<std::string>("SetTrigger", [](Animator& a, const std::string& name) { a.SetTrigger(name); })
        .Operation<std::string>("ResetTrigger", [](Animator& a, const std::string& name) { a.ResetTrigger(name); })
        .Operation<ParameterValue<bool>>("SetBool", [](Animator& a, const auto& p) { a.SetBool(p.name, p.value); })
        .Operation<ParameterValue<float>>("SetFloat", [](Animator& a, const auto& p) { a.SetFloat(p.name, p.value); })
        .Operation<ParameterValue<int>>("SetInteger",
                                        [](Animator& a, const auto& p) { a.SetInteger(p.name, p.value); });
    types.AddBehaviour<AimConstraint>("AimConstraint");
    types.AddBehaviour<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

void RegisterEffects(TypeRegistry& types) {
    types.AddBehaviour<ParticleSystem>("ParticleSystem")
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation<int>("Emit", &ParticleSystem::Emit);
    // Emission is a plain field of the trail, so the operation assigns it in a lambda.
    types.AddBehaviour<TrailRenderer>("TrailRenderer")
        .Operation("Clear", &TrailRenderer::Clear)
        .Operation<bool>("SetEmitting", [](TrailRenderer& trail, bool emitting) { trail.emitting = emitting; });
    types.AddBehaviour<LineRenderer>("LineRenderer");
    types.AddBehaviour<RopeRenderer>("RopeRenderer");
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterAnimator(types);
    RegisterEffects(types);
}

void RunAnimationStep(float deltaTime) {
    // Must come before the constraints: a pose written after them would overwrite their turn.
    UpdateAnimators(deltaTime);
    // Takes no time step, since the turn follows from the current pose and sources alone.
    ApplyAimConstraints();
    SimulateParticles(deltaTime);
    AdvanceTrails(deltaTime);
}

}  // namespace Engine
