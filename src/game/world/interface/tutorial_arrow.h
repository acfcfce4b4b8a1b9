// The arrow that the quests show from the player to a target: a 3D arrow whose length runs along its local forward
// axis, and which fades in and out by the alpha of its material colour.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"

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
    void Awake() override;
    void Update() override;

    /// Shows the arrow from the origin to the target.
    void StartAiming(Transform* aimOrigin, Transform* aimTarget);
    /// Fades the arrow out, then switches it off.
    void StopAiming();
    void SetForceBeInvisible(bool isInvisible) { isForceInvisble = isInvisible; }
    void BeVisible();
    void BeInvisible(Action onFinished);

    Transform* Target() const { return target.Get(); }

    Ref<Engine::MeshRenderer> mr;

    /// Where the arrow starts: the player.
    Ref<Transform> origin;
    Ref<Transform> target;
    /// The alpha at full visibility, taken when the arrow wakes.
    float initialColorAlpha = 1;
    /// Blocks fading in.
    bool isForceInvisble = false;
    RoutineHandle corVisible;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    Routine FadeIn();
    Routine FadeOut(Action onFinished);
};

class TutorialArrowComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<TutorialArrow> arrow;
};

/// Points the arrow from the player to what a quest asks for, and takes it away again.
class TutorialArrowSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    void GenerateArrow(Transform* origin, Transform* target);
    void RemoveArrow();

    Ref<TutorialArrowComponent> component;
};

}  // namespace Kelvane
