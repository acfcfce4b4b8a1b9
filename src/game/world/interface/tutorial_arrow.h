// The arrow that the quests show from the player to a target: a 3D arrow whose length runs along its local forward
// axis, and which fades in and out by the alpha of its material colour.
#pragma once

#include "framework/ecs/component.h"

namespace Engine {
class MeshRenderer;
}

namespace Kelvane {

class TutorialArrow final : public Behaviour {
public:
    /// Seconds of a fade.
    static constexpr float TRANSITION_DURATION = 0.5f;
    /// The material property whose alpha is faded; its red, green and blue stay.
    static constexpr const char* COLOR = "_Color";

    void Describe(Fields& fields) override;

    Ref<Engine::MeshRenderer> mr;

    /// Where the arrow starts: the player.
    Ref<Transform> origin;
    Ref<Transform> target;
    /// The alpha at full visibility, taken when the arrow wakes.
    float initialColorAlpha = 1;
    /// Blocks fading in.
    bool isForceInvisble = false;
    RoutineHandle corVisible;
};

class TutorialArrowComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<TutorialArrow> arrow;
};

}  // namespace Kelvane
