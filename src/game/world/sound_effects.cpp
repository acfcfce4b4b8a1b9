/*
 * Turns sound requests from gameEvent into pooled audio sources, one for each sound. Every request
 * ends in PlaySFX: hits bring their own position, and the other named effects go through
 * PlayNamed, which uses the owner's. Hit, last hit and get first have to pass PassCooldown, each
 * with its own time stamp on the component, so one kind does not silence another.
 */
#include "game/world/sound_effects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "framework/ecs/entity.h"
#include "framework/systems/auto_disable.h"

namespace Kelvane {

void SFXComponent::Describe(Fields& fields) {
    fields("uiAudioSource", uiAudioSource);
    fields("sfxAudioSourceTemplate", sfxAudioSourceTemplate);
    fields("hitSFX", hitSFX);
    fields("lastHitSFX", lastHitSFX);
    fields("getSFX", getSFX);
    fields("giveSFX", giveSFX);
    fields("completeSFX", completeSFX);
    fields("getMoneySFX", getMoneySFX);
    fields("clickSFX", clickSFX);
    fields("upgradeSFX", upgradeSFX);
}

void SFXSystem::SetupEvents() {
    KeepFirst<SFXComponent>(component, [](SFXComponent& sfx) { sfx.ResetRuntimeData(); });
    gameEvent->OnPlaySFX.Add(this, &SFXSystem::PlaySFX);
    gameEvent->OnPlaySFXHit.Add(this, &SFXSystem::PlaySFXHit);
    gameEvent->OnPlaySFXLastHit.Add(this, &SFXSystem::PlaySFXLastHit);
    gameEvent->OnPlaySFXGet.Add(this, &SFXSystem::PlaySFXGet);
    gameEvent->OnPlaySFXGive.Add(this, &SFXSystem::PlaySFXGive);
    gameEvent->OnPlaySFXComplete.Add(this, &SFXSystem::PlaySFXComplete);
    gameEvent->OnPlaySFXGetMoney.Add(this, &SFXSystem::PlaySFXGetMoney);
    gameEvent->OnPlaySFXClick.Add(this, &SFXSystem::PlaySFXClick);
    gameEvent->OnPlaySFXUpgrade.Add(this, &SFXSystem::PlaySFXUpgrade);
}

// The instance is announced only once its release timer can take the clip's length.
void SFXSystem::PlaySFX(AudioClip* clip, Vec3 position, bool changePitch) {
    // The clip is needed again below for its length, so a request without one ends before anything
    // is taken from the pool.
    if (!clip || !component) return;
    Entity* instance = gameEvent->OnSpawnEntityFromPool(component->sfxAudioSourceTemplate);
    if (!instance) return;
    if (auto* source = instance->sceneObject->GetBehaviour<Engine::AudioSource>()) {
        source->SetClip(clip);
        instance->transform->SetPosition(position);
        // The pitch is written in both cases, since a pooled source could otherwise keep the
        // varied pitch of its previous sound.
        source->pitch = changePitch ? pitchRandom.Range(0.9f, 1.1f) : 1.0f;
        source->Play();
    }
    if (auto* release = instance->GetComponent<AutoDisableComponent>()) release->duration = clip->Length();
    gameEvent->OnSpawnedEntity(*instance);
}

void SFXSystem::PlaySFXHit(Vec3 position) {
    // The component is tested first because the cooldown stamp lives in it.
    if (component && PassCooldown(component->lastTimeHitSFXPlayed)) PlaySFX(component->hitSFX, position, true);
}

void SFXSystem::PlaySFXLastHit(Vec3 position) {
    if (component && PassCooldown(component->lastTimeLastHitSFXPlayed)) PlaySFX(component->lastHitSFX, position, true);
}

void SFXSystem::PlaySFXGet() {
    if (component && PassCooldown(component->lastTimeGetSFXPlayed)) PlayNamed(&SFXComponent::getSFX);
}

void SFXSystem::PlaySFXGive() {
    PlayNamed(&SFXComponent::giveSFX);
}
void SFXSystem::PlaySFXComplete() {
    PlayNamed(&SFXComponent::completeSFX);
}
void SFXSystem::PlaySFXGetMoney() {
    PlayNamed(&SFXComponent::getMoneySFX);
}
void SFXSystem::PlaySFXClick() {
    PlayNamed(&SFXComponent::clickSFX);
}
void SFXSystem::PlaySFXUpgrade() {
    PlayNamed(&SFXComponent::upgradeSFX);
}

// Taking a pointer to the member lets callers name a clip without touching the component, which
// may be absent; the field is read only after the test.
void SFXSystem::PlayNamed(AudioClip* SFXComponent::*clip) {
    if (component) PlaySFX((*component).*clip, component->owner->transform->Position(), false);
}

bool SFXSystem::PassCooldown(float& lastTimePlayed) {
    const auto now = static_cast<float>(Engine::Time::Now());
    // A refused request leaves the stamp alone, so a steady stream cannot block itself. After a
    // sound at 10.00, one at 10.03 is refused and one at 10.06 plays, and the next wait counts
    // from 10.06.
    if (now - lastTimePlayed < SFXComponent::SFX_COOLDOWN) return false;
    lastTimePlayed = now;
    return true;
}

}  // namespace Kelvane
