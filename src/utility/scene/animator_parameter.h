// A description of one animator parameter to set, with a fixed or a random value, and a label that lets a caller
// set only the parameters meant for one occasion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"

namespace Morvik::SceneUti::GameplayUtilityClass {

using Engine::Animator;
using Engine::Fields;

class AnimatorParameter {
public:
    enum class DataType : std::int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

    AnimatorParameter() = default;
    AnimatorParameter(std::string name, DataType type) : paramName(std::move(name)), dataType(type) {}
    virtual ~AnimatorParameter() = default;

    virtual void Describe(Fields& fields);

    const std::string& ParamName() const { return paramName; }
    DataType Type() const { return dataType; }
    const std::string& SetterName() const { return setterName; }
    virtual int IntValue() const = 0;
    virtual float FloatValue() const = 0;
    virtual bool BoolValue() const = 0;

    /// Must run before the parameter is set: it is addressed by `hash`.
    void Init() { hash = Animator::Id(paramName); }
    virtual void SetParam(Animator& animator) const;
    /// Sets it only for the matching label.
    virtual bool TrySetParam(Animator& animator, std::string_view setter) const;

    std::string paramName;
    DataType dataType = DataType::Float;
    std::string setterName;
    int hash = 0;
};

class AnimatorParameterStatic final : public AnimatorParameter {
public:
    AnimatorParameterStatic() = default;
    AnimatorParameterStatic(std::string name, int value)
        : AnimatorParameter(std::move(name), DataType::Int), intValue(value) {}
    AnimatorParameterStatic(std::string name, float value)
        : AnimatorParameter(std::move(name), DataType::Float), floatValue(value) {}
    AnimatorParameterStatic(std::string name, bool value)
        : AnimatorParameter(std::move(name), DataType::Bool), boolValue(value) {}
    explicit AnimatorParameterStatic(std::string name) : AnimatorParameter(std::move(name), DataType::Trigger) {}

    void Describe(Fields& fields) override;
    int IntValue() const override { return intValue; }
    float FloatValue() const override { return floatValue; }
    bool BoolValue() const override { return boolValue; }

    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
};

/// Each reading of a value is a fresh draw.
class AnimatorParameterRandom final : public AnimatorParameter {
public:
    enum class NumberRandomMode : std::int32_t { Between = 0, List = 1 };

    AnimatorParameterRandom() = default;
    // Each sets the name and its one value; the type and the mode keep their defaults unless set as data.
    AnimatorParameterRandom(std::string name, std::vector<int> values);
    AnimatorParameterRandom(std::string name, std::vector<float> values);
    AnimatorParameterRandom(std::string name, float trueChance);

    void Describe(Fields& fields) override;
    /// `List`: any element, 0 for an empty list. `Between`: from x included to y excluded.
    int IntValue() const override;
    /// `List`: any element, 0 for an empty list. `Between`: from x to y, both included.
    float FloatValue() const override;
    /// True with the chance `boolTrueChance`.
    bool BoolValue() const override;

    NumberRandomMode NumberMode() const { return numberRandomMode; }
    const std::vector<int>& IntRandomList() const { return intRandomList; }
    const glm::ivec2& IntRandomBetween() const { return intRandomBetween; }
    const std::vector<float>& FloatRandomList() const { return floatRandomList; }
    const Engine::Vec2& FloatRandomBetween() const { return floatRandomBetween; }
    float BoolTrueChance() const { return boolTrueChance; }

    NumberRandomMode numberRandomMode = NumberRandomMode::Between;
    std::vector<int> intRandomList;
    glm::ivec2 intRandomBetween{0};
    std::vector<float> floatRandomList;
    Engine::Vec2 floatRandomBetween{0};
    float boolTrueChance = 0;
};

}  // namespace Morvik::SceneUti::GameplayUtilityClass
