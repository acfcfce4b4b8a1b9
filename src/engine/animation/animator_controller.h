// An animator controller: the parameters, layers, states and transitions that an `Animator` runs.
//
//     parameters: {walkSpeed: float, attack: trigger}
//     states:
//       move: {blend: walkSpeed, clips: [[0, hero/idle], [1, hero/walk]]}
//       strike: {clip: hero/strike}
//     transitions:
//       - {from: any, to: strike, when: [attack]}
//       - {from: strike, to: move, exitTime: 1, fade: 0.2}
//
// `states` and `transitions` at the top make the one layer; `layers: [{name, weight, states, transitions}]` makes
// several. A layer starts in its first state. Conditions read "boolName", "!boolName", "triggerName",
// "name > 0.5", "name < 2", "name == 3" or "name != 3".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

class Clip;

class AnimatorController final : public Asset {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Float;
        float defaultValue = 0;
    };

    struct Condition {
        enum class Test { IsTrue, IsFalse, Greater, Less, Equal, NotEqual };
        int parameter = 0;
        Test test = Test::IsTrue;
        float threshold = 0;
    };

    /// A clip, or a blend of clips along one parameter.
    struct State {
        struct Motion {
            float threshold = 0;
            const Clip* clip = nullptr;
        };

        std::string name;
        /// Sorted by threshold; one entry for a plain clip.
        std::vector<Motion> motions;
        /// The float parameter that blends, or -1.
        int blendParameter = -1;
        float speed = 1;
    };

    struct Transition {
        /// -1: from any state other than its destination.
        int from = -1;
        int to = 0;
        std::vector<Condition> conditions;
        /// Of the source state's normalised time, if it waits for one.
        std::optional<float> exitTime;
        /// Seconds of cross-fade.
        float fade = 0.1f;
    };

    struct Layer {
        std::string name;
        float weight = 1;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    void Describe(Fields& fields) override;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    /// -1 if there is none of that name.
    int FindParameter(std::string_view name) const;
};

}  // namespace Engine
