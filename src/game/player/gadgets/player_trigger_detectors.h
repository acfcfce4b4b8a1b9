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
};

class PlayerEnterTriggerDetector final : public PlayerTriggerDetector {};

class PlayerExitTriggerDetector final : public PlayerTriggerDetector {};

}  // namespace Kelvane
