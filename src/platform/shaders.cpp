/*
 * Keeps one linked program per value below `Count`, indexed by that value, and deletes them with
 * the set.
 */
#include "platform/shaders.h"

namespace Platform {

ShaderSet::~ShaderSet() {
    for (const GLuint program : programs) {
        if (program) glDeleteProgram(program);
    }
}

void ShaderSet::CompileAll() {
    for (size_t i = 0; i < programs.size(); ++i) {
        const ShaderSource source = SourceOf(static_cast<Program>(i));
        programs[i] = LinkProgram(source.name, source.vertex, source.fragment);
    }
}

}  // namespace Platform
