// A hole that opens the next wall each time one of its listed objects falls in.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class DuObj_HolePiler final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// A listed object falling in opens the next wall.
    void OnTriggerEnter(Engine::Collider& other) override;

    /// What counts when it falls in.
    std::vector<Ref<SceneObject>> piler;
    /// Opened one by one in list order, from the first again after the last; without walls the hole does nothing.
    std::vector<Ref<SceneObject>> walls;

    /// -1 before the first.
    int lastDeactivatedWallIndex = -1;
};

}  // namespace Kelvane
