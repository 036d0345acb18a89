/*
 * Draws runs of a UI draw list with one of three programs, out of a single vertex and index
 * buffer. Upload refreshes that buffer, Begin binds it and sets the shared GL state, then Select
 * and Draw run for each command until End restores the state. Upload has to come before Begin,
 * because a changed list leaves no vertex array bound. m_Current remembers the program in use, so
 * that consecutive commands of one look skip the program and blend changes.
 */
#include "engine/render/gl/gl_ui_drawer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "engine/render/gl/gl_scene_pass.h"
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::gl {

namespace {

// Colour is four normalised bytes, so 255 reaches the shader as 1.0; position and uv are passed as
// plain floats.
constexpr std::array kUILayout{
    VertexAttribute{kPositionSlot, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, position)},
    VertexAttribute{kUvSlot, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, uv)},
    VertexAttribute{kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UIVertex, color)},
};

// A command without a material counts as neither additive nor bloom and so falls to the default
// program.
bool IsAdditive(const MaterialPtr& material) { return material && BlendFor(*material) == BlendMode::Additive; }
bool IsBloom(const MaterialPtr& material) {
    return material && material->shader() && material->shader()->name() == Shader::kUIBloom;
}

// An additive material without the property shows at full strength rather than not at all.
float AdditiveAlpha(const Material& material) {
    return material.HasProperty(Shader::kAdditiveAlpha) ? material.GetFloat(Shader::kAdditiveAlpha) : 1.0f;
}

// An empty part leaves a stray space, as in " BLOOM", which WithDefines skips when it splits the
// names.
std::string Defines(std::string_view space, std::string_view look) {
    return std::string(space) + " " + std::string(look);
}

}  // namespace

// The drawer keeps a reference to `resources` and frees its buffer through it on destruction, so
// `resources` must outlive the drawer.
GLUIDrawer::GLUIDrawer(const GLFunctions& gl, GLResources& resources, std::string_view space)
    : m_Gl(gl),
      m_Resources(resources),
      m_Default(gl, "UI " + Defines(space, ""), Defines(space, ""), ShaderSources::kScreenVertex,
                ShaderSources::kScreenFragment),
      m_Additive(gl, "UI " + Defines(space, "ADDITIVE"), Defines(space, "ADDITIVE"), ShaderSources::kScreenVertex,
                 ShaderSources::kScreenFragment),
      m_Bloom(gl, "UI " + Defines(space, "BLOOM"), Defines(space, "BLOOM"), ShaderSources::kScreenVertex,
              ShaderSources::kScreenFragment),
      m_Geometry(resources.MakeStream(sizeof(UIVertex), kUILayout)) {
    // Sampler uniforms stay with their program, so setting unit 0 once is enough; Begin makes that
    // unit the active one.
    SetAll("u_MainTex", 0);
}

GLUIDrawer::~GLUIDrawer() { m_Resources.Free(m_Geometry); }

void GLUIDrawer::Upload(const UIDrawList& list) {
    const auto* vertexBytes = reinterpret_cast<const std::uint8_t*>(list.vertices.data());
    const std::span<const std::uint8_t> vertices{vertexBytes, list.vertices.size() * sizeof(UIVertex)};
    // Lists of different length compare unequal here without reading past either end. Commands are
    // left out of the comparison because Draw takes them from the caller and the buffer doesn't
    // hold them.
    const bool same = std::equal(vertices.begin(), vertices.end(), m_UploadedVertices.begin(),
                                 m_UploadedVertices.end()) &&
                      list.indices == m_UploadedIndices;
    if (same) return;
    m_Resources.Stream(m_Geometry, vertices, list.indices);
    // The index buffer binding is part of the vertex array's state, so leaving the array bound
    // would let a later bind elsewhere replace it.
    m_Gl.BindVertexArray(0);
    m_UploadedVertices.assign(vertices.begin(), vertices.end());
    m_UploadedIndices = list.indices;
}

void GLUIDrawer::Begin() {
    m_Gl.DepthMask(GL_FALSE);
    // The UI's triangles come in either winding.
    m_Gl.Disable(GL_CULL_FACE);
    m_Gl.ActiveTexture(GL_TEXTURE0);
    // Other passes may have changed the program and blending since the last run; forgetting the
    // current one makes the first Select set both again.
    m_Current = nullptr;
    m_Gl.BindVertexArray(m_Geometry.vertexArray);
}

GLProgram& GLUIDrawer::Select(const UIDrawCommand& command) {
    const bool additive = IsAdditive(command.material);
    GLProgram& program = additive ? m_Additive : IsBloom(command.material) ? m_Bloom : m_Default;
    // Runs of commands with one program are the rule (plain images and text between rare glows).
    if (m_Current != &program) {
        program.Use();
        ApplyBlend(m_Gl, additive ? BlendMode::Additive : BlendMode::Alpha);
        m_Current = &program;
    }
    // Set for each additive command, even when the program stays the same, since two neighbouring
    // materials can differ in strength.
    if (additive) program.Set("u_Alpha", AdditiveAlpha(*command.material));
    return program;
}

void GLUIDrawer::Draw(const UIDrawCommand& command) {
    m_Gl.BindTexture(GL_TEXTURE_2D, m_Resources.Texture(command.texture));
    // With an index buffer bound, GL reads the pointer argument as a byte offset: firstIndex 6
    // becomes 24.
    const std::size_t offset = static_cast<std::size_t>(command.firstIndex) * sizeof(std::uint32_t);
    m_Gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(offset));
}

void GLUIDrawer::End() {
    m_Gl.BindVertexArray(0);
    ApplyBlend(m_Gl, BlendMode::Opaque);
    // The depth mask also governs clears, so left off it would keep the next depth clear from
    // doing anything.
    m_Gl.DepthMask(GL_TRUE);
    m_Gl.Enable(GL_CULL_FACE);
}

}  // namespace engine::gl
