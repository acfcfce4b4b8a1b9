// The shipped game, played through the pointer by a test player: the real content, started as the program starts it.
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/game_event.h"
#include "game/flow/game_manager.h"
#include "game/game_types.h"
#include "support/test_player.h"

namespace Testing {

class ShippedGameTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { Kelvane::RegisterGameTypes(types); }
    void SetUp() override { usesShippedContent = true; }

    /// Starts on what the save folder holds, and waits for the first map and for the loading screen, which takes no
    /// touch while it fades.
    void StartGame() {
        Boot();
        World::Get().LoadScene("base");
        ASSERT_TRUE(RunUntil([] { return World::Get().FindScene("landing") != nullptr; }, 5));
        ASSERT_TRUE(LoadingScreenIsGone());
        Step(3);
    }
    /// After a start or a reload.
    bool LoadingScreenIsGone() {
        return RunUntil([this] { return !Find("Loading").IsActiveSelf(); }, 2);
    }
    /// The save that the next start reads.
    void WriteSave(const std::string& text) {
        std::filesystem::create_directories(SaveFolder());
        WriteFile(SaveFolder() / "GameSave", text);
    }

    Zentho::GameEvent& Bus() const { return *Find<Kelvane::GameManager>("GameManager").masterSystem->gameEvent; }
    Transform& Hero() const { return Find("Hero").transform; }
    template <class T>
    T& HeroComponent() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<T>();
    }
    /// Where an interface element's middle is on the screen.
    Vec2 OnScreen(std::string_view path) const {
        const auto& rect = Find<RectTransform>(path);
        return Vec2(rect.WorldPoint(rect.LocalRect().Center()));
    }
    void TapOn(std::string_view path) {
        player.Tap(OnScreen(path));
        Step(2);
    }

    TestPlayer player{*this};
};

}  // namespace Testing
