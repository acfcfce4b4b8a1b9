// The data components, groups, data assets and behaviours of health, enemies and hazards, by the names that
// designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}
namespace Zentho {
class ECSDefinition;
}

namespace Kelvane {

void RegisterCombatTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs);

}  // namespace Kelvane
