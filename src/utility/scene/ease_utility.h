// The easing vocabulary: curves that carry a value from one number to another over a span of time.
#pragma once

#include <cstdint>
#include <functional>

namespace Morvik::SceneUti::EaseUtility {

/// A name without In or Out is the in-out curve.
enum class EaseType : std::int32_t {
    Linear,
    Sine,
    SineIn,
    SineOut,
    Quad,
    QuadIn,
    QuadOut,
    Elastic,
    ElasticIn,
    ElasticOut,
    Bounce,
    BounceIn,
    BounceOut,
};

/// One question to a curve: its span and end values, and the time asked about.
struct EaseParameter {
    float timeStart = 0;
    float valueStart = 0;
    float timeEnd = 0;
    float valueEnd = 0;
    float timeNow = 0;
};

/// Every curve gives `valueStart` up to `timeStart` and `valueEnd` from `timeEnd` on; a span of no length gives
/// `valueStart` up to and including its time and `valueEnd` after it.
class Ease {
public:
    using Evaluation = std::function<float(const EaseParameter&)>;

    Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, Evaluation onEvaluate);
    /// A type outside the enumeration makes a curve that stays at `valueStart`.
    Ease(float timeStart, float valueStart, float timeEnd, float valueEnd, EaseType easeType);

    /// Without an evaluation function this is `valueStart`.
    float Evaluate(float time) const;

    static Ease Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutSine(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutQuad(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutElastic(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease OutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static Ease InOutBounce(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float timeStart;
    float valueStart;
    float timeEnd;
    float valueEnd;
    Evaluation OnEvaluate;
};

}  // namespace Morvik::SceneUti::EaseUtility
