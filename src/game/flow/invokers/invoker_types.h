// Makes the one-shot invokers and their `InvokeGE` known to designer data.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kelvane {

void RegisterInvokerTypes(Engine::TypeRegistry& types);

}  // namespace Kelvane
