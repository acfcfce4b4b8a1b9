// A small island to play on: the real game manager and system array over a base scene with the player, and a first
// map that each test writes. Resource kinds: wood, coin and the dungeon map.
#pragma once

#include "framework/ecs/entity.h"
#include "game/flow/game_flow_test.h"

namespace Testing {

class IslandTest : public GameFlowTest {
protected:
    void SetUp() override;

    /// The objects of the first map, written as in a scene file; call before `StartGame`.
    void Landing(const std::string& objects);

    /// The entity of the object at that path.
    Zentho::Entity& EntityAt(std::string_view path) const;
    template <class T>
    T& ComponentAt(std::string_view path) const {
        T* component = EntityAt(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }

    template <class T>
    T& Asset(const std::string& name) const {
        return Content::Get().Load<T>(name);
    }

    /// Reloads the base scene as dying or switching maps does, and runs until the first map is in again.
    void Reload();
    /// Ends the process after a save, and starts it again from what was stored.
    void Restart();

    /// More objects of the base scene, written as in a scene file; set before `SetUp` writes the scene.
    std::string moreBaseObjects;
    /// More behaviours of the player, one list item each with its "- "; set before `SetUp`.
    std::string morePlayerBehaviours;
    /// What the test heard, in order.
    std::vector<std::string> heard;
};

}  // namespace Testing
