/*
 * Writes the content of a small game and gives tests the means to look up its entities, reload it
 * and restart it. SetUp puts the items and scenes in place, and StartGame comes after it. Lookups
 * and reloads throw on failure, so a test stops there instead of going on with a missing object.
 */
#include "island_test.h"

namespace Testing {

void IslandTest::SetUp() {
    GameFlowTest::SetUp();
    Write("sprites/wood.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write("data/items/wood.yaml", "{type: ResItem, id: wood, itemName: Wood, icon: wood}");
    Write("data/items/coin.yaml", "{type: ResItem, id: coin, itemName: Coin, specialPopUp: Always}");
    Write("data/items/map.yaml", "{type: ResItem, id: dungeon_map, itemName: Dungeon map}");
    Write("data/items/all.yaml", "{type: ResItemList, resItems: [items/wood, items/coin, items/map]}");
    Write("scenes/base.yaml", R"(
- name: GameManager
  behaviours:
    - GameManager: {gameData: game_data, baseMap: maps/base, mapDatabase: database, intersceneRuntime: runtime}
- name: Interscene
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [IntersceneManagerComponent: {runtime: runtime}]
- name: Player
  position: [0, 0, -30]
  behaviours:
    - CapsuleCollider: {radius: 0.4, height: 1.8}
)" + morePlayerBehaviours + R"(
    - AutoInitializeEntityComponent
    - EntityComponent:
        - PlayerComponent
        - HealthComponent: {}
        - ResCollectorComponent: {resItemList: items/all, collider: Reach, collectPos: Reach}
  children:
    - name: Reach
      behaviours: [SphereCollider: {radius: 1, isTrigger: true}, ColliderTriggerProxy]
)" + moreBaseObjects);
    // An empty first map, so that a test that never calls Landing still has one; a later call
    // writes to the same path.
    Landing("[]");
}

void IslandTest::Landing(const std::string& objects) {
    Write("scenes/landing.yaml", objects);
}

Zentho::Entity& IslandTest::EntityAt(std::string_view path) const {
    Zentho::EntityComponent& entity = Find<Zentho::EntityComponent>(path);
    if (!entity.owner) throw std::runtime_error("not an entity yet: " + std::string(path));
    return *entity.owner;
}

void IslandTest::Reload() {
    // This reference turns false once the old manager is gone. Without it the wait could end at
    // once, as the landing map may still be loaded from before.
    const Ref<Kelvane::GameManager> before = &Manager();
    Bus().OnReloadGame();
    if (!RunUntil([&] { return !before && IsLoaded("landing"); }, 2)) throw std::runtime_error("no reload");
    Step(2);
}

void IslandTest::Restart() {
    // Losing focus brings about the save, so it has to come before the new start.
    runtime->SetFocus(false);
    StartGame();
}

}  // namespace Testing
