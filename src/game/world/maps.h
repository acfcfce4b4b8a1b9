// The world as designer data: maps, the map groups that are played together as one area, the database of both, and
// the order in which dungeon entrances offer dungeons.
//
// Map group ids and the ids of groupless maps (the dungeons) form one space of group ids: the saved current map
// group names either a `MapGroup` or a groupless `Map`. The assets carry designer data only; a property that
// only shows a field is that public field, which play never writes.
#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Kelvane {

class MapGroup;

/// One scene, loaded additively on top of the base scene.
class Map final : public Engine::Asset {
public:
    /// What is saved and compared wherever a map stands for its area: the group's id, or a dungeon's own.
    const std::string& GroupID() const;

    void Describe(Engine::Fields& fields) override;

    std::string id;  ///< Unique among all maps and map groups; locked in the data editor.
    /// None for a dungeon.
    MapGroup* mapGroup = nullptr;
    std::string sceneName;  ///< Shown disabled in the data editor.
    /// The music when the game starts on this map.
    Engine::AudioClip* bgm = nullptr;
    /// Attached to the camera when the game starts on this map.
    Engine::Template<Engine::ParticleSystem> camEnvironmentVFX;
};

class MapGroup final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::string id;  ///< Saved as the current map group; locked in the data editor.
    /// The first is loaded when the group becomes current.
    std::vector<Map*> maps;
};

/// The one list of all map groups and all groupless maps.
class MapDatabase final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    /// The first is the default start group.
    std::vector<MapGroup*> mapGroups;
    std::vector<Map*> grouplessMaps;
};

/// The dungeons, in the order in which entrances offer them.
class DungeonList final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Map*> list;
};

}  // namespace Kelvane
