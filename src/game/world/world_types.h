// The world's data assets, data components and scene behaviours, by the names that designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}
namespace Zentho {
class ECSDefinition;
}

namespace Kelvane {

void RegisterWorldTypes(Engine::TypeRegistry& types, Zentho::ECSDefinition& ecs);

}  // namespace Kelvane
