#include "game/world/camera/camera_rig.h"

#include "engine/content/fields.h"

namespace Kelvane {

void CameraComponent::Describe(Fields& fields) {
    fields("posOffset", posOffset);
    fields("followSpeed", followSpeed);
    fields("defaultTransitionDuration", defaultTransitionDuration);
    fields("pullSpeed", pullSpeed);
}

}  // namespace Kelvane
