// Hooks calls to the pointer's events on an image: its object gets a pointer event trigger if it has none.
#pragma once

#include "engine/core/callbacks.h"
#include "engine/ui/image.h"

namespace Morvik::SceneUti::PointerEventUtility {

enum class PointerEventType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

/// Adds one handler of that kind.
void AddPointerEvent(Engine::Image& image, Engine::Action onEvent,
                     PointerEventType pointerEventType = PointerEventType::PointerClick);

/// Adds one handler for each callback that is given, in the order enter, exit, down, up, click.
void AddPointerEvents(Engine::Image& image, Engine::Action onEnter = {}, Engine::Action onExit = {},
                      Engine::Action onDown = {}, Engine::Action onUp = {}, Engine::Action onClick = {});

}  // namespace Morvik::SceneUti::PointerEventUtility
