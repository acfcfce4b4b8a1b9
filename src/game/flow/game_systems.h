// The game's systems in their one fixed order: the order of set-up, load, save, start, ticks and of every bus
// event's handlers.
#pragma once

#include <memory>
#include <vector>

#include "framework/game_system.h"

namespace Kelvane {

class InputBroadcasterComponent;

/// The input broadcaster system relays this behaviour; none leaves the game deaf to the pointer.
std::vector<std::unique_ptr<AGameSystem>> CreateGameSystems(InputBroadcasterComponent* inputBroadcaster);

}  // namespace Kelvane
