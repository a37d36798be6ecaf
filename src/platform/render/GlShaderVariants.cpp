/*
 * Builds a shader variant on its first request and hands out the kept one afterwards; a failed
 * build is remembered too, so it is not retried every draw.
 */
#include "platform/render/GlShaderVariants.h"

#include "platform/log/Log.h"

namespace engine {

GlShaderProgram* GlShaderVariants::Get(unsigned features) {
    // at() throws for features outside the table, before failed_ is indexed unchecked.
    std::unique_ptr<GlShaderProgram>& program = programs_.at(features);
    if (program || failed_[features]) {
        return program.get();
    }
    auto built = std::make_unique<GlShaderProgram>();
    std::string error;
    if (!built->Build(features, error)) {
        Log::Error(error);
        failed_[features] = true;
        return nullptr;
    }
    program = std::move(built);
    return program.get();
}

}  // namespace engine
