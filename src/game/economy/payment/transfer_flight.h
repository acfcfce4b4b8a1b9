// The flight of one unit paid in at a pay-in point or a converter: a model that arcs from the payer to a landing
// point, scaling and turning as it goes.
#pragma once

#include "engine/vocabulary.h"

namespace Kelvane::ResDropTransferAnimation {

struct ParabolaAnimation {
    /// Degrees a second about x; the turn about y and z is a fifth and a tenth of it.
    static constexpr float ROTATE_SPEED = 200;
    /// Degrees either way of the random start rotation about each axis.
    static constexpr float INITIAL_ROTATION_RANGE = 33;

    /// Starts from where the model is, turned at random.
    ParabolaAnimation(Transform& model, Vec3 endPos, float duration, Curve posCurve, Curve posCurveExtraY,
                      Curve scaleCurve, Action onFinished);

    /// One frame of flight; invokes `OnFinished` in the frame that passes the duration, and nothing after it.
    void Update(float deltaTime);
    bool IsFinished() const { return Time > Duration; }

    Ref<Transform> ResDropModel;
    Vec3 EndPos;
    float Duration;  ///< Seconds.
    /// Progress over normalised time, used clamped to 0..1.
    Curve PosCurve;
    /// Extra height over normalised time, world units.
    Curve PosCurveExtraY;
    /// Uniform scale over normalised time.
    Curve ScaleCurve;
    /// Once the flight is over.
    Action OnFinished;
    Vec3 StartPos;
    float Time = 0;  ///< Seconds flown.
};

}  // namespace Kelvane::ResDropTransferAnimation
