/*
 * Compiles and links one variant of the standard shader and looks up its uniform locations. Build
 * turns the feature bits into a block of defines, passes it with the vertex and fragment bodies
 * through Compile, and calls FindUniforms only once linking has succeeded. A GL context must be
 * current throughout, and failures come back as text for the caller to report.
 */
#include "platform/render/GlShaderProgram.h"

#include <vector>

#include "platform/render/GlContext.h"
#include "platform/render/StandardShader.h"

namespace engine {
namespace {

const char* VersionLine() {
    return GlIsDesktop() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

}  // namespace

GlShaderProgram::~GlShaderProgram() {
    if (program_ && GlContext::IsCurrent()) {
        glDeleteProgram(program_);
    }
}

GLuint GlShaderProgram::Compile(GLenum stage, const std::string& defines, const char* body, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line first; the defines precede the body so that they apply to it.
    const char* parts[] = {VersionLine(), defines.c_str(), body};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string("render: the ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlShaderProgram::Build(unsigned features, std::string& error) {
    const std::string defines = StandardShader::Defines(features);
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, StandardShader::VertexBody(), error);
    // Skipped after a vertex failure, so `error` keeps the vertex message.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, defines, StandardShader::FragmentBody(), error) : 0;
    if (!vertex || !fragment) {
        // GL ignores a delete of 0, so this holds whichever stage failed.
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "render: the shader program with features " + std::to_string(features) +
                " does not link: " + InfoLog(program_, true);
        // program_ stays set; the destructor deletes it.
        return false;
    }
    FindUniforms();
    return true;
}

void GlShaderProgram::FindUniforms() {
    const auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
    // Filled by position: keep this list in the order of the Uniforms fields. A uniform the
    // variant does not use gives -1, which glUniform calls ignore.
    uniforms_ = {at("u_viewProjection"), at("u_curveCenter"),    at("u_curveStart"),     at("u_curveStrength"),
                 at("u_color"),          at("u_colorOverlay"),   at("u_mainTex"),        at("u_texB"),
                 at("u_ratio"),          at("u_orthographic"),   at("u_cameraPosition"), at("u_cameraForward"),
                 at("u_toLight"),        at("u_lightColor"),     at("u_ambientSky"),     at("u_ambientGround")};
    // glUniform1i writes to the program in use, so a successful Build leaves this one bound.
    glUseProgram(program_);
    glUniform1i(uniforms_.mainTex, 0);
    glUniform1i(uniforms_.texB, 1);
}

}  // namespace engine
