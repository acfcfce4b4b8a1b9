/*
 * Writes a tiny game into the test's content and starts it, so that the flow tests run against
 * known maps and scenes. SetUp writes the files, StartGame boots and loads the base scene from
 * them, and StoredSave reads back what the game has saved. A test may call StartGame a second time
 * to stand for a restart of the process.
 */
#include "game_flow_test.h"

#include "engine/content/type_registry.h"
#include "engine/device/preferences.h"
#include "game/game_types.h"
#include "game/world/maps.h"

namespace Testing {

void GameFlowTest::RegisterTypes(TypeRegistry& types) {
    Kelvane::RegisterGameTypes(types);
}

void GameFlowTest::SetUp() {
    Write("data/game_data.yaml", "type: GameData");
    Write("data/runtime.yaml", "type: IntersceneRuntime");
    Write("data/maps/base.yaml", "{type: Map, id: base, sceneName: base}");
    Write("data/maps/landing.yaml", "{type: Map, id: landing, mapGroup: island, sceneName: landing}");
    Write("data/maps/quarry.yaml", "{type: Map, id: quarry, mapGroup: island, sceneName: quarry}");
    Write("data/maps/shore.yaml", "{type: Map, id: shore, mapGroup: snow, sceneName: shore}");
    // The cave has no mapGroup and is listed under grouplessMaps, which makes it the dungeon of
    // these tests.
    Write("data/maps/cave.yaml", "{type: Map, id: cave, sceneName: cave}");
    Write("data/island.yaml", "{type: MapGroup, id: island, maps: [maps/landing, maps/quarry]}");
    Write("data/snow.yaml", "{type: MapGroup, id: snow, maps: [maps/shore]}");
    Write("data/database.yaml", "{type: MapDatabase, mapGroups: [island, snow], grouplessMaps: [maps/cave]}");
    Write("scenes/base.yaml", R"(
- name: GameManager
  behaviours:
    - GameManager: {gameData: game_data, baseMap: maps/base, mapDatabase: database, intersceneRuntime: runtime}
- name: Interscene
  behaviours:
    - AutoInitializeEntityComponent
    - EntityComponent: [IntersceneManagerComponent: {runtime: runtime, deadRecentlyMessage: {text: Ouch}}]
- name: Player
  behaviours: [AutoInitializeEntityComponent, EntityComponent: [PlayerComponent]])");
    // Each map holds one entity named after it, such as quarryThing, so a test can tell by name
    // whether a map's objects have arrived.
    for (const char* map : {"landing", "quarry", "shore", "cave"}) {
        Write(
            fmt::format("scenes/{}.yaml", map),
            fmt::format("[{{name: {}Thing, behaviours: [AutoInitializeEntityComponent, EntityComponent: []]}}]", map));
    }
}

void GameFlowTest::StartGame() {
    Boot();
    World::Get().LoadScene("base");
    Step(3);
}

Kelvane::Map& GameFlowTest::MapNamed(const std::string& name) const {
    return Content::Get().Load<Kelvane::Map>("maps/" + name);
}

std::string GameFlowTest::StoredSave() {
    // A save may still be on its way to the disk, so it is waited for. With no file the answer is
    // an empty string.
    Preferences::Get().WaitUntilWritten();
    const auto path = SaveFolder() / "GameSave";
    return std::filesystem::exists(path) ? ReadFile(path) : "";
}

}  // namespace Testing
