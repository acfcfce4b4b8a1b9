/*
 * Builds a grid of child transforms, hands them out as slots for models, and shifts and tilts them
 * along a curve. Inserts look for the first empty slot from a remembered index, and compaction
 * pulls the models down and resets that index, so it has to follow whenever a model leaves its
 * slot. Every change of the bend force goes straight on to the slot poses. The timed tweens are
 * routines that set this same force once a frame until their time is up or they are stopped.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/economy/inventory/carried_stack.h"

namespace Kelvane {
namespace {

// With a value of -0.2, Plus gives 0.2, Minus gives -0.2 and PlusMinus leaves -0.2 as it is.
float ApplySign(float value, Bender::NumberType type) {
    switch (type) {
        case Bender::NumberType::Plus: return std::abs(value);
        case Bender::NumberType::Minus: return -std::abs(value);
        case Bender::NumberType::PlusMinus: break;
    }
    return value;
}

// A slot whose reference is gone does not count as vacant, so inserts pass over it.
bool IsVacant(const Ref<Transform>& slot) {
    return slot && slot->ChildCount() == 0;
}

/// Eases the bend force along a copy of the curve whose first key starts where the bend is.
Routine TweenBendForce(Ref<Bender> bender, Curve elastic, float duration) {
    std::vector<Curve::Key> keys = elastic.Keys();
    // Without this the bend would jump to the curve's own start value on the first frame.
    if (!keys.empty()) keys.front().value = bender->bendForce;
    const Curve curve(std::move(keys));
    // The bender is tested again after each wait, since it may be destroyed while the routine
    // sleeps. A duration of 0 runs no step, so the division below never sees it.
    for (float clock = 0; clock < duration && bender;) {
        clock += Time::DeltaTime();
        bender->SetBendForce(curve.Evaluate(clock / duration));
        co_await NextFrame{};
    }
}

}  // namespace

void Bender::Start() {
    if (createSlotsAtStart) SetMaxCount(maxCount);
}

void Bender::SetBendForce(float force) {
    bendForce = force;
    UpdateBendPos();
}

void Bender::SetMaxCount(int count, Vec3 localScale) {
    maxCount = count;
    CreateEnoughSlots(count, localScale);
}

void Bender::CreateEnoughSlots(int count, Vec3 localScale) {
    const int rowLength = std::max(maxRowCount, 1);
    // Starting at the present size means a lower count neither creates nor removes a slot, and
    // slots already there keep their scale.
    for (int i = static_cast<int>(slots.size()); i < count; ++i) {
        SceneObject& slot = World::Get().CreateObject(fmt::format("Slot_{}", i), &GetTransform());
        // With 20 slots a row, slot 45 gets place 5 and row 2; at the default spacing that is y
        // 1.25 and z -0.5.
        const int place = i % rowLength;  // upwards within a row
        const int row = i / rowLength;    // rows go backwards
        slot.transform.SetLocalPosition(
            Vec3(0, spacing.y * static_cast<float>(place), spacing.z * static_cast<float>(row)));
        slot.transform.SetLocalRotation(NO_ROTATION);
        slot.transform.SetLocalScale(localScale);
        slots.emplace_back(&slot.transform);
    }
}

void Bender::DeleteSlots() {
    for (size_t i = slots.size(); i-- > 0;) {
        if (slots[i]) slots[i]->Object().Destroy();
    }
    slots.clear();
    firstVacantHint = 0;
}

bool Bender::TryInsertToSlot(Transform& target, bool reset) {
    // Slots below the hint are known to be taken, so they are not looked at again.
    for (size_t i = firstVacantHint; i < slots.size(); ++i) {
        if (!IsVacant(slots[i])) continue;
        InsertToSlot(target, reset, *slots[i]);
        firstVacantHint = i + 1;
        return true;
    }
    firstVacantHint = slots.size();
    return false;
}

void Bender::ForceInsertToSlot(Transform& target, bool reset) {
    if (TryInsertToSlot(target, reset)) return;
    // With 15 slots and a wanted count of 10, this asks for 11 and creates nothing; the loop then
    // asks for 16 and gets its slot.
    SetMaxCount(maxCount + 1);
    // A grid wanted smaller than it is grows by no slot at the first try.
    while (!TryInsertToSlot(target, reset)) SetMaxCount(static_cast<int>(slots.size()) + 1);
}

void Bender::InsertToSlot(Transform& target, bool reset, Transform& slot) {
    target.SetParent(&slot);
    if (!reset) return;
    target.SetLocalPosition(Vec3(0));
    target.SetLocalRotation(NO_ROTATION);
    target.SetLocalScale(1);
}

// `write` counts the filled slots passed so far, so it is the lowest free place for the next
// model. With slots 0, 2 and 3 filled, the model in 2 moves to 1, the one in 3 moves to 2, and the
// hint ends at 3. Position and rotation are zeroed, but the local scale is left alone.
void Bender::CompactSlots() {
    size_t write = 0;
    for (size_t read = 0; read < slots.size(); ++read) {
        if (!slots[read] || slots[read]->ChildCount() == 0) continue;
        if (read != write && slots[write]) {
            Transform& model = slots[read]->Child(0);
            model.SetParent(slots[write].Get());
            model.SetLocalPosition(Vec3(0));
            model.SetLocalRotation(NO_ROTATION);
        }
        ++write;
    }
    firstVacantHint = write;
}

void Bender::UpdateBendPos() {
    const int rowLength = std::max(maxRowCount, 1);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const int row = static_cast<int>(i) % rowLength;
        const int column = static_cast<int>(i) / rowLength;
        // In a row of 20, place 10 reads the curve at 0.5 and the top place, 19, at 0.95, so the
        // curve's end at 1 is not reached.
        const float bend = bendCurve.Evaluate(static_cast<float>(row) / static_cast<float>(rowLength)) * bendForce;
        // The bend offset is added to the straight grid position, not to the last pose, so
        // repeated calls do not drift. A bend of 0.5 with the default settings lowers y by 0.1,
        // adds 0.5 to z and tilts the slot by 15 degrees.
        const float y = static_cast<float>(row) * spacing.y + ApplySign(bend * bendPos.y, bendPosYType);
        const float z = static_cast<float>(column) * spacing.z + ApplySign(bend * bendPos.z, bendPosZType);
        slots[i]->SetLocalPosition(Vec3(0, y, z));
        slots[i]->SetLocalEulerAngles(Vec3(bend * bendRotZ, 0, 0));
    }
}

void BenderAB::SetBendForceToA() {
    // Only the tween to A is checked here. One to B keeps running and sets the same force, so a
    // caller that wants a single tween stops the other first.
    if (corBendToA) return;
    corBendToA = StartRoutine(TweenBendForce(this, bendToAElastic, bendToADuration));
}

void BenderAB::SetBendForceToB() {
    if (corBendToB) return;
    corBendToB = StartRoutine(TweenBendForce(this, bendToBElastic, bendToBDuration));
}

void BenderAB::StopBendForceToA() {
    StopRoutine(corBendToA);
    // Clearing the handle is what lets the next start through; the bend stays where the tween left
    // it.
    corBendToA = nullptr;
}

void BenderAB::StopBendForceToB() {
    StopRoutine(corBendToB);
    corBendToB = nullptr;
}

}  // namespace Kelvane
