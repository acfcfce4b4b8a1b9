// The game's behaviours, data components and data assets, by the names that designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelvane {

void RegisterGameTypes(Engine::TypeRegistry& types);

}  // namespace Kelvane
