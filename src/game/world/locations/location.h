// A point of interest in the world (a camp, a dungeon entrance, a building site) that gets an icon at the screen
// edge, and the identity and look of that icon.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/bus_types.h"
#include "framework/ecs/component_group.h"
#include "framework/game_system.h"

namespace Kelvane {

/// One a location. Icons and lookups compare it by object identity, never by its contents.
class LocationID {
public:
    void Describe(Fields& fields);

    /// Not shown by the icon.
    std::string displayName;
    /// Of the arrow and the dot.
    Color dotColor{0.65f, 1, 0.48f, 1};
    /// Of the icon's background.
    Color gpsIconColor{0.83f, 1, 0.75f, 1};
    Sprite* icon = nullptr;
};

class LocationComponent final : public IComponent {
public:
    using LocationID = Kelvane::LocationID;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    /// The world position that the icon tracks.
    Vec3 Pos() const;

    /// Ask for the icon when the location spawns.
    bool isInitiallyShow = true;
    LocationID id;
    /// In metres; 0 or less leaves the icon's own near distance.
    int overrideIconCloseDistance = -1;
    /// In metres; 0 or less leaves the icon's own far distance.
    int overrideIconFarDistance = -1;
    /// None: the owner's transform.
    Ref<Transform> locationPos;
};

class LocationComponentGroup final : public ComponentGroup<LocationComponentGroup, LocationComponent> {};

/// Asks for a location's icon when the location comes into play, and finds locations by their id.
class LocationSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    /// The last location with that id; none without one.
    LocationComponent* GetLocationByID(LocationID* locationID);

private:
    void AskForIcon(LocationComponent& location);
};

}  // namespace Kelvane
