/*
 * Registers the invoker behaviours under their class names, together with the operation that scene
 * events can bind to. Invokers whose operation takes no argument go through one shared template;
 * the treasury is registered by hand because its operation takes a number.
 */
#include "game/flow/invokers/invoker_types.h"

#include "engine/content/type_registry.h"
#include "game/flow/invokers/boss_invokers.h"
#include "game/flow/invokers/camera_invokers.h"
#include "game/flow/invokers/entity_invokers.h"
#include "game/flow/invokers/map_invokers.h"
#include "game/flow/invokers/treasury.h"

namespace Kelvane {
namespace {

// T needs a public InvokeGE without parameters. GEInvoker itself declares none, so a new invoker
// that lacks one fails to compile here instead of being registered without its operation.
template <class T>
void AddInvoker(Engine::TypeRegistry& types, const char* name) {
    types.AddBehaviour<T>(name).Operation("InvokeGE", &T::InvokeGE);
}

}  // namespace

// The string is the name under which data finds the type, and it is independent of the C++ name:
// renaming a class alone leaves existing data valid, while changing the string does not.
void RegisterInvokerTypes(Engine::TypeRegistry& types) {
    AddInvoker<GEInvoker_BossActivator>(types, "GEInvoker_BossActivator");
    AddInvoker<GEInvoker_BossResetter>(types, "GEInvoker_BossResetter");
    AddInvoker<GEInvoker_BuildBuilder>(types, "GEInvoker_BuildBuilder");
    AddInvoker<GEInvoker_DungeonFinisher>(types, "GEInvoker_DungeonFinisher");
    AddInvoker<GEInvoker_EnableResTransactorDetectable>(types, "GEInvoker_EnableResTransactorDetectable");
    AddInvoker<GEInvoker_EnableResTransactorDetectableList>(types, "GEInvoker_EnableResTransactorDetectableList");
    AddInvoker<GEInvoker_ForceRegenerateResObj>(types, "GEInvoker_ForceRegenerateResObj");
    AddInvoker<GEInvoker_LoadMapAdditive>(types, "GEInvoker_LoadMapAdditive");
    AddInvoker<GEInvoker_PlayCameraVFXShake>(types, "GEInvoker_PlayCameraVFXShake");
    AddInvoker<GEInvoker_PullCamera>(types, "GEInvoker_PullCamera");
    AddInvoker<GEInvoker_ResetResTransactor>(types, "GEInvoker_ResetResTransactor");
    AddInvoker<GEInvoker_SetBranchFutureState>(types, "GEInvoker_SetBranchFutureState");
    AddInvoker<GEInvoker_SetCurrentMapGroupID>(types, "GEInvoker_SetCurrentMapGroupID");
    AddInvoker<GEInvoker_SetHealthCanBeDamaged>(types, "GEInvoker_SetHealthCanBeDamaged");
    AddInvoker<GEInvoker_SetIntersceneMidLoad>(types, "GEInvoker_SetIntersceneMidLoad");
    AddInvoker<GEInvoker_SpawnedEntity>(types, "GEInvoker_SpawnedEntity");
    // InvokeGE takes the damage of a hit here, so the operation is registered with an int
    // argument, which AddInvoker has no way to state.
    types.AddBehaviour<GEInvoker_Treasury>("GEInvoker_Treasury")
        .Operation<int>("InvokeGE", &GEInvoker_Treasury::InvokeGE);
}

}  // namespace Kelvane
