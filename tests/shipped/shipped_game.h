// The shipped game on its first island, played through the pointer alone: the helpers that walk the hero to what it
// should strike, hold the finger while the rope does its work, and pick up what falls.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "framework/game_event.h"
#include "support/test_player.h"

namespace Kelvane {
class HealthComponent;
class QuestComponent;
class ValleyJumper;
}  // namespace Kelvane

namespace Testing {

class ShippedGame : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override;
    void SetUp() override { usesShippedContent = true; }

    /// Boots the base scene and runs until the current group's first map is in; the clock starts then. With no map
    /// named, the first map of either group will do.
    void StartGame(std::string_view firstMap = "landing");
    /// Saves on focus loss, as closing the window does, and starts the process again over the same save.
    void Restart(std::string_view firstMap = "landing");
    /// Makes the save that the next start reads, in place of whatever is stored.
    void UseSave(const std::filesystem::path& save);
    /// Seconds since the last start.
    double Clock() const;

    Zentho::GameEvent& Bus() const;
    /// After a start or a reload: the loading screen, which takes no touch while it fades, has gone.
    bool LoadingScreenIsGone();
    /// The save that the next start reads.
    void WriteSave(const std::string& text);
    /// Where an interface element's middle is on the screen.
    Vec2 OnScreen(std::string_view path) const;
    /// Taps the middle of an interface element, and lets the tap be heard.
    void TapOn(std::string_view path);
    Transform& Hero() const { return Find("Hero").transform; }
    template <class T>
    T& HeroComponent() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<T>();
    }
    /// Of the placed object at a path such as "Landing/Hut".
    template <class T>
    T& ComponentAt(std::string_view path) const {
        return *Find<Zentho::EntityComponent>(path).owner->GetComponent<T>();
    }
    int Held(const std::string& kind) const;

    /// Every live entity that has a T, nearest to the hero first.
    template <class T>
    std::vector<T*> NearestWith(const std::function<bool(T&)>& wanted) const;
    /// The nearest standing resource object of a kind ("tree", "rock", "fir", "frozen_boulder") with no wall on the
    /// straight way to it; the nearest of all if a wall stands before each.
    Kelvane::HealthComponent* NearestStanding(const std::string& kind) const;
    /// Of the kinds given, the one that has a standing object nearest to the hero; the first if none stands.
    std::string NearestStandingKind(std::initializer_list<std::string> kinds) const;
    /// Walks up to the nearest one of the kind and keeps the finger down, still, until the rope has brought it down.
    void FellNearest(const std::string& kind);
    bool IsBuilt(std::string_view site) const;
    Kelvane::QuestComponent& Quests() const;
    /// The id of the chain's quest in play; empty before the first and after the chain.
    std::string Current() const;
    /// The title on the quest card.
    std::string Card() const;
    /// Walks to a ring in front of a building, round its west side from wherever the hero is, since the pointer
    /// walks in straight lines and a finished building stands in the way.
    bool Approach(std::string_view ring);
    /// Stands in a ring until the condition holds.
    bool PayAt(std::string_view ring, const std::function<bool()>& done, double seconds = 15);
    /// Waits for an upgrade station's panel to rise over the hero standing in its ring, and taps its button.
    void TapUpgradeButton(std::string_view station);
    /// On the Landing: gathers the training post's price, puts it up, and buys the rope's next level at its panel.
    void TrainRope();
    /// How far from the hero a pickup is still worth walking to, in world units.
    static constexpr float PICKUP_REACH = 15;
    /// The save of a player who has come through the Quarry carrying what the Ridge's boat costs.
    void SaveFromTheQuarry();
    /// The save of a player who has laid the bridge and broken the Quarry's camp, carrying what the Ridge's boat costs:
    /// the Quarry comes in at the start, and the Ridge as the hero walks to the Quarry's east opening.
    void SaveWithTheQuarryOpen();
    /// The save of a new player who has laid the bridge and carries nothing: the Quarry comes in at the start.
    void SaveWithTheBridgeLaid();
    /// The Ridge comes in as the Quarry brings it in.
    void BringInTheRidge();
    /// The Ridge comes in, and the hero stands on the near rim of its gap, at the Quarry's east side.
    void ArriveAtTheRidgesNearRim();
    /// Walks toward the far rim with the finger held until the armed jumper has swung the hero there; a walker that
    /// stops short of the rim is carried on the next try. True if the rope swung.
    bool SwingAcross(const Kelvane::ValleyJumper& jumper, const Vec3& farRim);
    /// Walks over every pickup that lies about nearby, nearest first.
    void CollectPickups();
    /// Brings down the nearest tree or fir, rock or frozen boulder, until the hero holds enough wood and stone.
    void GatherUntil(int wood, int stone);
    /// Walks through the points in turn, as a finger steers round what stands between them. False at the first point
    /// not reached in time.
    bool WalkThrough(std::initializer_list<Vec3> points, float near = 0.6f);
    /// Gathers the bridge's price on the Landing, pays it at its ring, and walks over into the Quarry once it is in.
    void CrossBridge();
    /// In the Quarry: breaks stone for the sparring post, puts it up, and buys the close weapon's first level with a
    /// tap on the panel's button, which opens the iron gate.
    void TrainMelee();
    /// Walks through the iron gate into the pit, or back out of it.
    void GoThroughIronGate(bool intoPit);
    /// Through the iron gate first when the target lies across the Quarry's ridge from the hero.
    void GoRoundTheQuarrysRidgeTowards(const Vec3& target);
    /// Goes into the pit and mines iron until the hero holds that much.
    void MineIron(int count);
    /// Gathers the forge's price, comes back out of the pit if need be, and pays it at the forge's ring.
    void BuildForge();
    /// With the forge built: brings iron to its ring, mining more first if there is too little, until the hero holds
    /// that many rounds.
    void ForgeAmmunition(int count);
    /// One round at a camp: walks up to its tent if the hero stands out of the rope's reach, or else keeps the finger
    /// down for a second.
    void StrikeAtCamp(std::string_view camp);
    /// Stands before a camp's tent with the finger down, the rope beating whatever comes out, until the tent is down.
    /// A fall reloads the map that the hero is on, and the hero walks up again. The falls are counted.
    void KnockDownCamp(std::string_view camp, std::string_view map);
    /// The rope beats a camp's first band out, the hero spared the fight, until the tent can be broken; then the hero
    /// stands right beside it and breaks it with blows over the bus, as the rope alone takes long.
    void BreakCampBeside(std::string_view camp);
    void FellNearestTree() { FellNearest("tree"); }
    Kelvane::HealthComponent* NearestStandingTree() const { return NearestStanding("tree"); }
    void CollectWood() { CollectPickups(); }

    /// Called at the moments worth a picture, such as "station" as an upgrade's panel stands open.
    virtual void Moment(const std::string& /*moment*/) {}

    TestPlayer player{*this};
    /// The first time wood was held, from the clock.
    double firstWood = -1;
    /// The rope was out while the finger was held.
    bool swung = false;
    int falls = 0;

protected:
    double start = 0;
};

template <class T>
std::vector<T*> ShippedGame::NearestWith(const std::function<bool(T&)>& wanted) const {
    std::vector<T*> found;
    for (Zentho::EntityComponent* entity : World::Get().FindBehaviours<Zentho::EntityComponent>()) {
        T* component = entity->owner ? entity->owner->GetComponent<T>() : nullptr;
        if (component && wanted(*component)) found.push_back(component);
    }
    const Vec3 at = Flat(Hero().Position());
    std::ranges::sort(found, {}, [&](T* c) { return glm::distance(at, Flat(c->owner->transform->Position())); });
    return found;
}

}  // namespace Testing
