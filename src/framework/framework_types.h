// The framework's behaviours and data components, by the names that designer data uses.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Zentho {

/// Also adds the framework's data components and groups to the entity registry, ahead of its numbering.
void RegisterFrameworkTypes(Engine::TypeRegistry& types);

}  // namespace Zentho
