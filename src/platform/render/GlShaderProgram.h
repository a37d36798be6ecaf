#pragma once
#include <string>

#include "platform/render/GlApi.h"

namespace engine {

// A linked vertex + fragment program with the standard shader's uniform locations looked up once.
class GlShaderProgram {
public:
    struct Uniforms {
        GLint viewProjection = -1, curveCenter = -1, curveStart = -1, curveStrength = -1;
        GLint color = -1, colorOverlay = -1, mainTex = -1, texB = -1, ratio = -1;
        GLint lit = -1, flatShading = -1, orthographic = -1, cameraPosition = -1, cameraForward = -1;
        GLint toLight = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    };

    GlShaderProgram() = default;
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;
    ~GlShaderProgram();

    // Builds the standard shader for the current context (desktop GL or ES); false with the compiler's log.
    // Untextured, it samples no texture: every texel is white.
    bool Build(bool textured, std::string& error);
    void Use() const { glUseProgram(program_); }
    const Uniforms& uniforms() const { return uniforms_; }

private:
    GLuint Compile(GLenum stage, const char* defines, const char* body, std::string& error);
    void FindUniforms();

    GLuint program_ = 0;
    Uniforms uniforms_;
};

}  // namespace engine
