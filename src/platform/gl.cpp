/*
 * Turns shader source into linked programs, allocates the textures that passes draw into and sets
 * uniforms by name. `LinkProgram` sends each stage through `Compile`, and a failure in either
 * reaches the caller as an exception carrying the text that `InfoLog` fetched. The `SetUniform`
 * overloads write to the program in use and take `program` only to look the name up, so
 * `glUseProgram` must have run on that same program first.
 */
#include "platform/gl.h"

#include <stdexcept>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace Platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminator and is 0 when there is no log. At least one
    // zeroed byte keeps the result a valid, empty string then.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        throw std::runtime_error("shader '" + name + "' does not compile: " + InfoLog(shader, false));
    }
    return shader;
}

}  // namespace

GLuint LinkProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Only marks the shaders: being attached, they live on until the program itself is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("shader '" + name + "' does not link: " + InfoLog(program, true));
    return program;
}

GLuint MakeTargetTexture(int width, int height, GLenum internalFormat, bool isSmooth) {
    const bool isDepth = internalFormat == GL_DEPTH_COMPONENT24;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable, so a new size needs a new texture. A side of 0 would be a GL
    // error, hence the minimum of 1.
    glTexStorage2D(GL_TEXTURE_2D, 1, internalFormat, std::max(width, 1), std::max(height, 1));
    // A depth texture read without comparison is incomplete under linear filtering, so `isSmooth`
    // is ignored for depth.
    const GLint filter = isSmooth && !isDepth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetUniform(GLuint program, const char* name, float value) {
    // A name the program lacks, or that its compiler dropped, gives location -1, which GL ignores
    // silently.
    glUniform1f(glGetUniformLocation(program, name), value);
}

void SetUniform(GLuint program, const char* name, int value) {
    glUniform1i(glGetUniformLocation(program, name), value);
}

void SetUniform(GLuint program, const char* name, const Engine::Vec2& value) {
    glUniform2fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const Engine::Vec3& value) {
    glUniform3fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const Engine::Vec4& value) {
    glUniform4fv(glGetUniformLocation(program, name), 1, glm::value_ptr(value));
}

void SetUniform(GLuint program, const char* name, const Engine::Mat4& value) {
    // No transpose, as glm stores matrices by column, just as GL reads them.
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Platform
