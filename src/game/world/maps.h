// The world as designer data: maps, the map groups that are played together as one area, the database of both, and
// the order in which dungeon entrances offer dungeons.
//
// Map group ids and the ids of groupless maps (the dungeons) form one space of group ids: the saved current map
// group names either a `MapGroup` or a groupless `Map`. The assets carry data and read-only properties only.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Kelvane {

class MapGroup;

/// One scene, loaded additively on top of the base scene.
class Map final : public Engine::Asset {
public:
    const std::string& ID() const { return id; }
    /// None for a dungeon.
    class MapGroup* MapGroup() const {
        return mapGroup;
    }
    const std::string& SceneName() const { return sceneName; }
    /// What is saved and compared wherever a map stands for its area: the group's id, or a dungeon's own.
    const std::string& GroupID() const;

    void Describe(Engine::Fields& fields) override;

private:
    std::string id;  ///< Unique among all maps and map groups; locked in the data editor.
    class MapGroup* mapGroup = nullptr;
    std::string sceneName;  ///< Shown disabled in the data editor.
};

class MapGroup final : public Engine::Asset {
public:
    const std::string& ID() const { return id; }
    /// The first is loaded when the group becomes current.
    const std::vector<Map*>& Maps() const { return maps; }

    void Describe(Engine::Fields& fields) override;

private:
    std::string id;  ///< Saved as the current map group; locked in the data editor.
    std::vector<Map*> maps;
};

/// The one list of all map groups and all groupless maps.
class MapDatabase final : public Engine::Asset {
public:
    /// The first is the default start group.
    const std::vector<MapGroup*>& MapGroups() const { return mapGroups; }
    const std::vector<Map*>& GrouplessMaps() const { return grouplessMaps; }

    void Describe(Engine::Fields& fields) override;

private:
    std::vector<MapGroup*> mapGroups;
    std::vector<Map*> grouplessMaps;
};

/// The dungeons, in the order in which entrances offer them.
class DungeonList final : public Engine::Asset {
public:
    const std::vector<Map*>& List() const { return list; }

    void Describe(Engine::Fields& fields) override;

private:
    std::vector<Map*> list;
};

}  // namespace Kelvane
