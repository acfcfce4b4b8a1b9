/*
 * Hands the sender's two lists to Fields under the names "overlaySprites" and "overlayColors".
 */
#include "game/world/camera/camera_vfx_overlay_sender.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"

namespace Kelvane {

void CameraVFXOverlaySenderComponent::Describe(Fields& fields) {
    fields("overlaySprites", overlaySprites);
    fields("overlayColors", overlayColors);
}

}  // namespace Kelvane
