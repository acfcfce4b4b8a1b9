// The background music: at game start the music source takes the first map's clip.
#pragma once

#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Engine {
class AudioSource;
}

namespace Kelvane {

/// One in the base scene. Whether the source plays on wake and loops is its own authored setting.
class BGMComponent final : public IComponent {
public:
    void Describe(Fields& fields) override;
    void ResetRuntimeData() {}

    Ref<Engine::AudioSource> audioSource;
};

/// Gives the music source the first map's clip when the game starts; a map without one leaves it as authored.
class BGMSystem final : public AGameSystem {
public:
    void SetupEvents() override;
    void StartGame() override;

    void ChangeBGM(AudioClip* clip);

    Ref<BGMComponent> component;
};

}  // namespace Kelvane
