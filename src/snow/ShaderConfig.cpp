/*
 * Start hands both curve values to the shaders; later changes to the fields are not passed on
 * here.
 */
#include "snow/ShaderConfig.h"

#include "platform/render/Shader.h"

void ShaderConfig::Start() {
    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStart, WorldCurveStart);
    engine::Shader::SetGlobalFloat(engine::Shader::kWorldCurveStrength, WorldCurveStrength);
}
