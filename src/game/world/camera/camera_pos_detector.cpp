#include "game/world/camera/camera_pos_detector.h"

#include "engine/content/fields.h"

namespace Kelvane {

void CameraPosDetectorComponent::Describe(Fields& fields) {
    fields("radius", radius);
    fields("onCameraIsNear", onCameraIsNear);
}

}  // namespace Kelvane
