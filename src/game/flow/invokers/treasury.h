// A treasury: a resource object whose loot is bought at a pay-in point. Each hit takes back one paid unit and lets
// the object drop its loot; with nothing paid it can be neither damaged nor looted.
#pragma once

#include "game/flow/invokers/invoker.h"

namespace Kelvane {

class HealthComponent;
class ResObjComponent;
class ResTransactorComponent;

class GEInvoker_Treasury final : public GEInvoker {
public:
    /// Seconds between two looks for the components, which exist once their entities are announced.
    static constexpr float RESOLVE_EVERY = 2.0f;

    void Describe(Fields& fields) override;
    void Start() override;
    /// A hit of that much damage.
    void InvokeGE(int damage);
    /// A unit was paid in.
    void OnPartlyPaid();

    Ref<EntityComponent> healthEC;
    Ref<EntityComponent> resTransEC;

    Ref<HealthComponent> healthComponent;
    Ref<ResObjComponent> resObjComponent;
    Ref<ResTransactorComponent> resTransComponent;

private:
    Routine ResolveComponents();
    bool IsResolved() const { return healthComponent && resObjComponent && resTransComponent; }
    int FirstPaidCount() const;
    void EnableLoot(GameEvent& gameEvent);
    void DisableLoot(GameEvent& gameEvent);
};

}  // namespace Kelvane
