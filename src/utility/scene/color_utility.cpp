/*
 * Works on colours channel by channel: stepping toward a target, exchanging one channel,
 * converting from hue, saturation and lightness, matching names and writing hexadecimal text.
 * Channels are floats with 1 as full strength, and only the hexadecimal output narrows them to
 * bytes. The other functions do not force channels into 0..1.
 */
#include "utility/scene/color_utility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Morvik::SceneUti::ColorUtility {
namespace {

float Toward(float channel, float target, float speed) {
    // Moves by at most `speed` and lands exactly on the target: from 0.2 toward 1 at 0.3 gives
    // 0.5, from 0.9 gives 1. `speed` must not be negative, or the clamp's bounds would be
    // reversed.
    return std::clamp(target, channel - speed, channel + speed);
}

float HueChannel(float p, float q, float t) {
    // One turn of wrapping is enough for a hue in 0..1, since the callers shift it by a third at
    // most. The channel then rises from p to q, holds, falls back and stays at p.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 1.0f / 2) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(text, name, [&](char a, char b) { return lower(a) == lower(b); });
}

constexpr std::array<std::pair<std::string_view, Color>, 11> NAMES{{
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"clear", {0, 0, 0, 0}},
}};

/// Truncated like a cast; a channel outside 0..1 or not a number keeps only what fits in a byte.
unsigned Byte(float channel) {
    const float scaled = channel * 255;
    if (!std::isfinite(scaled)) return 0;
    // The clamp keeps the cast within range, and the mask then keeps the low eight bits: 0.5 gives
    // 127, while 2 gives 510 and so 254.
    return static_cast<unsigned>(static_cast<long long>(std::clamp(scaled, -1e9f, 1e9f))) & 0xFFu;
}

}  // namespace

// Each channel moves on its own, so those with a shorter way arrive earlier.
Color TransitionColor(const Color& color, const Color& target, float speed) {
    return {Toward(color.r, target.r, speed), Toward(color.g, target.g, speed), Toward(color.b, target.b, speed),
            Toward(color.a, target.a, speed)};
}

Color ChangeRed(Color color, float value) {
    color.r = value;
    return color;
}

Color ChangeGreen(Color color, float value) {
    color.g = value;
    return color;
}

Color ChangeBlue(Color color, float value) {
    color.b = value;
    return color;
}

Color ChangeAlpha(Color color, float value) {
    color.a = value;
    return color;
}

Color HSLToRGB(float h, float s, float l, float a) {
    if (s == 0) return {l, l, l, a};
    // q and p lie equally far above and below the lightness. Hue 0, saturation 1 and lightness 0.5
    // give q = 1 and p = 0, which is pure red.
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float p = 2 * l - q;
    return {HueChannel(p, q, h + 1.0f / 3), HueChannel(p, q, h), HueChannel(p, q, h - 1.0f / 3), a};
}

bool ToColor(std::string_view text, Color& color) {
    const std::string_view trimmed = Trim(text);
    for (const auto& [name, value] : NAMES) {
        if (EqualsIgnoringCase(trimmed, name)) {
            color = value;
            return true;
        }
    }
    // A failed match still overwrites the caller's colour.
    color = Engine::WHITE;
    return false;
}

std::string ToHex(const Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

}  // namespace Morvik::SceneUti::ColorUtility
