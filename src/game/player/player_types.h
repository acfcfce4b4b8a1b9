// The player's behaviours, data components, groups and data assets, by the names that designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}
namespace Zentho {
class ECSDefinition;
}

namespace Kelvane {

void RegisterPlayerTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs);

}  // namespace Kelvane
