// Every program the renderer draws with. All are compiled at start, before the first frame is shown, so that no
// shader is compiled during play.
#pragma once

#include <array>
#include <string>

#include "platform/gl.h"

namespace Platform {

enum class Program {
    Lit,
    Unlit,
    Water,
    Sky,
    Particle,
    Interface,
    ShadowDepth,
    AmbientOcclusion,
    Downsample,
    Blur,
    Composite,
    Count
};

struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

ShaderSource SourceOf(Program program);
/// The part of `SourceOf` that draws meshes.
ShaderSource MeshSourceOf(Program program);

/// Mesh attributes and per-instance data share these locations in every program that draws meshes.
namespace Attribute {
inline constexpr GLuint POSITION = 0, NORMAL = 1, COLOR = 2, UV = 3, BONE = 4;
inline constexpr GLuint MODEL = 5, TINT = 9, EMISSION = 10, EXTRA = 11;
}  // namespace Attribute

inline constexpr int MAX_BONES = 32;

class ShaderSet {
public:
    ShaderSet() = default;
    ShaderSet(const ShaderSet&) = delete;
    ~ShaderSet();

    /// Throws `std::runtime_error` for a program that does not compile.
    void CompileAll();
    GLuint Get(Program program) const { return programs[static_cast<size_t>(program)]; }

private:
    std::array<GLuint, static_cast<size_t>(Program::Count)> programs{};
};

}  // namespace Platform
