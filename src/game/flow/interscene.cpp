/*
 * Carries a death notice and return positions across reloads by keeping them in the runtime asset
 * instead of in the system. Bus events write to the asset during play, and StartGame uses it up
 * after the next load. A return record is removed as it is used, while the death flag stays up
 * until its delayed message runs.
 */
#include "game/flow/interscene.h"

#include "engine/content/fields.h"
#include "engine/ui/sprite.h"
#include "framework/systems/event_invoker.h"
#include "game/player/player.h"
#include "game/world/pop_up_parameters.h"

namespace Kelvane {

void IntersceneRuntime::ResetData() {
    isInitialLoad = true;
    isDeadRecently = false;
    midLoadDatas.clear();
}

void IntersceneManagerComponent::Message::Describe(Fields& fields) {
    fields("upperText", upperText);
    fields("text", text);
    fields("textColor", textColor);
    fields("icon", icon);
    fields("pos", pos);
}

void IntersceneManagerComponent::Describe(Fields& fields) {
    // The system follows this pointer without a null test, hence Required.
    fields.Required("runtime", runtime);
    fields("deadRecentlyMessage", deadRecentlyMessage);
}

void IntersceneManagerSystem::SetupEvents() {
    KeepFirst<IntersceneManagerComponent>(component, [](auto& held) { held.ResetRuntimeData(); });
    gameEvent->OnSetIntersceneIsDeadRecently.Add(this, &IntersceneManagerSystem::SetRuntimeIsDeadRecently);
    gameEvent->OnSetIntersceneMidLoad.Add(this, &IntersceneManagerSystem::SetMidLoad);
}

void IntersceneManagerSystem::Load(GameData& gameData) {
    allSaveData = &gameData.saveData;
}

void IntersceneManagerSystem::StartGame() {
    // This test also covers the two helpers below, which use the component unchecked.
    if (!component) return;
    component->runtime->isInitialLoad = false;
    ShowDeadRecentlyMessage();
    ReturnToMidLoad();
}

void IntersceneManagerSystem::SetRuntimeIsDeadRecently() {
    if (component) component->runtime->isDeadRecently = true;
}

void IntersceneManagerSystem::SetMidLoad(Vec3 playerSpawnPos) {
    if (!component) return;
    std::vector<IntersceneRuntime::MidLoadData>& records = component->runtime->midLoadDatas;
    // Group and loaded maps are read at the moment of the call, so the event must be raised while
    // the group being left is still current. Leaving the same group twice keeps only the later
    // position.
    const std::string groupID = gameEvent->GetCurrentMapGroupID();
    std::erase_if(records, [&](const auto& record) { return record.mapGroupID == groupID; });
    records.emplace_back(groupID, playerSpawnPos, gameEvent->GetLoadedMaps());
}

void IntersceneManagerSystem::ShowDeadRecentlyMessage() {
    if (!component->runtime->isDeadRecently || !gameEvent->OnDelayInvoke) return;
    gameEvent->OnDelayInvoke(std::make_shared<DelayedEvent>(DEAD_MESSAGE_DELAY, [this, held = component] {
        if (!held) return;
        const IntersceneManagerComponent::Message& message = held->deadRecentlyMessage;
        if (gameEvent->OnSpawnPopUpPanel_Message) {
            gameEvent->OnSpawnPopUpPanel_Message(
                PopUpParameter_Special(message.icon, message.text, message.textColor, message.pos, message.upperText));
        }
        // Lowered only here, so a reload before the delay ends leaves the flag up and the next
        // start schedules the message again.
        held->runtime->isDeadRecently = false;
    }));
}

void IntersceneManagerSystem::ReturnToMidLoad() {
    std::vector<IntersceneRuntime::MidLoadData>& records = component->runtime->midLoadDatas;
    const std::string groupID = gameEvent->GetCurrentMapGroupID();
    const auto record = std::ranges::find(records, groupID, &IntersceneRuntime::MidLoadData::mapGroupID);
    if (record == records.end()) return;

    // Copied first, because erase invalidates the iterator and the record's data is still needed
    // below.
    const IntersceneRuntime::MidLoadData returning = *record;
    records.erase(record);
    if (PlayerComponent* player = gameEvent->GetPlayer())
        player->owner->transform->SetPosition(returning.playerSpawnPos);
    for (Map* map : returning.loadedMaps) gameEvent->OnLoadMapAdditive(map);
}

}  // namespace Kelvane
