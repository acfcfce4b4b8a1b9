// The interface's behaviours and kinds of asset, by the names that designer data uses.
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace Engine
