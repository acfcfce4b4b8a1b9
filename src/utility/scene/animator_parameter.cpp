/*
 * Sets one animator parameter from a description whose value is fixed or drawn at random. The base
 * class picks the animator call by data type and gets the value through a virtual reading that the
 * subclass supplies. The hash that addresses the parameter is a copy taken by `Init`, so a name
 * changed later, also through `Describe`, needs `Init` again. Each subclass describes the base's
 * fields before its own.
 */
#include "utility/scene/animator_parameter.h"

#include "engine/core/random.h"

namespace Morvik::SceneUti::GameplayUtilityClass {
namespace {

// Draws of their own, so that setting a parameter never shifts the draws of the game's rules.
template <class T>
T AnyOf(const std::vector<T>& list) {
    // An empty list has no valid index, so it gives 0 without a draw.
    if (list.empty()) return T{};
    return list[static_cast<size_t>(Engine::Random::Fork().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void AnimatorParameter::Describe(Fields& fields) {
    fields("paramName", paramName);
    fields.Enum(
        "dataType", dataType,
        {{"Float", DataType::Float}, {"Int", DataType::Int}, {"Bool", DataType::Bool}, {"Trigger", DataType::Trigger}});
    fields("setterName", setterName);
}

void AnimatorParameter::SetParam(Animator& animator) const {
    // Only the reading for the current type is made, so a random parameter draws at most once per
    // call; a trigger needs no value.
    switch (dataType) {
        case DataType::Float: animator.SetFloat(hash, FloatValue()); break;
        case DataType::Int: animator.SetInteger(hash, IntValue()); break;
        case DataType::Bool: animator.SetBool(hash, BoolValue()); break;
        case DataType::Trigger: animator.SetTrigger(hash); break;
    }
}

bool AnimatorParameter::TrySetParam(Animator& animator, std::string_view setter) const {
    // The labels must match exactly, and an empty `setter` matches parameters that have no label.
    // The result tells whether the label matched, not what the animator did.
    if (setter != setterName) return false;
    SetParam(animator);
    return true;
}

void AnimatorParameterStatic::Describe(Fields& fields) {
    AnimatorParameter::Describe(fields);
    fields("intValue", intValue);
    fields("floatValue", floatValue);
    fields("boolValue", boolValue);
}

// `SetParam` uses this list only once `dataType` is Int and `numberRandomMode` is List, and
// neither is set here.
AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<int> values)
    : intRandomList(std::move(values)) {
    paramName = std::move(name);
}

AnimatorParameterRandom::AnimatorParameterRandom(std::string name, std::vector<float> values)
    : floatRandomList(std::move(values)) {
    paramName = std::move(name);
}

AnimatorParameterRandom::AnimatorParameterRandom(std::string name, float trueChance) : boolTrueChance(trueChance) {
    paramName = std::move(name);
}

void AnimatorParameterRandom::Describe(Fields& fields) {
    AnimatorParameter::Describe(fields);
    fields.Enum("numberRandomMode", numberRandomMode,
                {{"Between", NumberRandomMode::Between}, {"List", NumberRandomMode::List}});
    fields("intRandomList", intRandomList);
    // The range goes through a float vector and back, which cuts fractions off toward zero, 2.9 to
    // 2, and may round whole numbers beyond 16,777,216.
    Engine::Vec2 between(intRandomBetween);
    fields("intRandomBetween", between);
    intRandomBetween = glm::ivec2(between);
    fields("floatRandomList", floatRandomList);
    fields("floatRandomBetween", floatRandomBetween);
    fields("boolTrueChance", boolTrueChance);
}

int AnimatorParameterRandom::IntValue() const {
    if (numberRandomMode == NumberRandomMode::List) return AnyOf(intRandomList);
    // With x = 1 and y = 4 the draw is 1, 2 or 3.
    return Engine::Random::Fork().Range(intRandomBetween.x, intRandomBetween.y);
}

float AnimatorParameterRandom::FloatValue() const {
    if (numberRandomMode == NumberRandomMode::List) return AnyOf(floatRandomList);
    return Engine::Random::Fork().Range(floatRandomBetween.x, floatRandomBetween.y);
}

bool AnimatorParameterRandom::BoolValue() const {
    // A chance of 0.25 is met by draws below 0.25, not by 0.25 itself.
    return Engine::Random::Fork().Value() < boolTrueChance;
}

}  // namespace Morvik::SceneUti::GameplayUtilityClass
