// OpenGL ES 3.0, and the few helpers every drawing file of the platform shares.
#pragma once

#include <string>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace Platform {

/// A linked program of one vertex and one fragment shader. Throws `std::runtime_error` with the compiler's log.
GLuint LinkProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);

/// A texture for a render target or a shadow map; `GL_DEPTH_COMPONENT24` makes it a depth texture.
GLuint MakeTargetTexture(int width, int height, GLenum internalFormat, bool isSmooth);

void SetUniform(GLuint program, const char* name, float value);
void SetUniform(GLuint program, const char* name, int value);
void SetUniform(GLuint program, const char* name, const Engine::Vec2& value);
void SetUniform(GLuint program, const char* name, const Engine::Vec3& value);
void SetUniform(GLuint program, const char* name, const Engine::Vec4& value);
void SetUniform(GLuint program, const char* name, const Engine::Mat4& value);

}  // namespace Platform
