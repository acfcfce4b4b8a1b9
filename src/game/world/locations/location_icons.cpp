/*
 * Holds the data side of the location icons: the parts of one icon, the pairing of a location with
 * its icon, and the canvas component that owns the pairs. Resetting the canvas component prepares
 * it for play by scaling its paddings to the screen and clearing pairs, children and player.
 */
#include "game/world/locations/location_icons.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/world/locations/location.h"

namespace Kelvane {

void LocationIconComponent::Describe(Fields& fields) {
    fields("rt", rt);
    fields("animator", animator);
    fields("icon", icon);
    fields("iconBG", iconBG);
    fields("gpsIcon", gpsIcon);
    fields("dot", dot);
    fields("distanceText", distanceText);
}

Vec2 LocationIconComponent::Size() const {
    // Without a rectangle the size is zero, so callers need no check of their own.
    return rt ? rt->LocalRect().Size() : Vec2(0);
}

LocationUIComponent::LocationIconProperties::LocationIconProperties(LocationComponent& locationComponent,
                                                                    LocationIconComponent& iconComponent)
    : location(&locationComponent), icon(&iconComponent) {}

void LocationUIComponent::Describe(Fields& fields) {
    fields("paddingTop", paddingTop);
    fields("paddingBottom", paddingBottom);
    fields("locationIconTemplate", locationIconTemplate);
}

void LocationUIComponent::ResetRuntimeData() {
    const Canvas* canvas = owner->sceneObject->GetBehaviour<Canvas>();
    const bool isScaled = canvas && canvas->space == Canvas::Space::Screen;
    // Converts canvas units to pixels by height: a reference height of 1080 on a screen 2160
    // pixels high doubles a padding of 50 to 100. Other canvases keep the authored values.
    const float scale = isScaled ? Device::Get().screenSize.y / canvas->referenceSize.y : 1.0f;
    calibratedPaddingTop = paddingTop * scale;
    calibratedPaddingBottom = paddingBottom * scale;
    locationProperties = {};
    const SceneObject::List& children = owner->sceneObject->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
    player = nullptr;
}

}  // namespace Kelvane
