/*
 * Hands the fields of the map assets to the content layer under their string keys, and resolves
 * the id that stands for a map's area.
 */
#include "game/world/maps.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/graphics/particle_system.h"

namespace Kelvane {

// The reference points into the group or the map itself, so it must not outlive that asset.
const std::string& Map::GroupID() const {
    return mapGroup ? mapGroup->id : id;
}

void Map::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("mapGroup", mapGroup);
    fields("sceneName", sceneName);
    fields("bgm", bgm);
    fields("camEnvironmentVFX", camEnvironmentVFX);
}

void MapGroup::Describe(Engine::Fields& fields) {
    fields("id", id);
    fields("maps", maps);
}

void MapDatabase::Describe(Engine::Fields& fields) {
    fields("mapGroups", mapGroups);
    fields("grouplessMaps", grouplessMaps);
}

void DungeonList::Describe(Engine::Fields& fields) {
    fields("list", list);
}

}  // namespace Kelvane
