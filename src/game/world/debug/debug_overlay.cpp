#include "game/world/debug/debug_overlay.h"

#include "engine/audio/audio_mixer.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/inventory/resource_items.h"
#include "game/world/interface/game_version.h"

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

}  // namespace Kelvane
