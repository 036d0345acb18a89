/*
 * Holds the GLSL text for three pairs of shaders and the helper that turns one such text into a
 * compilable source. Each body carries several variants behind #ifdef, so WithDefines puts the
 * version line and the chosen names in front before the text goes to the compiler. Within a pair,
 * every input of the fragment stage needs an output of the same name and type from the vertex
 * stage, under the same defines. Both stages of a program should therefore be built with one set
 * of names.
 */
#include "engine/render/gl/gl_shader_sources.h"

#include <sstream>

namespace engine::gl::ShaderSources {

// The fog ramp leaves this stage unclamped because clamping at the corners would bend it. With
// ramps of 3 and -1 at two corners, the midpoint interpolates to 1 and is fully clear, while
// corners clamped to 1 and 0 would give 0.5 there. With a limit of 100, a scale of 0.02 and a bias
// of 0, a depth of 75 gives 25 * 0.02 = 0.5.
const std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_NormalMatrix;
uniform vec4 u_MainTexST;  // scale in xy, offset in zw
uniform vec4 u_Color;
uniform vec3 u_FogRamp;    // limit, scale, bias: visibility = bias + (limit - depth) * scale, then clamped
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out float v_FogRamp;
// What is linear across a triangle is worked out here, once a corner, rather than once a pixel.
void main() {
    vec4 view = u_View * (u_Model * vec4(a_Position, 1.0));
    v_Normal = u_NormalMatrix * a_Normal;
    v_Uv = a_Uv * u_MainTexST.xy + u_MainTexST.zw;
    v_Color = a_Color * u_Color;
    v_FogRamp = u_FogRamp.z + (u_FogRamp.x - view.z) * u_FogRamp.y;
    gl_Position = u_Projection * view;
}
)";

// TEXTURED, LIT and FOGGED choose the variant, and FOGGED wins over LIT: its colour ignores light
// and ramp, and the texture counts only for its alpha. The normal is normalised again since
// interpolation shortens it, but u_LightDirection is used as given and has to be of unit length.
// The max keeps faces turned from the light at ambient instead of darkening them below it. A ramp
// of 1 shows the surface, 0 the fog.
const std::string_view kSurfaceFragment = R"(
precision mediump float;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in highp float v_FogRamp;  // steep where the fog is a step, beyond what half floats hold
uniform sampler2D u_MainTex;
uniform vec3 u_LightDirection;  // towards the light
uniform vec3 u_LightColor;      // colour times intensity
uniform vec3 u_Ambient;
uniform vec3 u_FogColor;
out vec4 o_Color;
void main() {
#ifdef TEXTURED
    vec4 albedo = texture(u_MainTex, v_Uv) * v_Color;
#else
    vec4 albedo = v_Color;
#endif
#if defined(FOGGED)
    // Wholly past the fog's end: the fog's colour, at the surface's own opacity.
    o_Color = vec4(u_FogColor, albedo.a);
#else
#ifdef LIT
    float diffuse = max(dot(normalize(v_Normal), u_LightDirection), 0.0);
    vec3 rgb = albedo.rgb * (u_Ambient + u_LightColor * diffuse);
#else
    vec3 rgb = albedo.rgb;
#endif
    o_Color = vec4(mix(u_FogColor, rgb, clamp(v_FogRamp, 0.0, 1.0)), albedo.a);
#endif
}
)";

// No vertex attributes are read: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and
// (-1,3), whose triangle contains the whole viewport. Its depth is exactly 1, the far plane, so a
// strict less-than test against a depth buffer cleared to 1 would reject it.
const std::string_view kSkyVertex = R"(
uniform mat4 u_InverseViewRotationProjection;
out vec4 v_Far;
void main() {
    // One triangle that covers the viewport. The far point is linear across the screen before its division, so
    // it is taken here once a corner rather than once a pixel.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    v_Far = u_InverseViewRotationProjection * vec4(ndc, 1.0, 1.0);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// Without PANORAMA the sky is the gradient alone: no angles and no texture read for every pixel.
const std::string_view kSkyFragment = R"(
precision highp float;
in vec4 v_Far;
uniform vec4 u_TopColor;
uniform vec4 u_HorizonColor;
uniform vec4 u_BottomColor;
uniform sampler2D u_Panorama;
out vec4 o_Color;
void main() {
    vec3 direction = normalize(v_Far.xyz / v_Far.w);
    vec4 gradient = direction.y >= 0.0 ? mix(u_HorizonColor, u_TopColor, direction.y)
                                        : mix(u_HorizonColor, u_BottomColor, -direction.y);
#ifdef PANORAMA
    vec2 uv = vec2(atan(direction.x, direction.z) / 6.2831853 + 0.5, acos(clamp(direction.y, -1.0, 1.0)) / 3.1415927);
    o_Color = texture(u_Panorama, uv) * gradient;
#else
    o_Color = gradient;
#endif
}
)";

// The locations skip 1, the normal's slot in the surface shader, so position, uv and colour keep
// the same slots in both. Without WORLD, pixels map to clip space from the lower left: on a screen
// 540 wide, x = 0 gives -1, 270 gives 0 and 540 gives 1. The screen size must not be zero, as it
// divides.
const std::string_view kScreenVertex = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
#ifdef WORLD
uniform mat4 u_ModelViewProjection;  // from the canvas's plane
out highp vec2 v_Plane;
#else
uniform vec2 u_ScreenSize;
#endif
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
#ifdef WORLD
    v_Plane = a_Position;
    gl_Position = u_ModelViewProjection * vec4(a_Position, 0.0, 1.0);
#else
    gl_Position = vec4(a_Position / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
#endif
}
)";

// Points exactly on the clip rectangle's edge are kept, since only strictly smaller or greater
// ones are discarded. BLOOM moves each channel up to 60% of its remaining way to white: 0.5 at
// vertex alpha 1 becomes 0.5 + 0.5 * 0.6 = 0.8, while opacity comes from the texture alone.
const std::string_view kScreenFragment = R"(
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_MainTex;
uniform float u_Alpha;
#ifdef WORLD
// A scissor cannot follow a plane turned in the scene, so a world canvas's masks clip here.
in highp vec2 v_Plane;
uniform highp vec4 u_ClipRect;  // x, y, width, height in the canvas's plane; a negative width clips nothing
#endif
out vec4 o_Color;
void main() {
#ifdef WORLD
    if (u_ClipRect.z >= 0.0 && (any(lessThan(v_Plane, u_ClipRect.xy)) ||
                                any(greaterThan(v_Plane, u_ClipRect.xy + u_ClipRect.zw)))) {
        discard;
    }
#endif
#ifdef BLOOM
    // The vertex alpha is a bloom amount: the sprite keeps its own opacity and glows towards white.
    vec4 color = texture(u_MainTex, v_Uv) * vec4(v_Color.rgb, 1.0);
    color.rgb += (vec3(1.0) - color.rgb) * v_Color.a * 0.6;
#else
    vec4 color = texture(u_MainTex, v_Uv) * v_Color;
#endif
#ifdef ADDITIVE
    color.a *= u_Alpha;
#endif
    o_Color = color;
}
)";

std::string WithDefines(std::string_view defines, std::string_view body) {
    std::ostringstream source;
    // GLSL ES 3.00 accepts the version directive only on the first line, and the bodies above
    // start with a line break, so it has to be written ahead of them.
    source << "#version 300 es\n";
    // Reading by whitespace makes extra spaces harmless: " ADDITIVE" yields one define, and an
    // empty or blank string yields none.
    std::istringstream names{std::string(defines)};
    for (std::string name; names >> name;) source << "#define " << name << "\n";
    source << body;
    return source.str();
}

}  // namespace engine::gl::ShaderSources
