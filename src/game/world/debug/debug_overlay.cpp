/*
 * Runs the developer's overlay and the rows it is built from. Awake wires the buttons and starts
 * listening to the log, and Start hides the panels until enough taps on the show button open them.
 * Each opening rebuilds the rows from templates, with callbacks that lead back to the overlay.
 * Commands parse the text of their row, then act over the game manager's bus, or directly on the
 * clock or the audio mixer. Warnings and errors are gathered from Awake on, so the first opening
 * also lists earlier ones. Update refreshes the play time and frame rate.
 */
#include "game/world/debug/debug_overlay.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ecs/entity.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/resource_items.h"
#include "game/flow/game_manager.h"
#include "game/player/player.h"
#include "game/player/player_data.h"
#include "game/world/debug/fps_calculator.h"
#include "game/world/interface/game_version.h"
#include "utility/generic/math_utility.h"

namespace Kelvane {

void DebugInGameUI_CommandPanel::Describe(Fields& fields) {
    fields("button", button);
    fields("buttonText", buttonText);
    fields("inputField", inputField);
}

void DebugInGameUI_LogPanel::Describe(Fields& fields) {
    fields("text", text);
    fields("button", button);
}

void DebugInGameUI_LogExpandPanel::Describe(Fields& fields) {
    fields("text", text);
    fields("closeButton", closeButton);
}

// Lists the settings and references only; the tap count, the log, the cached player data and the
// unlocked state belong to the running game and stay out.
void DebugInGameUI::Describe(Fields& fields) {
    fields("showButton", showButton);
    fields("resetShowButtonDuration", resetShowButtonDuration);
    fields("showButtonClickCountToShow", showButtonClickCountToShow);
    fields("commandMainPanel", commandMainPanel);
    fields("commandCloseButton", commandCloseButton);
    fields("commandPanelTemplate", commandPanelTemplate);
    fields("commandPanelParent", commandPanelParent);
    fields("infoText", infoText);
    fields("versionText", versionText);
    fields("logMainPanel", logMainPanel);
    fields("logCloseButton", logCloseButton);
    fields("logPanelTemplate", logPanelTemplate);
    fields("logPanelParent", logPanelParent);
    fields("logExpandPanel", logExpandPanel);
    fields("gameVersionInfo", gameVersionInfo);
    fields("resItemList", resItemList);
    fields("resItemCoin", resItemCoin);
    fields("resItemWood", resItemWood);
    fields("resItemStone", resItemStone);
    fields("audioMixer", audioMixer);
}

namespace {

namespace MathUtility = Morvik::GenericUti::MathUtility;

/// The volume of a group that is switched off, in decibels.
constexpr float MUTED_DECIBELS = -80;

/// The whole text as a number, or nothing: no sign of the locale, no trailing letters.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed. "12a" converts to 12 but stops before the end, as "1.5" does for an
    // int; an empty text, a leading blank or plus sign, and a number too large for the type give
    // an error. "-5" is accepted.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void FPSCalculator::UpdateFPS(float unscaledDeltaTime) {
    _timePassed += unscaledDeltaTime;
    _frameCount += 1;
    // The rate is an average over at least one interval, and the old value stands until then. With
    // an interval of 0.5, 30 frames in 0.51 seconds give 58.8, shown as "59fps". The overshoot is
    // part of the divisor, so starting again from zero loses no time.
    if (_timePassed < _updateInterval) return;
    _currentFPS = static_cast<float>(_frameCount) / _timePassed;
    _timePassed = 0;
    _frameCount = 0;
}

std::string FPSCalculator::GetFPSString() const {
    return fmt::format("{:.0f}fps", _currentFPS);
}

void DebugInGameUI_CommandPanel::Initialize(const Parameter& parameter) {
    if (buttonText) buttonText->text = parameter.ButtonText;
    if (!button) return;
    // The input is read at the click, not here, so the command gets what was typed last. A row
    // without an input field passes an empty text.
    button->onClick.Set([this, onClick = parameter.OnButtonClick] {
        if (onClick) onClick(inputField ? inputField->text : std::string());
    });
}

void DebugInGameUI_LogPanel::Init(const std::string& logText, Action onClicked) {
    if (text) text->text = logText;
    if (button) button->onClick.Set(std::move(onClicked));
}

void DebugInGameUI_LogExpandPanel::Awake() {
    if (closeButton) closeButton->onClick.Set([this] { Close(); });
}

void DebugInGameUI_LogExpandPanel::Init(const std::string& logText) {
    if (text) text->text = logText;
}

void DebugInGameUI_LogExpandPanel::Close() {
    // Only switched off, not destroyed, since the log rows open this same panel again with another
    // text.
    Object().SetActive(false);
}

void DebugInGameUI::Awake() {
    if (showButton) showButton->onClick.Set([this] { ClickShowButton(); });
    if (commandCloseButton) commandCloseButton->onClick.Set([this] { HideCommandMainPanel(); });
    if (logCloseButton) logCloseButton->onClick.Set([this] { HideLogMainPanel(); });
    // The id is kept because OnDestroy needs it to remove this listener.
    logListener = Engine::Log::Listeners().Add(
        [this](const LogMessage& message) { OnLogMessageReceived(message.text, message.stackTrace, message.type); });
}

void DebugInGameUI::OnDestroy() {
    // The listener holds a plain pointer to this object, so it must not outlive it.
    Engine::Log::Listeners().Remove(logListener);
}

void DebugInGameUI::Start() {
    HideCommandMainPanel();
    HideLogMainPanel();
    HideLogExpandPanel();
    UpdateVersionText();
}

void DebugInGameUI::Update() {
    UpdateInfoText();
}

GameEvent* DebugInGameUI::Bus() {
    // A failed search is not remembered: the next call looks again, so the overlay may start
    // before the game manager exists.
    if (!gameManager) gameManager = World::Get().FindBehaviour<GameManager>();
    return gameManager && gameManager->masterSystem ? gameManager->masterSystem->gameEvent.get() : nullptr;
}

void DebugInGameUI::ClickShowButton() {
    if (!hasShownAllPanelsOnce) {
        const auto now = static_cast<float>(Time::Now());
        // The gap is measured from the previous tap, not from the first. With the defaults, taps
        // at 10, 11, 12, 13 and 14 seconds count up to 5 and open the overlay; a tap 3.5 seconds
        // after the last one starts again at 1.
        showButtonClickCount = now - showButtonLastClickedTime > resetShowButtonDuration ? 1 : showButtonClickCount + 1;
        showButtonLastClickedTime = now;
        if (showButtonClickCount < showButtonClickCountToShow) return;
    }
    ShowAllPanels();
}

void DebugInGameUI::ShowAllPanels() {
    hasShownAllPanelsOnce = true;
    // Set here and not at the start, so that messages arriving while the overlay is locked are
    // stored without opening anything.
    isAutoShowLog = true;
    ShowCommandMainPanel();
    ShowLogMainPanel();
}

void DebugInGameUI::DestroyChildren(Transform* parent) {
    if (!parent) return;
    // Counting upwards relies on Destroy leaving the child in the list for the moment; if the list
    // shrank at once, every second child would be skipped.
    for (int i = 0; i < parent->ChildCount(); ++i) parent->Child(i).Object().Destroy();
}

void DebugInGameUI::ShowCommandMainPanel() {
    if (commandMainPanel) commandMainPanel->SetActive(true);
    if (!commandPanelParent || !commandPanelTemplate) return;
    // Old rows go first, or each opening would add another full set. Text typed into them is lost
    // with them.
    DestroyChildren(&commandPanelParent->GetTransform());
    for (const DebugInGameUI_CommandPanel::Parameter& command : Commands())
        commandPanelTemplate.Instantiate(&commandPanelParent->GetTransform()).Initialize(command);
}

std::vector<DebugInGameUI_CommandPanel::Parameter> DebugInGameUI::Commands() {
    const auto bind = [this](void (DebugInGameUI::*command)(const std::string&)) {
        // The row's callback holds a checked reference, so a click after the overlay is gone does
        // nothing.
        const Ref<DebugInGameUI> self = this;
        return [self, command](const std::string& text) {
            if (self) (self.Get()->*command)(text);
        };
    };
    // The rows appear in this order. A new command needs an entry here and a method that takes the
    // row's text, even if it ignores it.
    return {{"Time Scale", bind(&DebugInGameUI::SetTimeScale)},
            {"All Res", bind(&DebugInGameUI::AddAllRes)},
            {"Coin", bind(&DebugInGameUI::AddCoin)},
            {"Wood", bind(&DebugInGameUI::AddWood)},
            {"Stone", bind(&DebugInGameUI::AddStone)},
            {"Clear Quest", bind(&DebugInGameUI::ClearQuest)},
            {"EXP", bind(&DebugInGameUI::AddEXP)},
            {"Toggle SFX", bind(&DebugInGameUI::ToggleSFX)},
            {"Toggle BGM", bind(&DebugInGameUI::ToggleBGM)},
            {"Toggle Ambience", bind(&DebugInGameUI::ToggleAmbience)}};
}

void DebugInGameUI::HideCommandMainPanel() {
    if (commandMainPanel) commandMainPanel->SetActive(false);
}

void DebugInGameUI::ShowLogMainPanel() {
    // With no entries the panel is left as it is, so opening the overlay on an empty log shows the
    // commands alone.
    if (logs.empty()) return;
    if (logMainPanel) logMainPanel->SetActive(true);
    if (!logPanelParent || !logPanelTemplate) return;
    DestroyChildren(&logPanelParent->GetTransform());
    const Ref<DebugInGameUI> self = this;
    for (const Log& log : logs) {
        const std::string text = log.Condition + "\n" + log.StackTrace;
        // The text is copied into the callback because the entries in logs move and drop out as
        // new messages arrive; a reference to one would not last.
        logPanelTemplate.Instantiate(&logPanelParent->GetTransform()).Init(text, [self, text] {
            if (!self || !self->logExpandPanel) return;
            // Switched on before it is filled, as an earlier Close may have left it inactive.
            self->logExpandPanel->Object().SetActive(true);
            self->logExpandPanel->Init(text);
        });
    }
}

void DebugInGameUI::HideLogMainPanel() {
    if (logMainPanel) logMainPanel->SetActive(false);
}

void DebugInGameUI::HideLogExpandPanel() {
    if (logExpandPanel) logExpandPanel->Close();
    // Also clears the rows of the list, so that none placed there beforehand remain after Start.
    if (logPanelParent) DestroyChildren(&logPanelParent->GetTransform());
}

void DebugInGameUI::UpdateVersionText() {
    if (versionText && gameVersionInfo) versionText->text = gameVersionInfo->VersionDisplayName;
}

void DebugInGameUI::UpdateInfoText() {
    if (!playerData) {
        GameEvent* gameEvent = Bus();
        if (gameEvent) playerData = gameEvent->GetPlayerData();
        // Until there is player data the method ends here: the label keeps its text and no frames
        // are counted.
        if (!playerData) return;
    }
    FPSCalculator& fps = FPSCalculator::Get();
    // Unscaled time keeps the frame rate true when the time scale command slows or stops the game.
    fps.UpdateFPS(Time::UnscaledDeltaTime());
    if (infoText) infoText->text = MathUtility::SecondsToTimeString(playerData->playTime) + ", " + fps.GetFPSString();
}

void DebugInGameUI::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type) {
    // Plain messages are left out, so they cannot push warnings and errors off the short list.
    if (type == LogType::Log) return;
    logs.insert(logs.begin(), Log{condition, stackTrace});
    // Inserting at the front puts the oldest entry last, so cutting the end drops that one: the
    // 21st message removes the first.
    if (logs.size() > MAX_LOGS_COUNT) logs.resize(MAX_LOGS_COUNT);
    if (isAutoShowLog) ShowLogMainPanel();
}

// A negative or endless scale would stop or run away with the clock; such a text is ignored like one that is no
// number at all.
void DebugInGameUI::SetTimeScale(const std::string& text) {
    const std::optional<float> scale = Parse<float>(text);
    // The parser also reads "inf" and "nan" as numbers, which is why the finite test is needed.
    // "0" is allowed and halts scaled time.
    if (scale && std::isfinite(*scale) && *scale >= 0) ProcessWide<Clock>().SetTimeScale(*scale);
}

void DebugInGameUI::AddRes(const std::string& text, const std::vector<ResItem*>& items) {
    const std::optional<int> amount = Parse<int>(text);
    GameEvent* gameEvent = Bus();
    PlayerComponent* player = gameEvent ? gameEvent->GetPlayer() : nullptr;
    auto* collector = player ? player->owner->GetComponent<ResCollectorComponent>() : nullptr;
    // Everything is looked up before anything is granted, so a bad number or a missing bus, player
    // or collector leaves all items as they were.
    if (!amount || !collector) return;
    // Each item gets the full amount, not a share: "50" with three items in the list raises each
    // by 50. A negative number is passed on unchanged.
    for (ResItem* item : items) gameEvent->OnIncreaseCollectorItem(*collector, item, *amount);
}

void DebugInGameUI::AddAllRes(const std::string& text) {
    if (resItemList) AddRes(text, resItemList->resItems);
}
void DebugInGameUI::AddCoin(const std::string& text) {
    AddRes(text, {resItemCoin});
}
void DebugInGameUI::AddWood(const std::string& text) {
    AddRes(text, {resItemWood});
}
void DebugInGameUI::AddStone(const std::string& text) {
    AddRes(text, {resItemStone});
}

void DebugInGameUI::ClearQuest(const std::string&) {
    if (GameEvent* gameEvent = Bus()) gameEvent->OnForceClearCurrentQuest();
}

void DebugInGameUI::AddEXP(const std::string& text) {
    const std::optional<int> amount = Parse<int>(text);
    GameEvent* gameEvent = Bus();
    PlayerComponent* player = gameEvent ? gameEvent->GetPlayer() : nullptr;
    // The player's position goes along with the amount, so the player's transform is needed here
    // besides the bus.
    if (amount && player) gameEvent->OnIncreasePlayerEXP(*amount, player->owner->transform->Position());
}

void DebugInGameUI::ToggleVolume(const char* parameter) {
    if (!audioMixer) return;
    // A parameter the mixer does not have counts as 0, that is, as switched on.
    const float volume = audioMixer->GetFloat(parameter).value_or(0);
    // Only two levels are ever set. From -20 the first call goes to -80 and the second to 0, so a
    // former level in between does not come back.
    audioMixer->SetFloat(parameter, volume <= MUTED_DECIBELS ? 0 : MUTED_DECIBELS);
}

void DebugInGameUI::ToggleSFX(const std::string&) {
    ToggleVolume("SFXVolume");
}
void DebugInGameUI::ToggleBGM(const std::string&) {
    ToggleVolume("BGMVolume");
}
void DebugInGameUI::ToggleAmbience(const std::string&) {
    ToggleVolume("AmbienceVolume");
}

}  // namespace Kelvane
