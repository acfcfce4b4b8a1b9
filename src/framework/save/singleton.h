// The process-wide holder of the save: it reads the stored text at every start of the base scene and writes it at
// every save.
#pragma once

#include <string>

#include "engine/core/process_wide.h"
#include "framework/save/game_data.h"

namespace Zentho {

/// What the stored text holds.
struct SaveData {
    GameData::SaveData gameSaveData;

    template <class Self, class Visit>
    static void VisitFields(Self& self, Visit& visit) {
        visit("gameSaveData", self.gameSaveData);
    }
};

class Singleton {
public:
    /// The preference key of the save.
    static constexpr const char* SaveDataPath = "GameSave";

    static Singleton& instance() { return Engine::ProcessWide<Singleton>(); }

    /// The first call of the process sets the frame rate and numbers the component and group types; every call
    /// then reads the save.
    static void Init();

    /// Replaces `saveData` with the stored save, or with a fresh one. A stored text that cannot be read is kept
    /// aside with a warning, and never stops the start.
    void LoadSave();

    /// Stores `saveData` and starts writing it to disk; `Engine::Preferences::WaitUntilWritten` waits for that.
    /// `useDebug` has no effect.
    void Save(bool useDebug);

    /// False for a key without an entry, and for an empty text.
    static bool TryGetPreferenceString(const std::string& key, std::string& value);

    SaveData saveData;

private:
    bool isSetUp = false;
};

}  // namespace Zentho
