#pragma once
#include <array>
#include <memory>

#include "platform/render/GlShaderProgram.h"
#include "platform/render/StandardShader.h"

namespace engine {

// The standard shader's variants for one context, each built the first time a draw needs it.
class GlShaderVariants {
public:
    // The variant with `features`; null when it does not build (logged once, its draws are left out).
    GlShaderProgram* Get(unsigned features);

private:
    std::array<std::unique_ptr<GlShaderProgram>, StandardShader::kVariantCount> programs_;
    std::array<bool, StandardShader::kVariantCount> failed_{};
};

}  // namespace engine
