/*
 * Raises the two camera events on the game event bus. The shake reaches the bus through a kept
 * game manager, the pull searches for it on each call, and without a bus neither does anything.
 */
#include "game/flow/invokers/camera_invokers.h"

#include "engine/content/fields.h"

namespace Kelvane {

void GEInvoker_PlayCameraVFXShake::Describe(Fields& fields) {
    fields("invokeOnEnable", invokeOnEnable);
}

void GEInvoker_PlayCameraVFXShake::OnEnable() {
    if (invokeOnEnable) InvokeGE();
}

void GEInvoker_PlayCameraVFXShake::InvokeGE() {
    if (GameEvent* gameEvent = CachedGameEvent()) gameEvent->OnPlayCameraVFXShakeBig();
}

void GEInvoker_PullCamera::Describe(Fields& fields) {
    fields("pullDistance", pullDistance);
}

void GEInvoker_PullCamera::InvokeGE() {
    if (GameEvent* gameEvent = FindGameEvent()) gameEvent->OnPullCamera(pullDistance);
}

}  // namespace Kelvane
