#include "game/economy/payment/transfer_flight.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"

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

void ParabolaAnimation::Update(float deltaTime) {
    if (IsFinished()) return;
    Time += deltaTime;
    // A flight of no duration lands at once.
    const float u = Duration > 0 ? Time / Duration : 1;
    if (ResDropModel) {
        ResDropModel->SetLocalScale(ScaleCurve.Evaluate(u));
        const float progress = Clamp01(PosCurve.Evaluate(u));
        ResDropModel->SetPosition(StartPos + (EndPos - StartPos) * progress + Vec3(0, PosCurveExtraY.Evaluate(u), 0));
        ResDropModel->Rotate(Vec3(ROTATE_SPEED, ROTATE_SPEED / 5, ROTATE_SPEED / 10) * deltaTime);
    }
    if (IsFinished() && OnFinished) OnFinished();
}

}  // namespace Kelvane::ResDropTransferAnimation
