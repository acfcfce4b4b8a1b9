/*
 * Moves models along curve-driven arcs and takes each out of play when it lands. `Launch` appends
 * a flight whose callback retires the model, and `UpdateFlights` advances the whole list before
 * dropping the finished ones. The caller owns the list, and the `GameEvent` given to `Launch` must
 * outlive its flights, because the callback holds it by reference.
 */
#include "game/economy/payment/transfer_flight.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "framework/ecs/entity.h"
#include "framework/game_event.h"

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
        // The last frame can overshoot: at 0.52 s of a 0.5 s flight `u` is 1.04. The clamp keeps
        // the model from passing `EndPos`, while scale and extra height read their curves at 1.04.
        const float progress = Clamp01(PosCurve.Evaluate(u));
        ResDropModel->SetPosition(StartPos + (EndPos - StartPos) * progress + Vec3(0, PosCurveExtraY.Evaluate(u), 0));
        ResDropModel->Rotate(Vec3(ROTATE_SPEED, ROTATE_SPEED / 5, ROTATE_SPEED / 10) * deltaTime);
    }
    // The early return above makes this fire once. It does not depend on the model, so a flight
    // whose model has gone still runs its time and reports.
    if (IsFinished() && OnFinished) OnFinished();
}

Vec3 GetRandomVector3(float range) {
    const float x = Random::Range(-range, range);
    const float y = Random::Range(-range, range);
    const float z = Random::Range(-range, range);
    return {x, y, z};
}

void Launch(std::vector<ParabolaAnimation>& flights, GameEvent& gameEvent, Entity& model, Vec3 endPos, float duration,
            const Curve& posCurve, const Curve& posCurveExtraY, const Curve& scaleCurve) {
    const Ref<Entity> unit = &model;
    flights.emplace_back(*model.transform, endPos, duration, posCurve, posCurveExtraY, scaleCurve, [&gameEvent, unit] {
        // The entity may be gone by the time the flight ends.
        if (!unit) return;
        unit->sceneObject->SetActive(false);
        gameEvent.OnRemovedEntity(*unit);
    });
}

void UpdateFlights(std::vector<ParabolaAnimation>& flights, float deltaTime) {
    for (ParabolaAnimation& flight : flights) flight.Update(deltaTime);
    // Erasing waits until the loop is over, as removal inside it would upset the iteration; the
    // remaining flights keep their order.
    std::erase_if(flights, [](const ParabolaAnimation& flight) { return flight.IsFinished(); });
}

}  // namespace Kelvane::ResDropTransferAnimation
