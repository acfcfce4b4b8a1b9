#include "game/world/locations/location.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"
#include "game/combat/health/health.h"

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

void LocationSystem::SetupEvents() {
    OnSpawned<LocationComponent>([this](LocationComponent& location) {
        location.ResetRuntimeData();
        AskForIcon(location);
    });
    gameEvent->GetLocationByID.Provide(this, &LocationSystem::GetLocationByID);
}

// Systems earlier in the list may have taken the entity out of play while it was announced, as a pickup saved as
// collected does; such a location gets no icon, since nothing would ever remove it.
void LocationSystem::AskForIcon(LocationComponent& location) {
    if (!location.isInitiallyShow || !location.owner->sceneObject->IsActiveInHierarchy()) return;
    if (const auto* health = location.owner->GetComponent<HealthComponent>()) {
        if (!health->isInitialized || health->isDead) return;
    }
    gameEvent->OnMakeLocationIcon(location);
}

LocationComponent* LocationSystem::GetLocationByID(LocationID* locationID) {
    LocationComponent* found = nullptr;
    entityManager->Foreach<LocationComponentGroup>([&](LocationComponentGroup& member) {
        if (&member.data1->id == locationID) found = member.data1;
    });
    return found;
}

}  // namespace Kelvane
