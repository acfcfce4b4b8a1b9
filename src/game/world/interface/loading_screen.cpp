#include "game/world/interface/loading_screen.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/world/interface/game_version.h"

namespace Kelvane {

void LoadingScreen::Describe(Fields& fields) {
    fields("gameVersionInfo", gameVersionInfo);
    fields("gameManager", gameManager);
    fields("versionText", versionText);
    fields("fadeDuration", fadeDuration);
}

}  // namespace Kelvane
