/*
 * Draws a fixed set of tufts with plain OpenGL through SDL, as a yardstick for frame cost. Open
 * copies the data, makes the window and context, then builds the program and uploads the mesh, in
 * that order because the GL calls need a current context. It leaves the program, vertex array and
 * matrix buffer bound, and Frame relies on those bindings without setting them again. Frame may
 * therefore run only after Open has returned true, with that context still current.
 */
#include "TuftBaseline.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// The model matrix takes four attribute locations, 2 to 5, one per column, which UploadMesh fills.
// Light runs from 0.55 for a face turned away from the light to 1.0 for one facing it.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
uniform mat4 viewProjection;
out float light;
void main() {
    light = 0.55 + 0.45 * max(dot(normalize(mat3(model) * normal), normalize(vec3(0.3, 1.0, -0.4))), 0.0);
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

constexpr const char* kFragment = R"(#version 330 core
in float light;
out vec4 colour;
void main() { colour = vec4(vec3(0.95, 0.97, 1.0) * light, 1.0); })";

// Deleting the shader right after attaching it only marks it: GL keeps it until the program is
// deleted, so no shader name needs storing.
bool Compile(unsigned program, GLenum type, const char* source, std::string& error) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("the baseline's shader did not compile: ") + log;
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return ok != 0;
}

}  // namespace

TuftBaseline::~TuftBaseline() {
    // GL objects must go while their context still exists. Names left at 0 by an Open that stopped
    // early are ignored by the delete calls.
    if (context_) {
        glDeleteBuffers(4, buffers_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool TuftBaseline::Open(const Tufts& tufts, std::string& error) {
    tufts_ = tufts;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the baseline cannot start video: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("tuft baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, tufts.width,
                               tufts.height, SDL_WINDOW_OPENGL);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        error = std::string("the baseline cannot open a window with OpenGL 3.3: ") + SDL_GetError();
        return false;
    }
    // No waiting for the display's refresh, which would otherwise hide the cost of a frame.
    SDL_GL_SetSwapInterval(0);
    if (!BuildProgram(error)) {
        return false;
    }
    UploadMesh();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the game's meshes wind clockwise
    glViewport(0, 0, tufts.width, tufts.height);
    return true;
}

bool TuftBaseline::BuildProgram(std::string& error) {
    program_ = glCreateProgram();
    if (!Compile(program_, GL_VERTEX_SHADER, kVertex, error) || !Compile(program_, GL_FRAGMENT_SHADER, kFragment, error)) {
        return false;
    }
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "the baseline's shader did not link";
        return false;
    }
    // glUniformMatrix4fv writes to the program in use, so this comes first. The camera is set once
    // here and stays fixed for every frame.
    glUseProgram(program_);
    glUniformMatrix4fv(glGetUniformLocation(program_, "viewProjection"), 1, GL_FALSE,
                       glm::value_ptr(tufts_.viewProjection));
    return true;
}

void TuftBaseline::UploadMesh() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(4, buffers_);
    const auto attribute = [&](unsigned buffer, const std::vector<glm::vec3>& data, unsigned location) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(glm::vec3)), data.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    };
    attribute(buffers_[0], tufts_.vertices, 0);
    attribute(buffers_[1], tufts_.normals, 1);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tufts_.indices.size() * sizeof(std::uint32_t)),
                 tufts_.indices.data(), GL_STATIC_DRAW);
    // Bound last on purpose: Frame uploads into whichever array buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[3]);
    for (unsigned column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        // Column 2, for example, goes to location 4 at byte offset 32; the divisor of 1 advances
        // the matrix once per tuft instead of once per vertex.
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
        glVertexAttribDivisor(2 + column, 1);
    }
}

void TuftBaseline::Frame() {
    glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tufts_.matrices.size() * sizeof(glm::mat4)),
                 tufts_.matrices.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(tufts_.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(tufts_.matrices.size()));
    SDL_GL_SwapWindow(window_);
}
