/*
 * Builds a small game out of YAML text and starts it, so that a test can move a player about and
 * count what is collected. SetUp writes the settings and the content that stays the same between
 * tests. StartOn then writes the two scenes, starts the game, connects the collector and places
 * the player. A restart goes through the save file on disk and connects the collector again.
 */
#include "economy_world.h"

#include <fstream>

#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "framework/ecs/entity.h"
#include "framework/ecs/entity_component_proxy_utility.h"
#include "game/economy/harvest/pickups.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/scene_bridges/collider_proxies.h"
#include "game/player/input/player_input.h"

namespace Testing {

using namespace Kelvane;

void EconomyWorld::SetUp() {
    GameFlowTest::SetUp();
    Write("settings.yaml", "physicsStepsPerSecond: 60");
    Write("data/items/wood.yaml", "{type: ResItem, id: wood, transactionModel: unit}");
    Write("data/items/stone.yaml", "{type: ResItem, id: stone, transactionModel: unit}");
    Write("data/items/all.yaml", "{type: ResItemList, resItems: [items/wood, items/stone]}");
    Write("templates/unit.yaml", "behaviours: [EntityComponent: []]");
    Write("sprites/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
}

void EconomyWorld::WriteBase() {
    Write("scenes/base.yaml", R"(
- name: GameManager
  behaviours:
    - GameManager: {gameData: game_data, baseMap: maps/base, mapDatabase: database, intersceneRuntime: runtime}
- name: Interscene
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [IntersceneManagerComponent: {runtime: runtime, deadRecentlyMessage: {text: Ouch}}]
- name: Player
  behaviours:
    - CapsuleCollider: {radius: 0.4, height: 1.8}
    - AutoInitializeEntityComponent
    - EntityComponent:
        - PlayerComponent
        - PlayerInputComponent
        - ResCollectorComponent: {resItemList: items/all, collider: Pickups, collectPos: Chest}
)" + playerComponents + R"(
  children:
    - {name: Pickups, behaviours: [SphereCollider: {radius: 1.2, isTrigger: true}, ColliderTriggerProxy]}
    - {name: Chest, position: [0, 1.2, 0]}
)" + playerChildren + baseObjects);
}

// The order matters: WriteBase reads the three scene strings, so a test must fill them before this
// call, and both scene files must be written before the game loads them. WireCollector and WalkTo
// look up the live player, which exists only once the game has started.
void EconomyWorld::StartOn(const std::string& landingYaml, Vec3 playerAt) {
    WriteBase();
    Write("scenes/landing.yaml", landingYaml);
    StartGame();
    WireCollector();
    WalkTo(playerAt);
}

void EconomyWorld::WireCollector() {
    // Stands in for the inventory's own trigger, which sends a pickup flying to the chest; a pickup that something
    // has already taken is left alone.
    Collector().collider->OnTriggerEnterEvent.Add([this](Engine::Collider& other) {
        // Resolves to null for a collider that belongs to no pickup, such as the ground, hence the
        // test before use.
        ResDropComponent* pickup = Zentho::ResolveComponent<ResDropComponent>(other);
        if (pickup && pickup->canBeCollected && !pickup->isCollected)
            Bus().OnCollectResDrop(*pickup, Collector().collectPos, -1);
    });
}

void EconomyWorld::WalkTo(Vec3 position) {
    Find("Player").transform.SetPosition(position);
    Step(2);
}

ResCollectorComponent& EconomyWorld::Collector() const {
    return *Find("Player").GetBehaviour<Zentho::EntityComponent>()->owner->GetComponent<ResCollectorComponent>();
}

PlayerInputComponent& EconomyWorld::Input() const {
    return *Find("Player").GetBehaviour<Zentho::EntityComponent>()->owner->GetComponent<PlayerInputComponent>();
}

ResItem& EconomyWorld::Item(const std::string& id) const {
    return Content::Get().Load<ResItem>("items/" + id);
}

// Writes the count straight into the list without raising an event on the bus. Kinds are matched
// by address, which relies on the content cache handing out one object per id. A count of 0 leaves
// an entry with 0 in the list.
void EconomyWorld::Hold(const std::string& id, int count) {
    for (auto& held : Collector().currentItems) {
        if (held.item == &Item(id)) {
            held.count = count;
            return;
        }
    }
    Collector().currentItems.emplace_back(&Item(id), count);
}

void EconomyWorld::Restart() {
    RestartWithEditedSave([](std::string&) {});
}

void EconomyWorld::RestartWithEditedSave(const std::function<void(std::string&)>& edit) {
    runtime->SetFocus(false);
    // The file is read back below, so the write must have finished first.
    Preferences::Get().WaitUntilWritten();
    const std::filesystem::path file = SaveFolder() / "GameSave";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    edit(text);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the game starts again.
    std::ofstream(file, std::ios::trunc) << text;
    StartGame();
    WireCollector();
}

}  // namespace Testing
