/*
 * Carries the first player's play time and death count between the save record and the live
 * component. Loading only keeps a pointer into the game data; the values are copied when a
 * component is kept, so the load has to come first and the game data must outlive the pointer's
 * use.
 */
#include "game/player/player_data.h"

#include "engine/core/saturate.h"

namespace Kelvane {

void PlayerDataSystem::SetupEvents() {
    KeepFirst<PlayerDataComponent>(component, [this](PlayerDataComponent& data) { LoadToComponent(data); });
    gameEvent->OnAddPlayerDiedCount.Add(this, &PlayerDataSystem::AddPlayerDiedCount);
    gameEvent->GetPlayerData.Provide([this] { return component.Get(); });
}

void PlayerDataSystem::Load(GameData& gameData) {
    saveData = &gameData.saveData.player;
}

void PlayerDataSystem::Save(GameData& gameData) {
    // With no player the record keeps the values it had.
    if (!component) return;
    gameData.saveData.player.playTime = SaturateToInt(component->playTime);
    gameData.saveData.player.diedCount = component->diedCount;
}

void PlayerDataSystem::OnUpdate(float deltaTime) {
    if (component) component->playTime += deltaTime;
}

void PlayerDataSystem::LoadToComponent(PlayerDataComponent& data) {
    data.ResetRuntimeData();
    // Without a record the counts stay at the zeros just set.
    if (!saveData) return;
    data.playTime = static_cast<float>(saveData->playTime);
    data.diedCount = saveData->diedCount;
}

void PlayerDataSystem::AddPlayerDiedCount() {
    if (!component) return;
    component->diedCount = SaturatingAdd(component->diedCount, 1);
    if (saveData) saveData->diedCount = component->diedCount;
}

}  // namespace Kelvane
