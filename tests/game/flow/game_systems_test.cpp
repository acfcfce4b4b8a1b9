// The game's one array of systems: all of them, and how many tick every frame and every physics step.
#include "game/flow/game_systems.h"

namespace Testing {
namespace {

TEST(SystemArray, TheArrayHoldsAllEightyNineOfWhichThirtySixTickEachFrameAndFiveEachPhysicsStep) {
    const auto systems = Kelvane::CreateGameSystems(nullptr);
    EXPECT_EQ(systems.size(), 89u);
    const auto ticking = std::ranges::count_if(
        systems, [](const auto& system) { return dynamic_cast<Zentho::IUpdateSystem*>(system.get()) != nullptr; });
    const auto stepping = std::ranges::count_if(
        systems, [](const auto& system) { return dynamic_cast<Zentho::IFixedUpdateSystem*>(system.get()) != nullptr; });
    EXPECT_EQ(ticking, 36);
    EXPECT_EQ(stepping, 5);
}

}  // namespace
}  // namespace Testing
