// What one pop-up shows: the request that systems send with the pop-up events.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "framework/bus_types.h"

namespace Kelvane {

using Engine::Color;
using Engine::Sprite;
using Engine::Vec2;

struct PopUpParameter {
    PopUpParameter(Sprite* icon, std::string text, Color textColor, Vec2 pos)
        : Icon(icon), Text(std::move(text)), TextColor(textColor), Pos(pos) {}

    Sprite* Icon = nullptr;
    /// Rich text.
    std::string Text;
    Color TextColor;
    /// Local to the pop-up canvas, in canvas units.
    Vec2 Pos{0};
};

struct PopUpParameter_Special : PopUpParameter {
    PopUpParameter_Special(Sprite* icon, std::string text, Color textColor, Vec2 pos, std::string upperText)
        : PopUpParameter(icon, std::move(text), textColor, pos), UpperText(std::move(upperText)) {}

    /// Shown above the title.
    std::string UpperText;
};

}  // namespace Kelvane
