// Turns a bone toward weighted sources after the animators have written the pose, so that a head follows what it
// looks at, or an arm what it swings at.
//
//     AimConstraint: {bone: Spine, sources: [../AimPoint], weight: 0.5}
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class AimConstraint : public Behaviour {
public:
    struct Source {
        Ref<Transform> object;
        float weight = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The bone it turns; none is the constraint's own object.
    Ref<Transform> bone;
    /// What it aims at: the direction is the weighted mean of the directions toward each.
    std::vector<Source> sources;
    /// 0 leaves the pose alone, 1 aims fully.
    float weight = 1;
    /// The bone's own axis that points at the sources.
    Vec3 aimAxis = FORWARD;

    /// Turns the bone. The runtime calls it once a frame, after the animators.
    void Apply();

private:
    Transform& Bone() const;
    /// Takes back its own turn of the last frame where no animator has written the bone since, so that the turn
    /// never adds up over frames.
    void UndoLastTurn(Transform& target);
    std::optional<Vec3> AimDirection(const Vec3& from) const;

    bool hasTurned = false;
    Quat poseBefore = NO_ROTATION;
    Quat poseAfter = NO_ROTATION;
};

/// Applies every running constraint, in order of enabling.
void ApplyAimConstraints();

}  // namespace Engine
