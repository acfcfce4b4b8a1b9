/*
 * Binds the jumper's designer-set references and timings to field names and supplies the ids of
 * the two animator states, one for each direction of the jump.
 */
#include "game/player/gadgets/valley_jumper.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/graphics/line_renderer.h"
#include "game/flow/scene_bridges/collider_proxies.h"

namespace Kelvane {

// The id is looked up by name on the first call and kept in a static, so later swings reuse it.
int ValleyJumper::Animation_Swing1To2() {
    static const int id = Animator::Id("swing_1to2");
    return id;
}

int ValleyJumper::Animation_Swing2To1() {
    static const int id = Animator::Id("swing_2to1");
    return id;
}

void ValleyJumper::Describe(Fields& fields) {
    fields("colliderProxy", colliderProxy);
    fields("swingAnimator", swingAnimator);
    fields("swingPos", swingPos);
    fields("point1", point1);
    fields("point2", point2);
    fields("swingDuration", swingDuration);
    fields("swingSpeed", swingSpeed);
    fields("lerpToEndPosDuration", lerpToEndPosDuration);
    // Runtime state such as isSwinging and ropeStartPos is left out, because each jump sets it
    // anew.
    fields("block", block);
    fields("ropeRenderer", ropeRenderer);
    fields("ropeEndPos", ropeEndPos);
    fields("ropeReachDuration", ropeReachDuration);
    fields("whipWhackSFX", whipWhackSFX);
}

}  // namespace Kelvane
