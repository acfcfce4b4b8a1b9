// Run a designer-bound event when the player enters, or leaves, a trigger: once, or every time.
#pragma once

#include <cstdint>

#include "engine/vocabulary.h"

namespace Kelvane {

class PlayerTriggerDetector : public Behaviour {
public:
    enum class TriggerCount : std::int32_t { Once = 0, EveryTime = 1 };

    void Describe(Fields& fields) override;

    TriggerCount triggerCount = TriggerCount::Once;
    SceneEvent sceneEvent;

    /// How often it has fired.
    int triggeredCount = 0;

protected:
    /// Fires for the player's colliders only, and a `Once` detector only the first time.
    void Detect(Collider& other);
};

class PlayerEnterTriggerDetector final : public PlayerTriggerDetector {
public:
    void OnTriggerEnter(Collider& other) override { Detect(other); }
};

class PlayerExitTriggerDetector final : public PlayerTriggerDetector {
public:
    void OnTriggerExit(Collider& other) override { Detect(other); }
};

}  // namespace Kelvane
