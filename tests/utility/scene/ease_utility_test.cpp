/*
 * Checks easing curves as plain arithmetic, with no engine running. A curve is built from a start
 * time and value, an end time and value, and either a type or a function; Evaluate then maps a
 * time to a value. Some tests compare shapes with known numbers, others compare two curves that
 * must agree, and the rest cover zero spans, unknown types and custom functions.
 */
#include "utility/scene/ease_utility.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Morvik::SceneUti::EaseUtility;

/// The curve from 0 to 1 over the time 0 to 1, so that the value is the shape itself.
float Shape(EaseType type, float x) {
    return Ease(0, 0, 1, 1, type).Evaluate(x);
}

TEST(Ease, LinearHoldsItsEndsOutsideTheSpan) {
    const Ease linear(0, 10, 2, 20, EaseType::Linear);
    EXPECT_EQ(linear.Evaluate(1), 15);
    EXPECT_EQ(linear.Evaluate(-1), 10);
    EXPECT_EQ(linear.Evaluate(5), 20);
}

TEST(Ease, CurvesTakeTheirStandardValues) {
    // The four BounceOut rows each land on a different parabola of that curve: 0.2 on the first,
    // where 7.5625 * 0.2² = 0.3025, then 0.5, 0.85 and 0.95 on the next three. Bounce at 0.25 is
    // half of BounceIn at 0.5, so 0.234375 / 2 = 0.1171875. The elastic rows leave the range 0 to
    // 1, so a curve's result may lie outside its end values.
    const struct {
        EaseType type;
        float x;
        float expected;
    } cases[] = {
        {EaseType::Sine, 0.5f, 0.5f},
        {EaseType::SineIn, 0.5f, 0.29289323f},
        {EaseType::SineOut, 0.5f, 0.70710677f},
        {EaseType::Quad, 0.25f, 0.125f},
        {EaseType::Quad, 0.75f, 0.875f},
        {EaseType::QuadIn, 0.5f, 0.25f},
        {EaseType::QuadOut, 0.5f, 0.75f},
        {EaseType::Elastic, 0.5f, 0.5f},
        {EaseType::ElasticIn, 0.5f, -0.015625f},
        {EaseType::ElasticOut, 0.5f, 1.015625f},
        {EaseType::Bounce, 0.5f, 0.5f},
        {EaseType::Bounce, 0.25f, 0.1171875f},
        {EaseType::BounceIn, 0.5f, 0.234375f},
        {EaseType::BounceOut, 0.5f, 0.765625f},
        {EaseType::BounceOut, 0.2f, 0.3025f},
        {EaseType::BounceOut, 0.85f, 0.94515626f},
        {EaseType::BounceOut, 0.95f, 0.98453125f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Shape(c.type, c.x), c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.x;
    }
}

TEST(Ease, AnInCurveIsItsOutCurveTurnedRound) {
    const std::pair<EaseType, EaseType> pairs[] = {{EaseType::SineIn, EaseType::SineOut},
                                                   {EaseType::QuadIn, EaseType::QuadOut},
                                                   {EaseType::ElasticIn, EaseType::ElasticOut},
                                                   {EaseType::BounceIn, EaseType::BounceOut}};
    for (const auto& [in, out] : pairs) {
        for (const float x : {0.1f, 0.3f, 0.62f, 0.9f}) {
            // For example, QuadIn at 0.3 is 0.09, and QuadOut at 0.7 is 0.91, which leaves the
            // same 0.09.
            EXPECT_NEAR(Shape(in, x), 1 - Shape(out, 1 - x), 1e-5f) << static_cast<int>(in) << " at " << x;
        }
    }
}

TEST(Ease, BounceInFollowsTheTimeWithinItsOwnSpan) {
    // Both times are halfway through their spans, so the results differ if the absolute time
    // enters the formula anywhere.
    EXPECT_FLOAT_EQ(Ease(2, 10, 4, 20, EaseType::BounceIn).Evaluate(3),
                    Ease(0, 10, 2, 20, EaseType::BounceIn).Evaluate(1));
    EXPECT_FLOAT_EQ(Ease(2, 10, 4, 20, EaseType::BounceOut).Evaluate(2.5f),
                    10 + 10 * Shape(EaseType::BounceOut, 0.25f));
}

TEST(Ease, ASpanOfNoLengthJumpsFromStartToEndJustAfterItsTime) {
    // Dividing by the length of this span would give 0 / 0 at time 1, so every type must settle
    // the case without it. The start value still holds at time 1 itself.
    for (int type = 0; type <= 12; ++type) {
        const Ease ease(1, 10, 1, 20, static_cast<EaseType>(type));
        EXPECT_EQ(ease.Evaluate(0), 10) << type;
        EXPECT_EQ(ease.Evaluate(1), 10) << type;
        EXPECT_EQ(ease.Evaluate(1.001f), 20) << type;
    }
}

TEST(Ease, AnUnknownTypeOrAMissingFunctionStaysAtTheStart) {
    // The types run from 0 to 12, so 13 and -1 lie just past either end.
    EXPECT_EQ(Ease(0, 10, 1, 20, static_cast<EaseType>(13)).Evaluate(0.5f), 10);
    EXPECT_EQ(Ease(0, 10, 1, 20, static_cast<EaseType>(-1)).Evaluate(0.5f), 10);
    EXPECT_EQ(Ease(0, 10, 1, 20, Ease::Evaluation{}).Evaluate(0.5f), 10);
}

TEST(Ease, EvaluateHandsTheCurveItsFourValuesAndTheTime) {
    EaseParameter seen;
    const Ease ease(1, 2, 3, 4, [&seen](const EaseParameter& parameter) {
        seen = parameter;
        return 7.0f;
    });
    // Time 5 is past the end time 3, and 7 is above the end value 4: a custom function gets the
    // time unclamped, and its result comes back unclamped too.
    EXPECT_EQ(ease.Evaluate(5), 7);
    EXPECT_EQ(seen.timeStart, 1);
    EXPECT_EQ(seen.valueStart, 2);
    EXPECT_EQ(seen.timeEnd, 3);
    EXPECT_EQ(seen.valueEnd, 4);
    EXPECT_EQ(seen.timeNow, 5);
}

TEST(Ease, EachFactoryMakesTheCurveOfItsName) {
    const std::pair<Ease (*)(float, float, float, float), EaseType> factories[] = {
        {Ease::Linear, EaseType::Linear},       {Ease::OutSine, EaseType::SineOut},
        {Ease::InSine, EaseType::SineIn},       {Ease::InOutSine, EaseType::Sine},
        {Ease::OutQuad, EaseType::QuadOut},     {Ease::InQuad, EaseType::QuadIn},
        {Ease::InOutQuad, EaseType::Quad},      {Ease::OutElastic, EaseType::ElasticOut},
        {Ease::InElastic, EaseType::ElasticIn}, {Ease::InOutElastic, EaseType::Elastic},
        {Ease::OutBounce, EaseType::BounceOut}, {Ease::InBounce, EaseType::BounceIn},
        {Ease::InOutBounce, EaseType::Bounce},
    };
    for (const auto& [factory, type] : factories) {
        // The midpoint 1.75 is avoided because the linear and in-out curves all give half there,
        // which would hide a swapped factory.
        for (const float time : {1.3f, 1.7f, 2.2f}) {
            EXPECT_EQ(factory(1, 5, 2.5f, -3).Evaluate(time), Ease(1, 5, 2.5f, -3, type).Evaluate(time))
                << static_cast<int>(type);
        }
    }
}

}  // namespace
}  // namespace Testing
