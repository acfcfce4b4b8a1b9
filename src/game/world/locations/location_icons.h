// The screen-edge icons of locations: pooled icons on one screen canvas that sit over their location while it is on
// screen, stick to the edge with an arrow towards it otherwise, and show the distance in metres.
#pragma once

#include <memory>
#include <vector>

#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Engine {
class Animator;
class Image;
class Label;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

class LocationComponent;

/// One pooled icon.
class LocationIconComponent final : public IComponent {
public:
    static constexpr const char* Parameter_Show = "boo_show";
    static constexpr const char* Parameter_Minimized = "boo_minimized";

    void Describe(Fields& fields) override;
    void ResetRuntimeData() { isForcedToHide = false; }

    /// The width and height of the icon's rectangle.
    Vec2 Size() const;

    Ref<Engine::RectTransform> rt;
    Ref<Engine::Animator> animator;
    Ref<Engine::Image> icon;
    Ref<Engine::Image> iconBG;
    /// The arrow that turns towards a location off the screen.
    Ref<Engine::Image> gpsIcon;
    Ref<Engine::Image> dot;
    Ref<Engine::Label> distanceText;

    /// Wins over the show of every frame, until a forced show.
    bool isForcedToHide = false;
};

/// The canvas that the icons live on.
class LocationUIComponent final : public IComponent {
public:
    /// The share of the remaining turn that the arrow makes in a second.
    static constexpr float ICON_ROTATE_SPEED = 5;
    /// Degrees added to the arrow's angle.
    static constexpr float ICON_ROTATE_OFFSET = 90;
    /// Metres under which the icon hides.
    static constexpr float ICON_CLOSE_DISTANCE = 10;
    /// Metres over which the icon hides.
    static constexpr float ICON_FAR_DISTANCE = 75;
    /// Follows the distance in the label.
    static constexpr const char* DISTANCE_PREFIX = "<size=42>m";

    /// One made icon. Shared, since a delayed release points at it while the list changes.
    struct LocationIconProperties {
        LocationIconProperties(LocationComponent& locationComponent, LocationIconComponent& iconComponent);

        Ref<LocationComponent> location;
        Ref<LocationIconComponent> icon;
        /// Nothing sets it.
        bool isShowing = false;
        /// Counts the removal requests; a release goes ahead only if no make request came after the last of them.
        int releaseRequests = 0;
        bool isWaitingForRelease = false;
    };

    void Describe(Fields& fields) override;
    /// Scales the paddings to the screen, forgets every icon and destroys what was authored under the canvas.
    void ResetRuntimeData();

    /// Kept free at the top, in pixels of the canvas's reference size.
    float paddingTop = 135;
    /// Kept free at the bottom, in pixels of the canvas's reference size.
    float paddingBottom = 35;
    Template<EntityComponent> locationIconTemplate;

    /// In screen pixels.
    float calibratedPaddingTop = 0;
    float calibratedPaddingBottom = 0;
    /// In making order.
    std::vector<std::shared_ptr<LocationIconProperties>> locationProperties;
    /// Fetched once.
    Ref<Entity> player;
};

class LocationUIComponentGroup final : public ComponentGroup<LocationUIComponentGroup, LocationUIComponent> {};

/// Makes, places, turns, shows, hides and releases the icons of locations, every frame.
class LocationUISystem final : public AGameSystem, public IUpdateSystem {
public:
    using LocationIconProperties = LocationUIComponent::LocationIconProperties;

    void SetupEvents() override;
    void OnUpdate(float deltaTime) override;

    void ShowIconByID(LocationID* locationID);
    void HideIconByID(LocationID* locationID);
    void MakeIcon(LocationComponent& location);
    void DestroyIcon(LocationComponent& location);
    void ForceShowAllIcons();
    void ForceHideAllIcons();
    /// An icon for each location; nothing calls it.
    std::vector<std::shared_ptr<LocationIconProperties>> MakeLocationIconPropertiesList(
        const std::vector<LocationComponent*>& locations);

    static void Show(LocationIconComponent& icon);
    static void Hide(LocationIconComponent& icon);
    static void ForceShow(LocationIconComponent& icon);
    static void ForceHide(LocationIconComponent& icon);
    static void SetMinimized(LocationIconComponent& icon, bool isMinimized);

    Ref<LocationUIComponent> component;

private:
    std::shared_ptr<LocationIconProperties> FindEntry(const LocationComponent& location) const;
    std::shared_ptr<LocationIconProperties> MakeEntry(LocationComponent& location);
    void Release(const std::shared_ptr<LocationIconProperties>& entry);
    void UpdateIcon(LocationIconProperties& entry, const Vec3& playerPos, float deltaTime);
};

}  // namespace Kelvane
