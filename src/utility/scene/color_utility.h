// Named colours, channel edits, conversions from hue and from names, and hexadecimal text of a colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Morvik::SceneUti::ColorUtility {

using Engine::Color;

/// Channels given as 0..255, opaque.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}

inline constexpr Color whiteSmoke = Rgb(245, 245, 245);
inline constexpr Color gainsboro = Rgb(220, 220, 220);
inline constexpr Color silver = Rgb(192, 192, 192);
inline constexpr Color paleGreen = Rgb(152, 251, 152);
inline constexpr Color salmon = Rgb(250, 128, 114);
inline constexpr Color tomato = Rgb(255, 99, 71);
inline constexpr Color fireBrick = Rgb(178, 34, 34);
inline constexpr Color orange = Rgb(255, 165, 0);
inline constexpr Color goldenRod = Rgb(218, 165, 32);
inline constexpr Color cadetBlue = Rgb(95, 158, 160);
inline constexpr Color darkSlateGray = Rgb(47, 79, 79);
inline constexpr Color teal = Rgb(0, 128, 128);
inline constexpr Color steelBlue = Rgb(70, 130, 180);
inline constexpr Color tan = Rgb(210, 180, 140);
inline constexpr Color violet = Rgb(238, 130, 238);
inline constexpr Color darkSlateBlue = Rgb(72, 61, 139);
inline constexpr Color darkOliveGreen = Rgb(85, 107, 47);
inline constexpr Color dodgerBlue = Rgb(30, 144, 255);
inline constexpr Color lightGreen = Rgb(144, 238, 144);
inline constexpr Color lightSalmon = Rgb(255, 160, 122);
inline constexpr Color mediumSpringGreen = Rgb(0, 250, 154);
inline constexpr Color orangeRed = Rgb(255, 69, 0);
/// Navajo white, under the name that callers know it by.
inline constexpr Color najavoWhite = Rgb(255, 222, 173);
inline constexpr Color aqua = Rgb(0, 255, 255);
inline constexpr Color lime = Rgb(0, 255, 0);

/// Each channel moves toward the target's by at most `speed`.
Color TransitionColor(const Color& color, const Color& targetColor, float speed);

Color ChangeRed(Color color, float value);
Color ChangeGreen(Color color, float value);
Color ChangeBlue(Color color, float value);
Color ChangeAlpha(Color color, float value);

/// Hue, saturation and lightness each 0..1.
Color HSLToRGB(float h, float s, float l, float a = 1);

/// A basic colour name, trimmed and in any case ("Grey "); anything else gives white and false.
bool ToColor(std::string_view text, Color& color);

/// "RRGGBBAA" in upper case; each channel times 255, truncated, low 8 bits.
std::string ToHex(const Color& color);

}  // namespace Morvik::SceneUti::ColorUtility
