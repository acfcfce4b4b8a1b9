// The developer's overlay: locked until its show button is tapped a few times in quick succession, then a panel of
// commands (time scale, resources, quests, experience, sound) and a list of the latest warnings and errors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/vocabulary.h"
#include "framework/bus_types.h"

namespace Engine {
class AudioMixer;
class Button;
class InputField;
class Label;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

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

    Ref<Engine::Button> button;
    Ref<Engine::Label> buttonText;
    Ref<Engine::InputField> inputField;
};

/// One row of the log panel; clicking it shows the entry in full.
class DebugInGameUI_LogPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Engine::Label> text;
    Ref<Engine::Button> button;
};

/// The full text of one log entry.
class DebugInGameUI_LogExpandPanel final : public Behaviour {
public:
    void Describe(Fields& fields) override;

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
};

}  // namespace Kelvane
