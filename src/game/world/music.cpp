/*
 * Swaps the clip of the music source, at game start for that of the first map.
 */
#include "game/world/music.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "game/world/maps.h"

namespace Kelvane {

void BGMComponent::Describe(Fields& fields) {
    fields("audioSource", audioSource);
}

void BGMSystem::SetupEvents() {
    KeepFirst<BGMComponent>(component, [](BGMComponent& music) { music.ResetRuntimeData(); });
}

void BGMSystem::StartGame() {
    // The query is tested before the call because it may have no handler; without a map or clip
    // nothing changes.
    if (!gameEvent->GetFirstMap) return;
    if (Map* firstMap = gameEvent->GetFirstMap(); firstMap && firstMap->bgm) ChangeBGM(firstMap->bgm);
}

void BGMSystem::ChangeBGM(AudioClip* clip) {
    if (component && component->audioSource) component->audioSource->SetClip(clip);
}

}  // namespace Kelvane
