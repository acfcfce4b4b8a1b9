/*
 * Checks that map assets, written as small data files, load into objects that point at one
 * another. The fixture writes two maps that share a group, one map without a group, and a database
 * and a dungeon list that name them, then boots the engine. The tests load these by file name and
 * compare ids and addresses, so a reference must lead to the very object that loading by name
 * returns.
 */
#include "game/world/maps.h"

#include "game/game_types.h"
#include "support/engine_test.h"

namespace Kelvane {
namespace {

class Maps : public Testing::EngineTest {
    void RegisterTypes(Engine::TypeRegistry& types) override { RegisterGameTypes(types); }
    void SetUp() override {
        Write("data/landing.yaml", "{type: MapGroup, id: landing, maps: [beach, woods]}");
        Write("data/beach.yaml", "{type: Map, id: beach, mapGroup: landing, sceneName: Beach}");
        Write("data/woods.yaml", "{type: Map, id: woods, mapGroup: landing, sceneName: Woods}");
        Write("data/crypt.yaml", "{type: Map, id: crypt, sceneName: Crypt}");
        Write("data/maps.yaml", "{type: MapDatabase, mapGroups: [landing], grouplessMaps: [crypt]}");
        Write("data/dungeons.yaml", "{type: DungeonList, list: [crypt]}");
        Boot();
    }

protected:
    template <class T>
    static T& Load(const std::string& name) {
        return Engine::Content::Get().Load<T>(name);
    }
};

TEST_F(Maps, AMapStandsForItsGroupOrElseForItself) {
    // Crypt names no group, so its own id stands in for the group's.
    const std::pair<const char*, const char*> cases[] = {
        {"beach", "landing"}, {"woods", "landing"}, {"crypt", "crypt"}};
    for (const auto& [map, groupId] : cases) EXPECT_EQ(Load<Map>(map).GroupID(), groupId) << map;
}

TEST_F(Maps, AssetsReferToEachOtherByFileName) {
    const MapDatabase& database = Load<MapDatabase>("maps");
    const MapGroup& landing = *database.mapGroups.at(0);
    EXPECT_EQ(landing.id, "landing");
    EXPECT_EQ(landing.maps.at(0)->sceneName, "Beach");
    // The group lists the map and the map names the group, so loading has to cope with the circle
    // and end at one shared object.
    EXPECT_EQ(landing.maps.at(1)->mapGroup, &landing);
    EXPECT_EQ(database.grouplessMaps.at(0), &Load<Map>("crypt"));
    EXPECT_EQ(Load<Map>("crypt").mapGroup, nullptr);
    EXPECT_EQ(Load<DungeonList>("dungeons").list.at(0)->id, "crypt");
}

}  // namespace
}  // namespace Kelvane
