// How scene behaviours that are no entities reach the bus: through the game manager of the loaded scenes, found
// once and kept.
#pragma once

#include "engine/vocabulary.h"

namespace Zentho {
class GameEvent;
}

namespace Kelvane {

class GameManager;

/// True if `kept` is set, or once a search of the loaded scenes has found the game manager and kept it there.
bool TryGetGameManager(Ref<GameManager>& kept);

/// The bus of the kept game manager, found first if need be; null before the game has started, or with no manager.
Zentho::GameEvent* SceneBus(Ref<GameManager>& kept);

}  // namespace Kelvane
