// The data components of entities: plain records of one aspect of a game object each, authored by designers.
#pragma once

#include "engine/core/ref.h"
#include "engine/vocabulary.h"

namespace Zentho {

class Entity;

/// By convention a component lists its designer fields first, then its run-time fields, and offers
/// `ResetRuntimeData()` to put the run-time part back as it is after a spawn.
class IComponent : public Referable {
public:
    IComponent() = default;
    IComponent(const IComponent&) = delete;
    virtual ~IComponent() = default;

    /// Lists the designer fields, as behaviours do.
    virtual void Describe(Fields&) {}

    /// Set on conversion; the entity lives as long as the component.
    Entity* owner = nullptr;
};

}  // namespace Zentho
