// What the pointer reaches on the interface: the behaviours that hear of presses, releases, clicks and hovering.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Engine {

/// The events go to every enabled one on the nearest object at or above the element that the pointer hit, if its
/// canvas groups leave it interactable.
class PointerTarget : public Behaviour {
public:
    virtual void OnPointerDown() {}
    /// To the object that the press went to, wherever the pointer is now.
    virtual void OnPointerUp() {}
    /// Released over the object that it was pressed on, without dragging.
    virtual void OnPointerClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

}  // namespace Engine
