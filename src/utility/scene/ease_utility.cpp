/*
 * Turns an easing type into a function that gives the value at a time. A shape bends normalised
 * time, ByTime or ByFraction holds the ends and scales the shape to the value range, and
 * OfParameter adapts the result to the one-struct signature that Ease stores. An Ease built from a
 * type looks its function up once, in the constructor, and Evaluate then just calls it.
 */
#include "utility/scene/ease_utility.h"

#include <cmath>
#include <iterator>

namespace Morvik::SceneUti::EaseUtility {
namespace {

// In 32-bit floats, as every step of the curves is.
constexpr float PI = 3.1415927f;
// Applied to 10 * x, this makes one full wave take 0.3 of the span.
constexpr float C4 = 2.0943952f;  // 2 pi / 3
// Applied to 20 * x, this makes one full wave take 0.225 of the span.
constexpr float C5 = 1.3962635f;  // 2 pi / 4.5

/// The shape of a curve over the normalised time 0..1, from 0 to 1.
using Shape = float (*)(float);
/// timeStart, valueStart, timeEnd, valueEnd, timeNow.
using Curve = float (*)(float, float, float, float, float);

float LinearShape(float x) {
    return x;
}
// Starts slowly: halfway through the time it has reached only about 0.29.
float SineInShape(float x) {
    return 1 - std::cos(x * PI / 2);
}
// Starts fast: halfway through the time it has already reached about 0.71.
float SineOutShape(float x) {
    return std::sin(x * PI / 2);
}
float SineInOutShape(float x) {
    return -(std::cos(PI * x) - 1) / 2;
}
float QuadInShape(float x) {
    return x * x;
}
float QuadOutShape(float x) {
    return 1 - (1 - x) * (1 - x);
}
// Two parabolas that meet at 0.5: x = 0.25 gives 0.125 and x = 0.75 gives 0.875.
float QuadInOutShape(float x) {
    return x < 0.5f ? 2 * x * x : 1 - (2 - 2 * x) * (2 - 2 * x) / 2;
}
// Swings below 0 on the way up. At x = 0 the formula gives about -0.0005 and not 0, so the exact
// start value depends on ByTime holding the ends.
float ElasticInShape(float x) {
    return -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 10.75f) * C4);
}
// Overshoots: x = 0.15 gives about 1.35, so the eased value runs past valueEnd before it settles.
// Callers must accept values outside the two ends.
float ElasticOutShape(float x) {
    return std::pow(2.0f, -10 * x) * std::sin((10 * x - 0.75f) * C4) + 1;
}
// At x = 0.5 the wave is -1 and both branches give 0.5, so the halves join without a jump.
// Changing the phase 11.125 or C5 alone would break that join.
float ElasticInOutShape(float x) {
    const float wave = std::sin((20 * x - 11.125f) * C5);
    return x < 0.5f ? -(std::pow(2.0f, 20 * x - 10) * wave) / 2 : std::pow(2.0f, -20 * x + 10) * wave / 2 + 1;
}

// Four parabolas that meet at 1, tested in rising order of x. The first climbs from 0 to 1; the
// later ones dip to 0.75, 0.9375 and 0.984375 at their middles.
float BounceOutShape(float x) {
    constexpr float N = 7.5625f;
    if (x < 0.36363637f) return N * x * x;
    if (x < 0.72727275f) return N * (x - 0.54545456f) * (x - 0.54545456f) + 0.75f;
    if (static_cast<double>(x) < 0.9090909090909091) return N * (x - 0.8181818f) * (x - 0.8181818f) + 0.9375f;
    return N * (x - 0.95454544f) * (x - 0.95454544f) + 0.984375f;
}
// Bounce out with time and value both reversed: x = 0.5 gives 1 - 0.765625 = 0.234375.
float BounceInShape(float x) {
    return 1 - BounceOutShape(1 - x);
}
// Bounce in at half size, then bounce out at half size; both reach 0.5 in the middle.
float BounceInOutShape(float x) {
    return x < 0.5f ? (1 - BounceOutShape(1 - 2 * x)) / 2 : (1 + BounceOutShape(2 * x - 1)) / 2;
}

/// Holds the ends by time, then follows the shape.
template <Shape shape>
float ByTime(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow) {
    // Testing the start first gives an empty span valueStart at its own time. The division below
    // is then reached only for a time strictly inside the span, so it does not divide by zero. A
    // linear curve from 10 to 20 over times 2 to 4 gives 15 at time 3.
    if (timeNow <= timeStart) return valueStart;
    if (timeNow >= timeEnd) return valueEnd;
    return valueStart + (valueEnd - valueStart) * shape((timeNow - timeStart) / (timeEnd - timeStart));
}

/// Holds the ends by normalised time. A span of no length, asked at its own time, gives 0 / 0: that counts as the
/// start, as the other curves have it.
template <Shape shape>
float ByFraction(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow) {
    const float x = (timeNow - timeStart) / (timeEnd - timeStart);
    // Written as a negation because 0 / 0 is NaN, which fails every ordering test; x <= 0 would
    // let it through to the shape. Past an empty span x is infinite and the next test returns
    // valueEnd.
    if (!(x > 0)) return valueStart;
    if (x >= 1) return valueEnd;
    return valueStart + (valueEnd - valueStart) * shape(x);
}

// The curve is a template argument, so each instance is a plain function that fits in the table
// below.
template <Curve curve>
float OfParameter(const EaseParameter& p) {
    return curve(p.timeStart, p.valueStart, p.timeEnd, p.valueEnd, p.timeNow);
}

float LinearEvaluate(float timeStart, float valueStart, float timeEnd, float valueEnd, float timeNow) {
    return ByTime<LinearShape>(timeStart, valueStart, timeEnd, valueEnd, timeNow);
}
constexpr Curve InOutSineEvaluate = ByTime<SineInOutShape>;
constexpr Curve InSineEvaluate = ByTime<SineInShape>;
constexpr Curve OutSineEvaluate = ByTime<SineOutShape>;
constexpr Curve InOutQuadEvaluate = ByTime<QuadInOutShape>;
constexpr Curve InQuadEvaluate = ByTime<QuadInShape>;
constexpr Curve OutQuadEvaluate = ByTime<QuadOutShape>;
constexpr Curve InOutElasticEvaluate = ByTime<ElasticInOutShape>;
constexpr Curve InElasticEvaluate = ByTime<ElasticInShape>;
constexpr Curve OutElasticEvaluate = ByTime<ElasticOutShape>;
constexpr Curve InOutBounceEvaluate = ByTime<BounceInOutShape>;
constexpr Curve InBounceEvaluate = ByFraction<BounceInShape>;
constexpr Curve OutBounceEvaluate = ByFraction<BounceOutShape>;

float LinearEvaluate(const EaseParameter& parameter) {
    // The name is overloaded; the Curve type of the template parameter selects the version with
    // five floats, so this does not refer to itself.
    return OfParameter<LinearEvaluate>(parameter);
}
constexpr auto SineEvaluate = OfParameter<InOutSineEvaluate>;
constexpr auto SineInEvaluate = OfParameter<InSineEvaluate>;
constexpr auto SineOutEvaluate = OfParameter<OutSineEvaluate>;
constexpr auto QuadEvaluate = OfParameter<InOutQuadEvaluate>;
constexpr auto QuadInEvaluate = OfParameter<InQuadEvaluate>;
constexpr auto QuadOutEvaluate = OfParameter<OutQuadEvaluate>;
constexpr auto ElasticEvaluate = OfParameter<InOutElasticEvaluate>;
constexpr auto ElasticInEvaluate = OfParameter<InElasticEvaluate>;
constexpr auto ElasticOutEvaluate = OfParameter<OutElasticEvaluate>;
constexpr auto BounceEvaluate = OfParameter<InOutBounceEvaluate>;
constexpr auto BounceInEvaluate = OfParameter<InBounceEvaluate>;
constexpr auto BounceOutEvaluate = OfParameter<OutBounceEvaluate>;

/// In the order of `EaseType`.
constexpr float (*EVALUATIONS[])(const EaseParameter&) = {
    LinearEvaluate, SineEvaluate,     SineInEvaluate,    SineOutEvaluate,   QuadEvaluate,
    QuadInEvaluate, QuadOutEvaluate,  ElasticEvaluate,   ElasticInEvaluate, ElasticOutEvaluate,
    BounceEvaluate, BounceInEvaluate, BounceOutEvaluate,
};

// A negative type becomes a huge unsigned index, so one comparison rejects both ends of the range.
// The table must follow the enumeration: SineOut is 3 and takes entry 3. A type appended without
// an entry would stay at valueStart.
Ease::Evaluation EvaluationOf(EaseType easeType) {
    const auto index = static_cast<std::size_t>(easeType);
    if (index < std::size(EVALUATIONS)) return EVALUATIONS[index];
    return [](const EaseParameter& parameter) { return parameter.valueStart; };
}

}  // namespace

Ease::Ease(float timeStart_, float valueStart_, float timeEnd_, float valueEnd_, Evaluation onEvaluate)
    : timeStart(timeStart_),
      valueStart(valueStart_),
      timeEnd(timeEnd_),
      valueEnd(valueEnd_),
      OnEvaluate(std::move(onEvaluate)) {}

Ease::Ease(float timeStart_, float valueStart_, float timeEnd_, float valueEnd_, EaseType easeType)
    : Ease(timeStart_, valueStart_, timeEnd_, valueEnd_, EvaluationOf(easeType)) {}

// The braces fill EaseParameter by position, and all five fields are floats, so a changed order
// would still compile. The public fields are read on each call, so edits to them count from the
// next one.
float Ease::Evaluate(float time) const {
    return OnEvaluate ? OnEvaluate({timeStart, valueStart, timeEnd, valueEnd, time}) : valueStart;
}

// In these factories time and value alternate: start time, start value, end time, end value.
Ease Ease::Linear(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::Linear};
}
Ease Ease::OutSine(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::SineOut};
}
Ease Ease::InSine(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::SineIn};
}
// The in-out factories use the enumerators without a suffix, here Sine.
Ease Ease::InOutSine(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::Sine};
}
Ease Ease::OutQuad(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::QuadOut};
}
Ease Ease::InQuad(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::QuadIn};
}
Ease Ease::InOutQuad(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::Quad};
}
Ease Ease::OutElastic(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::ElasticOut};
}
Ease Ease::InElastic(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::ElasticIn};
}
Ease Ease::InOutElastic(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::Elastic};
}
Ease Ease::OutBounce(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::BounceOut};
}
Ease Ease::InBounce(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::BounceIn};
}
Ease Ease::InOutBounce(float ts, float vs, float te, float ve) {
    return {ts, vs, te, ve, EaseType::Bounce};
}

}  // namespace Morvik::SceneUti::EaseUtility
