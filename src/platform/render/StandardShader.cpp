/*
 * Holds the GLSL text of both stages and the lines that switch its fragment features on. Whoever
 * builds a program puts the #version line first, then the text from Defines, then a body, because
 * the #ifdef tests only see what was defined above them. The two stages share their v_ variables
 * and the curve uniforms, so a change to one of these must be made in both bodies.
 */
#include "platform/render/StandardShader.h"

#include <utility>

namespace engine {

// The attribute locations must match the constants in the header. A point drops by strength times
// the square of its distance past the start: with strength 0.01 and start 10, a point 30 away
// drops by 0.01 * 20 * 20 = 4. The position before the drop is passed on as well, since the
// fragment stage works out its normals in the flat world.
const char* StandardShader::VertexBody() {
    return R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
layout(location = 8) in vec4 a_instanceColor;

uniform mat4 u_viewProjection;
uniform vec2 u_curveCenter;
uniform float u_curveStart;
uniform float u_curveStrength;

out vec3 v_world;
out vec3 v_flatWorld;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_flatWorld = world.xyz;
    float beyond = max(0.0, length(world.xz - u_curveCenter) - u_curveStart);
    world.y -= u_curveStrength * beyond * beyond;
    v_world = world.xyz;
    v_normal = mat3(model) * a_normal;
    v_uv = a_uv;
    v_color = a_color * a_instanceColor;
    gl_Position = u_viewProjection * world;
}
)";
}

// Bend adds the curve's slope, 2 * strength * beyond, to the normal: 0.4 in the example of
// strength 0.01 and 20 past the start, so an upright normal (0, 1, 0) leans to (0.4, 1, 0) before
// it is normalized. A normal facing away from the eye is flipped, so both sides of a face are lit
// and the sign of the cross product does not matter. The overlay is mixed in before the lighting
// and is therefore shaded too; alpha is left alone by both.
const char* StandardShader::FragmentBody() {
    return R"(
in vec3 v_world;
in vec3 v_flatWorld;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform vec2 u_curveCenter;
uniform float u_curveStart;
uniform float u_curveStrength;
uniform vec4 u_color;
uniform vec4 u_colorOverlay;
uniform sampler2D u_mainTex;
uniform sampler2D u_texB;
uniform float u_ratio;
uniform int u_orthographic;
uniform vec3 u_cameraPosition;
uniform vec3 u_cameraForward;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;

layout(location = 0) out vec4 o_color;

// A normal of the flat world turned with the world curve's slope at this point. Taken per pixel, it
// bends a surface smoothly even where the curve has moved its corners out of one plane.
vec3 Bend(vec3 n, vec2 xz) {
#ifdef BEND
    vec2 away = xz - u_curveCenter;
    float distance = length(away);
    float beyond = max(0.0, distance - u_curveStart);
    vec2 slope = distance > 0.0 ? 2.0 * u_curveStrength * beyond / distance * away : vec2(0.0);
    return vec3(n.x + slope.x * n.y, n.y, n.z + slope.y * n.y);
#else
    return n;
#endif
}

// An untextured material samples nothing: its texture would be plain white.
vec4 MainTexel() {
#ifdef MAIN_TEXTURE
    return texture(u_mainTex, v_uv);
#else
    return vec4(1.0);
#endif
}

void main() {
#ifdef SECOND_TEXTURE
    vec4 texel = mix(MainTexel(), texture(u_texB, v_uv), u_ratio);
#else
    vec4 texel = MainTexel();
#endif
    vec4 color = u_color * v_color * texel;
#ifdef OVERLAY
    color.rgb = mix(color.rgb, u_colorOverlay.rgb, u_colorOverlay.a);
#endif
#ifdef LIT
#ifdef FLAT_SHADING
    vec3 n = cross(dFdx(v_flatWorld), dFdy(v_flatWorld));
#else
    vec3 n = v_normal;
#endif
    n = normalize(Bend(normalize(n), v_flatWorld.xz));
    vec3 toEye = u_orthographic != 0 ? -u_cameraForward : u_cameraPosition - v_world;
    if (dot(n, toEye) < 0.0) {
        n = -n;
    }
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    color.rgb *= ambient + u_lightColor * max(dot(n, u_toLight), 0.0);
#endif
    o_color = color;
}
)";
}

std::string StandardShader::Defines(unsigned features) {
    // Each name must be spelled as in the #ifdef lines of FragmentBody; a mismatch would still
    // compile and silently leave the feature out.
    static constexpr std::pair<unsigned, const char*> kNames[] = {
        {kMainTexture, "MAIN_TEXTURE"}, {kSecondTexture, "SECOND_TEXTURE"}, {kOverlay, "OVERLAY"},
        {kLit, "LIT"},                  {kFlatShading, "FLAT_SHADING"},     {kBend, "BEND"}};
    std::string defines;
    for (const auto& [feature, name] : kNames) {
        // For example 9, kMainTexture with kLit, gives the lines for MAIN_TEXTURE and LIT; 0 gives
        // an empty string, and bits without a name are ignored.
        if (features & feature) {
            defines += std::string("#define ") + name + "\n";
        }
    }
    return defines;
}

}  // namespace engine
