/*
 * Moves the save between memory and the preference store as one text under `SaveDataPath`. `Init`
 * does the process-wide set-up once and then loads; a missing or unreadable text ends in default
 * data, so loading leaves no half-read state behind.
 */
#include "framework/save/singleton.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "framework/ecs/ecs_definition.h"
#include "framework/save/save_text.h"

namespace Zentho {
namespace {

using Engine::Preferences;

/// The unreadable text is moved, not deleted, so that nothing of the player's is lost for good.
SaveData SetAside(const SaveTextError& fault) {
    const auto aside = Preferences::Get().SetAside(Singleton::SaveDataPath);
    if (aside) {
        Engine::Log::Warning("The save could not be read ({}). It is kept at {}, and the game starts afresh.",
                             fault.what(), aside->string());
    } else {
        Engine::Log::Warning("The save could not be read ({}), nor kept aside. The game starts afresh.", fault.what());
    }
    return {};
}

}  // namespace

void Singleton::Init() {
    Singleton& holder = instance();
    if (!holder.isSetUp) {
        holder.isSetUp = true;
        Engine::ProcessWide<Engine::Clock>().targetFrameRate = 60;
        ECSDefinition::Init();
    }
    // Outside the check on purpose of reloading: each `Init` replaces `saveData`, so progress not
    // yet passed to `Save` is lost.
    holder.LoadSave();
}

void Singleton::LoadSave() {
    std::string text;
    if (!TryGetPreferenceString(SaveDataPath, text)) {
        saveData = {};
        return;
    }
    try {
        // The text is read into a separate value first, so a throw midway leaves `saveData`
        // untouched until the handler replaces it.
        saveData = ReadSaveText(text);
    } catch (const SaveTextError& fault) {
        saveData = SetAside(fault);
    }
}

void Singleton::Save(bool) {
    std::string text = WriteSaveText(saveData);
    if (text.empty()) return;
    Preferences& preferences = Preferences::Get();
    preferences.SetString(SaveDataPath, std::move(text));
    preferences.Flush();
}

bool Singleton::TryGetPreferenceString(const std::string& key, std::string& value) {
    // A missing key and an empty text both give false, and `value` is overwritten either way.
    value = Preferences::Get().GetString(key).value_or("");
    return !value.empty();
}

}  // namespace Zentho
