/*
 * Records a piece's local position, rotation and scale once, and writes them back on request.
 */
#include "game/combat/effects/fragment_pose.h"

namespace Kelvane {

PiecePose::PiecePose(Engine::Transform& piece)
    : Transform(&piece),
      InitialPos(piece.LocalPosition()),
      InitialRot(piece.LocalRotation()),
      InitialScale(piece.LocalScale()) {}

void PiecePose::Restore() const {
    // The piece may have been destroyed since its pose was taken.
    if (!Transform) return;
    Transform->SetLocalPosition(InitialPos);
    Transform->SetLocalRotation(InitialRot);
    Transform->SetLocalScale(InitialScale);
}

}  // namespace Kelvane
