// Relays the pointer of the base scene: a press, its release, and the pointer's position in screen pixels.
#pragma once

#include "engine/core/math.h"
#include "engine/vocabulary.h"

namespace Kelvane {

class InputBroadcasterComponent final : public Behaviour {
public:
    /// The press started.
    Callbacks<> OnInputTap;
    /// The finger was lifted.
    Callbacks<> OnInputReleaseTap;
    /// Every pointer position, in screen pixels.
    Callbacks<Vec2> OnInputTapPos;
};

}  // namespace Kelvane
