// A small island for walking: the game manager over the whole system list, the pointer's broadcaster, the pad, a
// hero on flat ground and a camera rig that looks down at it. Screen up is world +z, so a drag is a walk that way.
#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/ecs/entity.h"
#include "game/flow/game_flow_test.h"
#include "support/test_player.h"

namespace Testing {

class WalkWorld : public GameFlowTest {
protected:
    /// The rig's offset from the hero.
    static constexpr Vec3 CAMERA_OFFSET{0, 20, -17};

    void SetUp() override;
    /// More objects of the base scene, as a list in scene text.
    virtual std::string MoreOfTheBase() const { return ""; }

    Transform& Hero() const { return Find("Hero").transform; }
    Rigidbody& HeroBody() const { return Find<Rigidbody>("Hero"); }
    template <class T>
    T& HeroComponent() const {
        return *Find<Zentho::EntityComponent>("Hero").owner->GetComponent<T>();
    }
    Transform& Rig() const { return Find("Rig").transform; }
    SceneObject& Ring() const { return Find("Pad/Ring"); }

    TestPlayer player{*this};
};

}  // namespace Testing
