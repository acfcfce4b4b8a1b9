// Invokers that wake a boss and put it back to sleep: its health, brain, movement, attack and spawner are switched
// together, at once or after a delay, and its animator is given a few booleans.
#pragma once

#include <string>
#include <vector>

#include "game/flow/invokers/invoker.h"

namespace Engine {
class Animator;
}

namespace Kelvane {

struct BossBoolParameter {
    void Describe(Fields& fields);

    std::string parameterName;
    bool boolValue = false;
};

/// What the activator and the resetter share; they differ in which way they switch the boss.
class GEInvoker_Boss : public GEInvoker {
public:
    void Describe(Fields& fields) override;
    void InvokeGE();

    Ref<EntityComponent> boss;
    /// Seconds of scaled game time; 0 or less acts at once.
    float delay = -1;
    Ref<Engine::Animator> animator;
    std::vector<BossBoolParameter> boolParameters;

protected:
    virtual void SwitchBoss(GameEvent& gameEvent, Entity& bossEntity, PlayerComponent& player) = 0;

private:
    void Act();
    Routine ActAfterDelay();
};

class GEInvoker_BossActivator final : public GEInvoker_Boss {
public:
    using BoolParameter = BossBoolParameter;

protected:
    void SwitchBoss(GameEvent& gameEvent, Entity& bossEntity, PlayerComponent& player) override;
};

class GEInvoker_BossResetter final : public GEInvoker_Boss {
public:
    using BoolParameter = BossBoolParameter;

protected:
    void SwitchBoss(GameEvent& gameEvent, Entity& bossEntity, PlayerComponent& player) override;
};

}  // namespace Kelvane
