// The flight of one unit paid in at a pay-in point or a converter: a model that arcs from the payer to a landing
// point, scaling and turning as it goes.
#pragma once

#include <vector>

#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Zentho {
struct GameEvent;
}  // namespace Zentho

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

/// Three uniform draws in [-range, range], for x, y and z in that order.
Vec3 GetRandomVector3(float range);

/// Sends a model just taken from the pool at the payer on its flight to `endPos`; it leaves play when it lands.
void Launch(std::vector<ParabolaAnimation>& flights, GameEvent& gameEvent, Entity& model, Vec3 endPos, float duration,
            const Curve& posCurve, const Curve& posCurveExtraY, const Curve& scaleCurve);

/// One frame of every flight, in order; the landed ones are dropped.
void UpdateFlights(std::vector<ParabolaAnimation>& flights, float deltaTime);

}  // namespace Kelvane::ResDropTransferAnimation
