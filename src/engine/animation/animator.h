// Runs an animator controller on an object: keeps its parameters, steps its layers' states and transitions, writes
// the pose of the clips to the object's descendants, and hands the clips' events to the object's receivers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/content/fields.h"
#include "engine/core/state_holder.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class AnimatorPose;
struct LayerPlayback;
struct StatePlayback;

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The number that names a parameter or state, the same in every run; computed once and kept by callers.
    static int Id(std::string_view name);

    AnimatorController* controller = nullptr;
    float speed = 1;
    /// Values that replace the controller's defaults when the animator wakes, such as a walk on the spot.
    NamedList<float> parameters;

    // Parameters, by name or by `Id`. An unknown one is a warning, and reads as 0 or false.
    void SetFloat(int id, float value) { SetValue(id, value); }
    void SetInteger(int id, int value) { SetValue(id, static_cast<float>(value)); }
    void SetBool(int id, bool value) { SetValue(id, value ? 1.0f : 0.0f); }
    /// Stays set until a transition that tests it is taken.
    void SetTrigger(int id) { SetValue(id, 1); }
    void ResetTrigger(int id) { SetValue(id, 0); }
    float GetFloat(int id) const { return GetValue(id); }
    int GetInteger(int id) const { return static_cast<int>(GetValue(id)); }
    bool GetBool(int id) const { return GetValue(id) != 0; }
    bool GetTrigger(int id) const { return GetValue(id) != 0; }
    void SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(Id(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(Id(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(Id(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(Id(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(Id(name)); }
    bool GetBool(std::string_view name) const { return GetBool(Id(name)); }
    bool GetTrigger(std::string_view name) const { return GetTrigger(Id(name)); }
    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Cuts to a state. Layer -1 is the first that holds it. Without a start time, a state that is already playing
    /// goes on, and another starts from 0; a start time is normalised, 1 being the clip's length.
    void Play(int stateId, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt) {
        Play(Id(state), layer, normalizedTime);
    }
    /// Empty for a layer that does not exist, or before the animator runs.
    const std::string& CurrentStateName(int layer = 0) const;
    /// Normalised: 1 after one length of the clip, 2 after two.
    float CurrentNormalizedTime(int layer = 0) const;
    /// How much the current state counts in its layer, 0 to 1, while a cross-fade runs.
    float CurrentStateWeight(int layer = 0) const;

    /// Steps by one frame of scaled time. The runtime calls it for every running animator.
    void Advance(float deltaTime);

private:
    void EnsureBuilt();
    int FindParameter(int id) const;
    void SetValue(int id, float value);
    float GetValue(int id) const;
    void StepLayer(int layerIndex, float deltaTime);
    void StepPlayback(int layerIndex, const std::shared_ptr<StatePlayback>& playback, float deltaTime, bool raises);
    bool IsPlaying(int layerIndex, const StatePlayback& playback) const;
    void TakeTransition(int layerIndex);
    bool CanTake(const AnimatorController::Transition& transition, const StatePlayback& playback) const;
    void StartState(LayerPlayback& layer, int state, float normalizedTime, float fade);
    void AddToPose(const StatePlayback& playback, int layerIndex, float weight);
    void Raise(const std::string& eventName);

    const AnimatorController* builtFor = nullptr;
    /// One a parameter: floats, whole numbers, and 0 or 1 for flags and triggers.
    std::vector<float> values;
    std::vector<int> parameterIds;
    std::vector<LayerPlayback> layers;
    std::unique_ptr<AnimatorPose> pose;
    bool isListed = false;
};

/// Steps every running animator, in order of enabling.
void UpdateAnimators(float deltaTime);

}  // namespace Engine
