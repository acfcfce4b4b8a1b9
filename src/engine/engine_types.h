// The engine's own behaviours, operations and kinds of asset, by the names that designer data uses.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
