// Invokers that move the game between maps: loading a map beside the present ones, switching the current map group
// (which is also how a dungeon is entered and left), where the player stands after that switch, and finishing a
// dungeon.
#pragma once

#include "game/flow/invokers/invoker.h"

namespace Kelvane {

class Map;
class ResItem;

class GEInvoker_LoadMapAdditive final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Map* map = nullptr;
};

/// Sets the saved current map group to the map's area, then saves and reloads so that the game starts there.
class GEInvoker_SetCurrentMapGroupID final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    /// Set at run time too: a dungeon entrance is told which dungeon it leads to.
    Kelvane::Map* Map() const { return map; }
    void SetMap(Kelvane::Map* value) { map = value; }

    Kelvane::Map* map = nullptr;
    /// Without the reload the new group takes effect at the next one.
    bool reloadGame = true;
};

/// Where the player appears after the coming reload.
class GEInvoker_SetIntersceneMidLoad final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<Transform> playerSpawnPos;
};

/// Uses up the dungeon maps that opened the dungeon and forgets the dungeon's state and the entrances that lead to
/// it, so that it starts afresh next time.
class GEInvoker_DungeonFinisher final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    ResItem* itemToDecrease = nullptr;
    int countToDecrease = 4;
    /// The finished dungeon.
    Map* mapToDelete = nullptr;
};

}  // namespace Kelvane
