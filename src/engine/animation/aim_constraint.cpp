/*
 * Enabled constraints enter a process-wide list, and one pass over it turns each constraint's bone
 * toward its sources. For each, the last turn is taken back first, then the aim direction is
 * computed from the bone's position, and the shortest turn is blended in by weight. The local
 * rotations before and after the turn are kept, which is how the next pass recognises its own
 * work.
 */
#include "engine/animation/aim_constraint.h"

#include "engine/content/fields.h"
#include "engine/core/process_wide.h"
#include "engine/core/walk_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct ConstraintList {
    WalkList<AimConstraint> constraints;
};

/// The shortest turn that takes one unit vector to another.
Quat TurnBetween(const Vec3& from, const Vec3& to) {
    const float cosine = glm::dot(from, to);
    // Near-opposite vectors have a cross product close to zero and so no usable axis; any axis at
    // right angles to `from` serves for the half turn. `side` is picked so that it is not nearly
    // parallel to `from`.
    if (cosine < -0.9999f) {
        const Vec3 side = std::abs(from.x) < 0.9f ? RIGHT : UP;
        return AngleAxis(180, Normalized(glm::cross(from, side)));
    }
    const Vec3 axis = glm::cross(from, to);
    // 1 + cosine with the plain cross product is a multiple of the half-angle quaternion, so
    // normalising is enough. For 90 degrees, w = 1 and an axis of length 1 become 0.707 each.
    return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

/// A source is an object path, or `{object: path, weight: 0.5}`.
void Read(const DataNode& node, AimConstraint::Source& source, const ReadContext& context) {
    if (node.IsScalar()) {
        // The short form leaves the weight at its default of 1.
        Read(node, source.object, context);
        return;
    }
    Fields fields(node, context);
    source.Describe(fields);
    fields.Finish();
}

void AimConstraint::Source::Describe(Fields& fields) {
    fields.Required("object", object);
    fields("weight", weight);
}

void AimConstraint::Describe(Fields& fields) {
    fields("bone", bone);
    fields("sources", sources);
    fields("weight", weight);
    fields("aimAxis", aimAxis);
    fields.Check(LengthSquared(aimAxis) > 0, "aimAxis", "must not be zero");
}

void AimConstraint::OnEnable() {
    ProcessWide<ConstraintList>().constraints.Add(this);
}

void AimConstraint::OnDisable() {
    ProcessWide<ConstraintList>().constraints.Remove(this);
}

Transform& AimConstraint::Bone() const {
    return bone ? *bone : GetTransform();
}

void AimConstraint::Apply() {
    Transform& target = Bone();
    // Comes before any early return, so a weight of 0 or a lack of sources still gives back the
    // unturned pose.
    UndoLastTurn(target);
    const std::optional<Vec3> direction = weight > 0 ? AimDirection(target.Position()) : std::nullopt;
    if (!direction) return;
    const Quat pose = target.Rotation();
    const Quat aimed = TurnBetween(Normalized(pose * Normalized(aimAxis)), *direction) * pose;
    poseBefore = target.LocalRotation();
    target.SetRotation(Slerp(pose, aimed, Clamp01(weight)));
    // Read back after the write, because UndoLastTurn compares for exact equality with what the
    // transform reports.
    poseAfter = target.LocalRotation();
    hasTurned = true;
}

void AimConstraint::UndoLastTurn(Transform& target) {
    if (hasTurned && target.LocalRotation() == poseAfter) target.SetLocalRotation(poseBefore);
    hasTurned = false;
}

std::optional<Vec3> AimConstraint::AimDirection(const Vec3& from) const {
    Vec3 sum(0);
    for (const Source& source : sources) {
        // Each direction has length 1 before weighting, so distance does not count. Only the ratio
        // of weights matters: 1 and 3 aim the same way as 0.25 and 0.75.
        if (source.object && source.weight > 0) sum += Normalized(source.object->Position() - from) * source.weight;
    }
    const Vec3 direction = Normalized(sum);
    // Opposite directions of equal weight cancel out, and without a direction Apply leaves the
    // pose alone.
    return LengthSquared(direction) > 0 ? std::optional(direction) : std::nullopt;
}

void ApplyAimConstraints() {
    ProcessWide<ConstraintList>().constraints.ForEach([](AimConstraint& constraint) { constraint.Apply(); });
}

}  // namespace Engine
