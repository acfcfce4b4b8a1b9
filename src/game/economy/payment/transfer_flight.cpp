#include "game/economy/payment/transfer_flight.h"

#include "engine/core/random.h"

namespace Kelvane::ResDropTransferAnimation {

ParabolaAnimation::ParabolaAnimation(Transform& model, Vec3 endPos, float duration, Curve posCurve,
                                     Curve posCurveExtraY, Curve scaleCurve, Action onFinished)
    : ResDropModel(&model),
      EndPos(endPos),
      Duration(duration),
      PosCurve(std::move(posCurve)),
      PosCurveExtraY(std::move(posCurveExtraY)),
      ScaleCurve(std::move(scaleCurve)),
      OnFinished(std::move(onFinished)),
      StartPos(model.Position()) {
    // Drawn one by one: the order of the draws is part of the run that a seed repeats.
    const float x = Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float y = Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    const float z = Random::Range(-INITIAL_ROTATION_RANGE, INITIAL_ROTATION_RANGE);
    model.SetRotation(FromEuler(Vec3(x, y, z)));
}

}  // namespace Kelvane::ResDropTransferAnimation
