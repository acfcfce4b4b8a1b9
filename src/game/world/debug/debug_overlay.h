// The developer's overlay: locked until its show button is tapped a few times in quick succession, then a panel of
// commands (time scale, resources, quests, experience, sound) and a list of the latest warnings and errors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"
#include "framework/bus_types.h"
#include "framework/game_event.h"

namespace Engine {
class AudioMixer;
class Button;
class InputField;
class Label;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

class GameManager;
class GameVersionInfo;
class ResItemList;

/// One row of the command panel.
class DebugInGameUI_CommandPanel final : public Behaviour {
public:
    struct Parameter {
        std::string ButtonText;
        /// Takes the text of the row's input field.
        std::function<void(const std::string&)> OnButtonClick;
    };

    void Describe(Fields& fields) override;
    void Initialize(const Parameter& parameter);

    Ref<Engine::Button> button;
    Ref<Engine::Label> buttonText;
    Ref<Engine::InputField> inputField;
};

/// One row of the log panel; clicking it shows the entry in full.
class DebugInGameUI_LogPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Init(const std::string& logText, Action onClicked);

    Ref<Engine::Label> text;
    Ref<Engine::Button> button;
};

/// The full text of one log entry.
class DebugInGameUI_LogExpandPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Init(const std::string& logText);
    void Close();

    Ref<Engine::Label> text;
    Ref<Engine::Button> closeButton;
};

/// A behaviour on its own canvas of the base scene, not an entity; its commands go over the game manager's bus.
class DebugInGameUI final : public Behaviour {
public:
    /// Entries kept in the log, the newest first.
    static constexpr int MAX_LOGS_COUNT = 20;

    struct Log {
        /// The message.
        std::string Condition;
        std::string StackTrace;
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClickShowButton();
    /// Opens as an unlocked tap does; nothing calls it.
    void ShowAllPanels();
    void ShowCommandMainPanel();
    void HideCommandMainPanel();
    void ShowLogMainPanel();
    void HideLogMainPanel();
    void HideLogExpandPanel();
    void UpdateVersionText();
    void UpdateInfoText();
    void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type);

    // The commands, each given the text of its row.
    void SetTimeScale(const std::string& text);
    void AddAllRes(const std::string& text);
    void AddCoin(const std::string& text);
    void AddWood(const std::string& text);
    void AddStone(const std::string& text);
    void ClearQuest(const std::string& text);
    void AddEXP(const std::string& text);
    void ToggleSFX(const std::string& text);
    void ToggleBGM(const std::string& text);
    void ToggleAmbience(const std::string& text);

    Ref<Engine::Button> showButton;
    /// The longest gap between counted taps, in seconds of scaled game time.
    float resetShowButtonDuration = 3;
    /// Taps that open the overlay.
    int showButtonClickCountToShow = 5;
    Ref<SceneObject> commandMainPanel;
    Ref<Engine::Button> commandCloseButton;
    Template<DebugInGameUI_CommandPanel> commandPanelTemplate;
    Ref<Engine::RectTransform> commandPanelParent;
    /// Play time and frame rate.
    Ref<Engine::Label> infoText;
    Ref<Engine::Label> versionText;
    Ref<SceneObject> logMainPanel;
    Ref<Engine::Button> logCloseButton;
    Template<DebugInGameUI_LogPanel> logPanelTemplate;
    Ref<Engine::RectTransform> logPanelParent;
    Ref<DebugInGameUI_LogExpandPanel> logExpandPanel;
    GameVersionInfo* gameVersionInfo = nullptr;
    /// The items that the resource commands grant.
    ResItemList* resItemList = nullptr;
    ResItem* resItemCoin = nullptr;
    ResItem* resItemWood = nullptr;
    ResItem* resItemStone = nullptr;
    /// Has the volume parameters that the sound commands switch.
    Engine::AudioMixer* audioMixer = nullptr;

    /// Taps counted so far.
    int showButtonClickCount = 0;
    /// Scaled game time of the last tap, in seconds.
    float showButtonLastClickedTime = 0;
    /// From then on every tap opens it.
    bool hasShownAllPanelsOnce = false;
    /// New log entries open the log panel again.
    bool isAutoShowLog = false;
    /// The newest first.
    std::vector<Log> logs;
    /// Fetched once.
    Ref<PlayerDataComponent> playerData;

private:
    /// The bus of the game manager, found once; null without one.
    GameEvent* Bus();
    void AddRes(const std::string& text, const std::vector<ResItem*>& items);
    void ToggleVolume(const char* parameter);
    std::vector<DebugInGameUI_CommandPanel::Parameter> Commands();
    static void DestroyChildren(Transform* parent);

    Ref<GameManager> gameManager;
    HandlerId logListener = HandlerId::None;
};

}  // namespace Kelvane
