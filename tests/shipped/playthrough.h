// The whole game played by the test player from wherever it stands: each step is decided from what it sees, the quest
// in play first, so that a game started again from its save at any moment goes on from there.
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "shipped/dungeon_run.h"

namespace Testing {

/// Thrown between two frames to close the game at a random moment; the play loop starts it again.
struct Closed {};

class Playthrough : public DungeonRun {
protected:
    /// Where the hero is, as far as the way between places goes.
    enum class Place { Landing, Quarry, Pit, Ridge, Shore, Dungeon };

    static Place PlaceOf(const Vec3& at);
    static std::string PlaceName(Place place);
    Place Here() const { return PlaceOf(Hero().Position()); }
    bool Loaded(const char* scene) const { return World::Get().FindScene(scene) != nullptr; }
    /// The hero is there to be steered: the game is in, and no loading screen or fall is in the way.
    bool Playable() const;
    bool WaitUntilPlayable(double seconds = 12);

    bool Walk(std::initializer_list<Vec3> points, double secondsEach = 12);
    bool Swing(const Vec3& farRim);
    /// One step of the way toward a place; false if the step could not be taken.
    bool StepToward(Place target);
    bool GoTo(Place target);
    /// Walks into the way aboard and waits for the other map group.
    bool Board(std::string_view way, const char* arriving);

    Kelvane::HealthComponent* StandingHere(const std::string& kind) const;
    /// Walks away to the farthest stump or rubble of a kind here, so that those near the hero can grow back.
    bool WalkAwayFromThe(const std::string& kind);
    /// Brings down the nearest of a kind here and walks over what it gave.
    bool Fell(const std::string& kind);
    /// Fells trees and breaks rocks here until the hero holds enough of both.
    bool Gather(int wood, int stone, const std::string& tree = "tree", const std::string& rock = "rock");
    bool PayInto(std::string_view site);

    /// Stands by a camp's tent with the finger down until the tent is down, and picks up what it left.
    bool BreakCamp(std::string_view camp, Place place);
    Kelvane::HealthComponent& HeroHealth() const;
    int Deaths() const;
    /// Stands among a camp's band without the finger on the screen, as a player who has put the phone down, until
    /// the hero falls and the game comes back.
    bool FallAt(std::string_view camp);

    bool Wear(const std::string& skin);
    /// Walks up to a camp with the pistol until every round is shot, then takes the rope again.
    bool ShootEmpty(std::string_view camp);

    /// From the island with the pieces of a map, through the dungeon to its boss and the chest, and out again.
    bool RunDungeon(const Dungeon& dungeon, Place gates);

    /// One step toward the end of the chain: what the quest in play asks, from wherever the hero is.
    void Advance();
    bool OpenGateHere(Place place) const { return Here() == place && OpenGate() != nullptr; }

    void BreakTheQuarrysCamp();
    /// Pieces of the map from the camps not yet broken: the Quarry's, then the thieves' on the Ridge.
    void FindMaps();

    /// The endless quests, played at home: whatever each asks to fell or break, on the Landing.
    void PlayEndless();

    void Watch();
    bool Finished() const;

    /// Plays from a new game to the end; with a generator, closes the game at random moments on the way.
    void PlayToTheEnd(std::mt19937* closing);

    void Report() const;
    void KeepSave(const std::string& name);

    void ExpectTheEnd();

    double played = 0;
    long frames = 0;
    double closesAt = 0;
    int closes = 0;
    std::map<std::string, double> clearedAt;
    int endlessCleared = 0;
    const void* lastEndless = nullptr;
    bool shotEmpty = false;
    std::set<std::string> kept;
    /// The falls seen, and the quests in play at each.
    int fallsSeen = 0;
    std::string questInPlay = "chop_trees";
    std::map<std::string, int> fellDuring;
};

}  // namespace Testing
