// The shipped game's dungeons, walked through by the test player: each dungeon's way past its hazards, and the steps
// from four map pieces on the island through the boss and its chest to the way out.
#pragma once

#include <string>
#include <vector>

#include "framework/save/game_data.h"
#include "shipped/shipped_game.h"

namespace Kelvane {
class DungeonEntranceSpawnerComponent;
class HealthComponent;
class ResDropComponent;
}  // namespace Kelvane

namespace Testing {

/// A player who has collected four pieces of a dungeon's map.
extern const char* const FOUR_MAPS;
/// The same player after finishing the first dungeon once, so that the gates offer the second.
extern const char* const FOUR_MAPS_AFTER_THE_CRYPT;

/// One dungeon, and the way through it: the ground points to walk over, in order, to the door of the boss's hall.
struct Dungeon {
    std::string id;
    std::string root;
    std::string boss;
    /// The quest of the chain that beating the boss clears.
    std::string quest;
    std::vector<Vec3> way;
};

extern const Dungeon CRYPT;
extern const Dungeon FROST_CAVE;

class DungeonRun : public ShippedGame {
protected:
    Kelvane::DungeonEntranceSpawnerComponent& Gates() const;
    Zentho::Entity* OpenGate() const;
    Kelvane::GameData::SaveData& Save() const { return Content::Get().Load<Kelvane::GameData>("game_data").saveData; }
    bool HasRecordOf(const std::string& group) const;
    static bool In(const std::string& scene);
    Kelvane::HealthComponent& HealthAt(std::string_view path) const;
    Transform* CameraTarget() const;

    /// Opens the panel through its button and waits for the way in to open; true once it stands.
    bool OpenTheWayIn();
    /// Walks into the open gate's mouth and waits for the dungeon.
    bool WalkIntoTheGate(const Dungeon& dungeon);
    /// Walks the dungeon's way, point by point, to the door of the boss's hall.
    void WalkTheWay(const Dungeon& dungeon);
    /// From the island with four maps: opens a gate, walks into it and up to the door of the boss's hall.
    void WalkToTheBossHall(const Dungeon& dungeon);
    /// Keeps the rope on the boss from just out of its reach until it falls.
    bool BeatTheBoss(const Dungeon& dungeon);
    /// Walks up to the chest, holds the finger until it bursts, and walks over what it threw out.
    void OpenTheChest(const Dungeon& dungeon);
    const Kelvane::ResDropComponent* NearestLying() const;

    /// Through the crypt by its quieter corners: the coins that keep turning up behind the well, the old crates that
    /// the golem's stirring throws across its hall, and the chest that comes down onto the floor as it falls.
    void RestAtTheWellAndStirTheGolem();
    /// Through the frost cave to its giant: the chest stands iced in and the way out lies fallen until the giant falls,
    /// which thaws the one and builds up the other.
    void ThawTheFrostCave();
    /// From the island with four maps, through the whole dungeon, and out again, checking each step.
    void RunThrough(const Dungeon& dungeon);
    /// Called at the moments worth a picture: "entered", "boulder", "woken", "beaten", "chest", "back"; and in the
    /// crypt's corners "offerings", "stirred" and "chest-down"; in the frost cave "iced" and "thawed".
    virtual void Moment(const Dungeon&, const std::string&) {}
    using ShippedGame::Moment;
};

}  // namespace Testing
