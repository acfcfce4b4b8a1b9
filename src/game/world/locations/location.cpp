#include "game/world/locations/location.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"

namespace Kelvane {

void LocationID::Describe(Fields& fields) {
    fields("displayName", displayName);
    fields("dotColor", dotColor);
    fields("gpsIconColor", gpsIconColor);
    fields("icon", icon);
}

void LocationComponent::Describe(Fields& fields) {
    fields("isInitiallyShow", isInitiallyShow);
    fields("id", id);
    fields("overrideIconCloseDistance", overrideIconCloseDistance);
    fields("overrideIconFarDistance", overrideIconFarDistance);
    fields("locationPos", locationPos);
}

Vec3 LocationComponent::Pos() const {
    return locationPos ? locationPos->Position() : owner->transform->Position();
}

}  // namespace Kelvane
