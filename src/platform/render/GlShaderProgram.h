#pragma once
#include <cstdint>
#include <string>

#include "platform/render/GlApi.h"

namespace engine {

// A linked vertex + fragment program with the standard shader's uniform locations looked up once.
class GlShaderProgram {
public:
    struct Uniforms {
        GLint viewProjection = -1, curveCenter = -1, curveStart = -1, curveStrength = -1;
        GLint color = -1, colorOverlay = -1, mainTex = -1, texB = -1, ratio = -1;
        GLint orthographic = -1, cameraPosition = -1, cameraForward = -1;
        GLint toLight = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
    };

    GlShaderProgram() = default;
    GlShaderProgram(const GlShaderProgram&) = delete;
    GlShaderProgram& operator=(const GlShaderProgram&) = delete;
    ~GlShaderProgram();

    // Builds the standard shader's variant with `features` (StandardShader's bits) for the current context
    // (desktop GL or ES); false with the compiler's log.
    bool Build(unsigned features, std::string& error);
    void Use() const { glUseProgram(program_); }
    const Uniforms& uniforms() const { return uniforms_; }
    // The pass whose view uniforms the program holds: each variant takes them when a pass first uses it.
    std::uint64_t viewPass = 0;

private:
    GLuint Compile(GLenum stage, const std::string& defines, const char* body, std::string& error);
    void FindUniforms();

    GLuint program_ = 0;
    Uniforms uniforms_;
};

}  // namespace engine
