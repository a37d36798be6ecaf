#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/GlApi.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlShaderProgram.h"
#include "platform/render/StandardShader.h"

namespace {

void ExpectEveryVariantBuilds() {
    std::string error;
    for (unsigned features = 0; features < engine::StandardShader::kVariantCount; ++features) {
        engine::GlShaderProgram program;
        EXPECT_TRUE(program.Build(features, error)) << "features " << features << ": " << error;
    }
}

// A draw whose variant does not build is left out, so every combination of features must build, also
// those no content uses yet: on desktop GL, and as GLSL ES 3.00 (the web build's), which is stricter.
TEST(ShaderVariants, EveryCombinationOfFeaturesBuildsOnDesktopGl) {
    engine::GlContext context;
    std::string error;
    ASSERT_TRUE(context.Create(error)) << error;
    ASSERT_TRUE(engine::GlIsDesktop());
    ExpectEveryVariantBuilds();
}

TEST(ShaderVariants, EveryCombinationOfFeaturesBuildsOnOpenGlEs3) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_Window* window = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        EXPECT_FALSE(engine::GlIsDesktop());
        ExpectEveryVariantBuilds();
        SDL_GL_DeleteContext(context);
    } else {
        ADD_FAILURE() << "no OpenGL ES 3.0 context: " << SDL_GetError();
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_GL_ResetAttributes();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
