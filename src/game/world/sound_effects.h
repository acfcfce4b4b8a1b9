// One-shot sound effects: any clip at any position, and eight named effects whose clips are set here. Each sound
// plays on its own pooled audio source, which goes back to the pool when its clip has played.
#pragma once

#include "engine/core/random.h"
#include "framework/bus_types.h"
#include "framework/ecs/component.h"
#include "framework/game_system.h"

namespace Engine {
class AudioSource;
}

namespace Kelvane {

/// One in the base scene. The named effects without a position play at its owner's position.
class SFXComponent final : public IComponent {
public:
    /// Seconds that must pass between two hit, two killing-hit or two pick-up sounds.
    static constexpr float SFX_COOLDOWN = 0.05f;

    void Describe(Fields& fields) override;
    void ResetRuntimeData() {
        lastTimeHitSFXPlayed = 0;
        lastTimeGetSFXPlayed = 0;
        lastTimeLastHitSFXPlayed = 0;
    }

    /// Nothing plays through it.
    Ref<Engine::AudioSource> uiAudioSource;
    /// Carries an audio source and an auto-disable.
    Template<EntityComponent> sfxAudioSourceTemplate;
    AudioClip* hitSFX = nullptr;
    /// The hit that kills.
    AudioClip* lastHitSFX = nullptr;
    /// Picking up.
    AudioClip* getSFX = nullptr;
    /// Paying in.
    AudioClip* giveSFX = nullptr;
    AudioClip* completeSFX = nullptr;
    /// A reward.
    AudioClip* getMoneySFX = nullptr;
    /// A button.
    AudioClip* clickSFX = nullptr;
    AudioClip* upgradeSFX = nullptr;

    // Scaled game time, in seconds.
    float lastTimeHitSFXPlayed = 0;
    float lastTimeGetSFXPlayed = 0;
    float lastTimeLastHitSFXPlayed = 0;
};

/// Plays each request on a pooled audio source of its own; a request without a clip plays nothing. The hit, killing
/// hit and pick-up each sound at most once per `SFX_COOLDOWN`.
class SFXSystem final : public AGameSystem {
public:
    void SetupEvents() override;

    void PlaySFX(AudioClip* clip, Vec3 position, bool changePitch);
    void PlaySFXHit(Vec3 position);
    void PlaySFXLastHit(Vec3 position);
    void PlaySFXGet();
    void PlaySFXGive();
    void PlaySFXComplete();
    void PlaySFXGetMoney();
    void PlaySFXClick();
    void PlaySFXUpgrade();

    Ref<SFXComponent> component;

private:
    /// Plays at the component's owner.
    void PlayNamed(AudioClip* SFXComponent::*clip);
    /// Stamps the time and says yes when the last one of this kind is at least `SFX_COOLDOWN` ago.
    static bool PassCooldown(float& lastTimePlayed);

    /// A varied pitch must not shift the draws of the game's rules, such as where drops fall.
    Engine::RandomStream pitchRandom = Engine::Random::Fork();
};

}  // namespace Kelvane
