#include "engine/core/noise.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// A fixed shuffle of 0..255, so that the noise is the same in every run.
constexpr std::array<unsigned char, 256> PERMUTATION = [] {
    std::array<unsigned char, 256> shuffled{};
    for (int i = 0; i < 256; ++i) shuffled[i] = static_cast<unsigned char>(i);
    unsigned state = 2463534242u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<unsigned>(i + 1));
        const unsigned char swap = shuffled[i];
        shuffled[i] = shuffled[j];
        shuffled[j] = swap;
    }
    return shuffled;
}();

int Hash(int x, int y) {
    return PERMUTATION[(PERMUTATION[x & 255] + y) & 255];
}

/// The dot product of the offset with one of eight directions.
float Gradient(int hash, float dx, float dy) {
    switch (hash & 7) {
        case 0: return dx + dy;
        case 1: return dx - dy;
        case 2: return -dx + dy;
        case 3: return -dx - dy;
        case 4: return dx;
        case 5: return -dx;
        case 6: return dy;
        default: return -dy;
    }
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float GradientNoise(float x, float y) {
    const float floorX = std::floor(x), floorY = std::floor(y);
    const int cellX = static_cast<int>(floorX), cellY = static_cast<int>(floorY);
    const float dx = x - floorX, dy = y - floorY;
    const float u = Fade(dx), v = Fade(dy);
    const float bottom = Lerp(Gradient(Hash(cellX, cellY), dx, dy), Gradient(Hash(cellX + 1, cellY), dx - 1, dy), u);
    const float top =
        Lerp(Gradient(Hash(cellX, cellY + 1), dx, dy - 1), Gradient(Hash(cellX + 1, cellY + 1), dx - 1, dy - 1), u);
    // The sum of two unit gradients reaches about 1 in magnitude; halve it into 0..1.
    return Lerp(bottom, top, v) * 0.5f + 0.5f;
}

}  // namespace Engine
