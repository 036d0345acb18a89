#pragma once
// The GLSL ES 3.00 sources of the renderer's programs, without their "#version" line so that a program can put
// its defines in front.

#include <string>
#include <string_view>

namespace engine::gl::ShaderSources {

// World-space geometry: meshes, particle billboards, text meshes. Defines: LIT (lambert with ambient).
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
// The background of a camera that clears to the sky.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
// UI graphics, in screen pixels. Defines: ADDITIVE (adds light scaled by u_Alpha), BLOOM (opaque sprite
// brightened by the vertex alpha), WORLD (a world-space canvas: positions in its plane, placed in the scene).
extern const std::string_view kScreenVertex;
extern const std::string_view kScreenFragment;

// "#version 300 es", then a "#define NAME" line for each of `defines` (separated by spaces), then `body`.
std::string WithDefines(std::string_view defines, std::string_view body);

}  // namespace engine::gl::ShaderSources
