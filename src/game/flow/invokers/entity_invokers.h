// Invokers that act on one entity that the designer names: bring it into play, regenerate it, make it damageable,
// finish or reset a building's pay-in point, and set the future state of branches.
#pragma once

#include <string>
#include <vector>

#include "framework/bus_types.h"
#include "game/flow/invokers/invoker.h"

namespace Kelvane {

/// Brings an entity authored outside play into it, once.
class GEInvoker_SpawnedEntity final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> ec;
};

class GEInvoker_ForceRegenerateResObj final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> resObjEC;
    /// Bring the resource object into play first if it is not in it yet.
    bool callSpawnedEntityEvent = true;
};

class GEInvoker_SetHealthCanBeDamaged final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> healthEC;
};

class GEInvoker_BuildBuilder final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> targetBuildingBuilder;
};

class GEInvoker_EnableResTransactorDetectable final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> targetResTransactor;
};

class GEInvoker_EnableResTransactorDetectableList final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    std::vector<Ref<EntityComponent>> targetResTransactors;
};

class GEInvoker_ResetResTransactor final : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> resTransactorEC;
};

/// What the next load makes of some branches of one activator.
class GEInvoker_SetBranchFutureState final : public GEInvoker {
public:
    struct Branch {
        void Describe(Fields& fields);

        std::string id;
        BranchActivatorFutureActiveState futureState{};
    };

    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> branchActivatorEC;
    std::vector<Branch> branches;
};

}  // namespace Kelvane
