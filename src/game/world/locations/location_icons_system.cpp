/*
 * Keeps a pooled icon for each location that asked for one and redraws its state every frame.
 * Requests arrive through gameEvent; MakeIcon adds an entry to the canvas's locationProperties,
 * the list that the update and the other requests walk. OnUpdate then lets UpdateIcon place, turn
 * and show or hide each icon from the camera and the player's distance. Removal takes two steps:
 * DestroyIcon force-hides at once, and a delayed call reaches Release unless a make request came
 * in between. Since visibility is decided again in every update, isForcedToHide is what keeps an
 * icon in range hidden across frames.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/ecs/entity.h"
#include "framework/systems/event_invoker.h"
#include "game/player/player.h"
#include "game/world/locations/location.h"
#include "game/world/locations/location_icons.h"

namespace Kelvane {
namespace {

// Separates the forced hide in DestroyIcon from the switching off in Release. Without it the
// object would go inactive in the same call that tells its animator to hide.
constexpr float ICON_RELEASE_DELAY = 2;

/// Metres: the designer's when above 0, else the icon's own.
float DistanceOr(int overrideDistance, float fallback) {
    return overrideDistance > 0 ? static_cast<float>(overrideDistance) : fallback;
}

}  // namespace

void LocationUISystem::SetupEvents() {
    KeepFirst<LocationUIComponent>(component, [](LocationUIComponent& canvas) { canvas.ResetRuntimeData(); });
    gameEvent->OnShowLocationIcon.Add(this, &LocationUISystem::ShowIconByID);
    gameEvent->OnHideLocationIcon.Add(this, &LocationUISystem::HideIconByID);
    gameEvent->OnMakeLocationIcon.Add(this, &LocationUISystem::MakeIcon);
    gameEvent->OnDestroyLocationIcon.Add(this, &LocationUISystem::DestroyIcon);
    gameEvent->OnForceShowAllLocationIcons.Add(this, &LocationUISystem::ForceShowAllIcons);
    gameEvent->OnForceHideAllLocationIcons.Add(this, &LocationUISystem::ForceHideAllIcons);
}

void LocationUISystem::Show(LocationIconComponent& icon) {
    // A forced hide drops the request without storing it; the next update asks again, and succeeds
    // once ForceShow has cleared the flag.
    if (!icon.isForcedToHide && icon.animator) icon.animator->SetBool(LocationIconComponent::Parameter_Show, true);
}

void LocationUISystem::Hide(LocationIconComponent& icon) {
    if (icon.animator) icon.animator->SetBool(LocationIconComponent::Parameter_Show, false);
}

void LocationUISystem::ForceShow(LocationIconComponent& icon) {
    // The flag has to be cleared first, because Show does nothing while it is set.
    icon.isForcedToHide = false;
    Show(icon);
}

void LocationUISystem::ForceHide(LocationIconComponent& icon) {
    icon.isForcedToHide = true;
    Hide(icon);
}

void LocationUISystem::SetMinimized(LocationIconComponent& icon, bool isMinimized) {
    if (icon.animator) icon.animator->SetBool(LocationIconComponent::Parameter_Minimized, isMinimized);
}

void LocationUISystem::ShowIconByID(LocationID* locationID) {
    if (!component) return;
    for (const auto& entry : component->locationProperties) {
        // Matches by address, not by content: the caller must pass the id object inside the
        // location component itself, as an equal copy finds nothing.
        if (entry->location && entry->icon && &entry->location->id == locationID) Show(*entry->icon);
    }
}

void LocationUISystem::HideIconByID(LocationID* locationID) {
    if (!component) return;
    for (const auto& entry : component->locationProperties) {
        if (entry->location && entry->icon && &entry->location->id == locationID) Hide(*entry->icon);
    }
}

void LocationUISystem::ForceShowAllIcons() {
    if (!component) return;
    for (const auto& entry : component->locationProperties) {
        if (entry->icon) ForceShow(*entry->icon);
    }
}

void LocationUISystem::ForceHideAllIcons() {
    if (!component) return;
    for (const auto& entry : component->locationProperties) {
        if (entry->icon) ForceHide(*entry->icon);
    }
}

std::shared_ptr<LocationUISystem::LocationIconProperties> LocationUISystem::FindEntry(
    const LocationComponent& location) const {
    for (const auto& entry : component->locationProperties) {
        if (entry->location.Get() == &location) return entry;
    }
    return nullptr;
}

// A make request for a location whose icon waits for its release keeps that icon.
void LocationUISystem::MakeIcon(LocationComponent& location) {
    if (!component) return;
    if (const auto entry = FindEntry(location)) {
        // Clearing the flag makes the pending delayed call do nothing. The forced show is needed
        // because DestroyIcon left the icon force-hidden, which a plain Show would respect.
        entry->isWaitingForRelease = false;
        if (entry->icon) ForceShow(*entry->icon);
        return;
    }
    MakeEntry(location);
}

std::shared_ptr<LocationUISystem::LocationIconProperties> LocationUISystem::MakeEntry(LocationComponent& location) {
    Entity* instance = gameEvent->OnSpawnEntityFromPool(component->locationIconTemplate);
    if (!instance) return nullptr;
    gameEvent->OnSpawnedEntity(*instance);
    auto* icon = instance->GetComponent<LocationIconComponent>();
    if (!icon) return nullptr;
    // A pooled icon may come back from DestroyIcon with isForcedToHide still set; without the
    // reset its new location would never show.
    icon->ResetRuntimeData();
    instance->transform->SetParent(component->owner->transform, false);
    if (icon->icon) icon->icon->sprite = location.id.icon;
    if (icon->iconBG) icon->iconBG->color = location.id.gpsIconColor;
    if (icon->gpsIcon) icon->gpsIcon->color = location.id.dotColor;
    if (icon->dot) icon->dot->color = location.id.dotColor;
    return component->locationProperties.emplace_back(std::make_shared<LocationIconProperties>(location, *icon));
}

std::vector<std::shared_ptr<LocationUISystem::LocationIconProperties>> LocationUISystem::MakeLocationIconPropertiesList(
    const std::vector<LocationComponent*>& locations) {
    std::vector<std::shared_ptr<LocationIconProperties>> made;
    if (!component) return made;
    for (LocationComponent* location : locations) {
        if (!location) continue;
        // Null locations and failed spawns are left out, so the result can be shorter than the
        // input. Its entries are shared with the canvas's list.
        if (auto entry = MakeEntry(*location)) made.push_back(std::move(entry));
    }
    return made;
}

void LocationUISystem::DestroyIcon(LocationComponent& location) {
    if (!component) return;
    const auto entry = FindEntry(location);
    // A repeated request during the wait neither restarts nor prolongs it.
    if (!entry || entry->isWaitingForRelease) return;
    if (entry->icon) ForceHide(*entry->icon);
    entry->isWaitingForRelease = true;
    // The number ties each delayed call to its own request. Destroy at 0 (request 1), make at 1,
    // destroy at 1.5 (request 2): the call due at 2 finds the entry waiting but sees 2 instead of
    // 1 and does nothing, and the call due at 3.5 releases the icon.
    const int request = ++entry->releaseRequests;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(ICON_RELEASE_DELAY, [this, entry, request] {
        if (entry->isWaitingForRelease && entry->releaseRequests == request) Release(entry);
    }));
}

void LocationUISystem::Release(const std::shared_ptr<LocationIconProperties>& entry) {
    if (entry->icon) {
        entry->icon->owner->sceneObject->SetActive(false);
        gameEvent->OnRemovedEntity(*entry->icon->owner);
    }
    // The entry must be a pointer held outside the list, as the delayed call's captured copy is,
    // since erase keeps comparing with it while it shifts the elements.
    if (component) std::erase(component->locationProperties, entry);
}

void LocationUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    // Asked for again each frame until the player exists; until then no icon is moved, shown or
    // hidden here.
    if (!component->player) {
        PlayerComponent* player = gameEvent->GetPlayer();
        if (!player) return;
        component->player = player->owner;
    }
    const Vec3 playerPos = component->player->transform->Position();
    for (const auto& entry : component->locationProperties) {
        if (entry->location && entry->icon) UpdateIcon(*entry, playerPos, deltaTime);
    }
}

void LocationUISystem::UpdateIcon(LocationIconProperties& entry, const Vec3& playerPos, float deltaTime) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    LocationComponent& location = *entry.location;
    LocationIconComponent& icon = *entry.icon;
    const Vec2 screen = Device::Get().screenSize;
    const Vec2 size = icon.Size();
    const Vec3 point = camera->WorldToScreenPoint(location.Pos());
    const bool isBehind = point.z < 0;
    // The margin is the icon's full size, while the clamp below keeps half of it. With a width of
    // 100 on a screen 1000 wide, the icon minimizes below 100 or above 900 but can still slide to
    // 50 or 950.
    const bool isOutside =
        point.x < size.x || point.x > screen.x - size.x || point.y < size.y || point.y > screen.y - size.y;

    // Whole metres, with the fraction cut off, serve both the label and the range test below. With
    // the default limits 9.9 counts as 9 and hides, while 75.9 counts as 75 and still shows.
    const int distance = static_cast<int>(glm::distance(playerPos, location.Pos()));
    if (icon.distanceText)
        icon.distanceText->text = fmt::format("{}{}", distance, LocationUIComponent::DISTANCE_PREFIX);

    const float maxX = screen.x - size.x * 0.5f;
    const float minX = size.x * 0.5f;
    const float maxY = screen.y - size.y * 0.5f - component->calibratedPaddingTop;
    const float minY = component->calibratedPaddingBottom;
    // A point behind the camera projects mirrored, so both coordinates are flipped before
    // clamping: with maxX at 950, a point at 200 goes to 750.
    const float x = isBehind ? maxX - point.x : point.x;
    const float y = isBehind ? maxY - point.y : point.y;
    icon.owner->transform->SetPosition(Vec3(std::clamp(x, minX, maxX), std::clamp(y, minY, maxY), point.z));

    if (icon.gpsIcon) {
        Transform& arrow = icon.gpsIcon->GetTransform();
        Quat target = NO_ROTATION;
        if (isOutside) {
            // Read after the icon has been placed, so that the angle starts from where the arrow
            // is in this frame. The target is the unclamped point, which keeps the true direction
            // when the icon is held at the edge.
            const Vec3 from = arrow.Position();
            // A location straight below gives -90 + 90 = 0, so an unturned arrow stands for down;
            // one to the right gives 90. Behind the camera the projected direction is reversed,
            // hence the half turn.
            const float degrees = glm::degrees(std::atan2(point.y - from.y, point.x - from.x)) +
                                  LocationUIComponent::ICON_ROTATE_OFFSET + (isBehind ? 180.0f : 0.0f);
            target = AngleAxis(degrees, FORWARD);
        }
        // A frame of 0.02 seconds makes 0.1 of the remaining turn. The cap stops frames longer
        // than 0.2 seconds from turning past the target.
        const float blend = std::min(deltaTime * LocationUIComponent::ICON_ROTATE_SPEED, 1.0f);
        arrow.SetRotation(Slerp(arrow.Rotation(), target, blend));
    }
    if (icon.icon) icon.icon->GetTransform().SetRotation(NO_ROTATION);
    if (icon.distanceText) icon.distanceText->GetTransform().SetRotation(NO_ROTATION);

    SetMinimized(icon, isOutside);
    const float near = DistanceOr(location.overrideIconCloseDistance, LocationUIComponent::ICON_CLOSE_DISTANCE);
    const float far = DistanceOr(location.overrideIconFarDistance, LocationUIComponent::ICON_FAR_DISTANCE);
    if (static_cast<float>(distance) < near || static_cast<float>(distance) > far) {
        Hide(icon);
    } else {
        Show(icon);
    }
}

}  // namespace Kelvane
