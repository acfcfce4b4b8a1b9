// The resource economy's behaviours, data components, groups and data assets, by the names that designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Zentho {
class ECSDefinition;
}

namespace Kelvane {

void RegisterEconomyTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs);

}  // namespace Kelvane
