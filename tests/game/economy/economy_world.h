// A small island for the resource loop: the game manager over test content, two resource kinds, and a player whose
// body and pickup trigger can be walked about by hand. Each test writes the landing map it needs.
#pragma once

#include "game/flow/game_flow_test.h"

namespace Kelvane {
class ResCollectorComponent;
class PlayerInputComponent;
class ResItem;
}  // namespace Kelvane

namespace Testing {

class EconomyWorld : public GameFlowTest {
protected:
    void SetUp() override;

    /// Writes the landing map and starts the game on it, with the player at `playerAt`.
    void StartOn(const std::string& landingYaml, Vec3 playerAt = Vec3(0, 0, -20));
    /// Moves the player's body and trigger by transform, as walking does, and lets physics see it.
    void WalkTo(Vec3 position);

    Kelvane::ResCollectorComponent& Collector() const;
    Kelvane::PlayerInputComponent& Input() const;
    Kelvane::ResItem& Item(const std::string& id) const;
    /// Sets what the player holds of a kind.
    void Hold(const std::string& id, int count);
    /// Saves on focus loss, then starts the process again over the same save.
    void Restart();
    /// As `Restart`, with the saved text changed on disk in between, as an edited save would be.
    void RestartWithEditedSave(const std::function<void(std::string&)>& edit);

    /// Added to the base scene by `StartOn`: data components of the player (items under its entity list, indented by
    /// eight), children of the player (indented by four) and further objects of the base scene.
    std::string playerComponents;
    std::string playerChildren;
    std::string baseObjects;

private:
    void WriteBase();
    void WireCollector();
};

}  // namespace Testing
