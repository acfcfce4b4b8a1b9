#include "game/player/player_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace Kelvane {

int SwipeToMoveCanvas::Parameter_Show() {
    static const int id = Animator::Id("boo_show");
    return id;
}

void PlayerTutorialComponent::Describe(Fields& fields) {
    fields("firstDialogueCanvas", firstDialogueCanvas);
    fields("swipeToMoveCanvas", swipeToMoveCanvas);
}

}  // namespace Kelvane
