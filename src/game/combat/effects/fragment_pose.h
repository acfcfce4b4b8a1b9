// The local pose of one piece of a pooled effect as it was first spawned, so that every reuse starts from it.
#pragma once

#include "engine/vocabulary.h"

namespace Kelvane {

struct PiecePose {
    /// Takes the piece's present local pose.
    explicit PiecePose(Engine::Transform& piece);

    /// Puts the piece back in that pose.
    void Restore() const;

    Ref<Engine::Transform> Transform;
    Vec3 InitialPos{0};
    Quat InitialRot = NO_ROTATION;
    Vec3 InitialScale{1};
};

}  // namespace Kelvane
