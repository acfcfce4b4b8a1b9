// A small world for the game's flow: two map groups, a dungeon and a base scene with the game manager.
#pragma once

#include "framework/master_system.h"
#include "game/flow/game_manager.h"
#include "support/engine_test.h"

namespace Testing {

class GameFlowTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override;
    void SetUp() override;

    /// Boots and loads the base scene, and runs until the first map is in.
    void StartGame();
    Kelvane::GameManager& Manager() const { return Find<Kelvane::GameManager>("GameManager"); }
    Zentho::GameEvent& Bus() const { return *Manager().masterSystem->gameEvent; }
    Kelvane::Map& MapNamed(const std::string& name) const;
    bool IsLoaded(std::string_view sceneName) const { return World::Get().FindScene(sceneName) != nullptr; }
    /// The text of the save as it is on disk.
    std::string StoredSave();
};

}  // namespace Testing
