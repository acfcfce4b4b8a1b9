// The shipped game as a player starts it: the real content, the base scene, and the first map loaded over it.
#pragma once

#include "game/game_types.h"
#include "support/engine_test.h"

namespace Testing {

class ShippedGameTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override { usesShippedContent = true; }

    /// Boots, loads the base scene, and runs until the Landing is in.
    void StartGame() {
        Boot();
        World::Get().LoadScene("base");
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
        Step(3);
    }
};

}  // namespace Testing
