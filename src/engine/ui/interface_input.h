// Hands the frame's pointer events to the interface: to the topmost element under the pointer that takes them,
// through canvas groups and in canvas sort order. Also answers whether a point is over the interface, so that
// a press there does not also steer the game.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/ui/canvas_walk.h"

namespace Engine {

class Canvas;
class Graphic;

struct InterfaceHit {
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    ElementState state;
};

/// The topmost graphic that blocks the pointer at a screen point, if any.
std::optional<InterfaceHit> HitInterface(Vec2 screen);

/// Whether a point of the screen, in pixels from the bottom left, is over an element that blocks the pointer.
bool IsOverInterface(Vec2 screen);

/// At the start of each frame, after the pointer has taken its events.
void DispatchPointerToInterface();

}  // namespace Engine
