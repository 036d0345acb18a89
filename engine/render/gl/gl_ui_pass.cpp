#include "engine/render/gl/gl_ui_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/render/gl/gl_scene_pass.h"
#include "engine/render/gl/gl_shader_sources.h"

namespace engine::gl {

namespace {

constexpr std::array kUILayout{
    VertexAttribute{kPositionSlot, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, position)},
    VertexAttribute{kUvSlot, 2, GL_FLOAT, GL_FALSE, offsetof(UIVertex, uv)},
    VertexAttribute{kColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UIVertex, color)},
};

bool IsAdditive(const MaterialPtr& material) { return material && BlendFor(*material) == BlendMode::Additive; }
bool IsBloom(const MaterialPtr& material) {
    return material && material->shader() && material->shader()->name() == Shader::kUIBloom;
}

// An additive material without the property shows at full strength rather than not at all.
float AdditiveAlpha(const Material& material) {
    return material.HasProperty(Shader::kAdditiveAlpha) ? material.GetFloat(Shader::kAdditiveAlpha) : 1.0f;
}

}  // namespace

GLUIPass::GLUIPass(const GLFunctions& gl, GLResources& resources)
    : m_Gl(gl),
      m_Resources(resources),
      m_Default(gl, "UI", "", ShaderSources::kScreenVertex, ShaderSources::kScreenFragment),
      m_Additive(gl, "UI additive", "ADDITIVE", ShaderSources::kScreenVertex, ShaderSources::kScreenFragment),
      m_Bloom(gl, "UI bloom", "BLOOM", ShaderSources::kScreenVertex, ShaderSources::kScreenFragment),
      m_Geometry(resources.MakeStream(sizeof(UIVertex), kUILayout)) {}

GLUIPass::~GLUIPass() { m_Resources.Free(m_Geometry); }

void GLUIPass::Draw(int width, int height) {
    BuildUIDrawList(m_List);
    if (m_List.commands.empty() || width <= 0 || height <= 0) return;
    UploadIfChanged();

    m_Gl.Viewport(0, 0, width, height);
    m_Gl.Disable(GL_DEPTH_TEST);
    m_Gl.DepthMask(GL_FALSE);
    // The UI's triangles come in either winding.
    m_Gl.Disable(GL_CULL_FACE);
    m_Gl.ActiveTexture(GL_TEXTURE0);
    for (GLProgram* program : {&m_Default, &m_Additive, &m_Bloom}) {
        program->Use();
        program->Set("u_ScreenSize", Vector2(static_cast<float>(width), static_cast<float>(height)));
        program->Set("u_MainTex", 0);
    }
    m_Current = nullptr;
    m_Gl.BindVertexArray(m_Geometry.vertexArray);
    for (const UIDrawCommand& command : m_List.commands) DrawCommand(command, width, height);
    m_Gl.BindVertexArray(0);
    m_Gl.Disable(GL_SCISSOR_TEST);
    ApplyBlend(m_Gl, BlendMode::Opaque);
    m_Gl.DepthMask(GL_TRUE);
}

// A UI at rest draws from last frame's buffers.
void GLUIPass::UploadIfChanged() {
    const auto* vertexBytes = reinterpret_cast<const std::uint8_t*>(m_List.vertices.data());
    const std::span<const std::uint8_t> vertices{vertexBytes, m_List.vertices.size() * sizeof(UIVertex)};
    const bool same = std::equal(vertices.begin(), vertices.end(), m_UploadedVertices.begin(),
                                 m_UploadedVertices.end()) &&
                      m_List.indices == m_UploadedIndices;
    if (same) return;
    m_Resources.Stream(m_Geometry, vertices, m_List.indices);
    m_UploadedVertices.assign(vertices.begin(), vertices.end());
    m_UploadedIndices = m_List.indices;
}

void GLUIPass::DrawCommand(const UIDrawCommand& command, int width, int height) {
    if (command.indexCount == 0) return;
    const bool additive = IsAdditive(command.material);
    GLProgram& program = additive ? m_Additive : IsBloom(command.material) ? m_Bloom : m_Default;
    // Runs of commands with one program are the rule (plain images and text between rare glows).
    if (m_Current != &program) {
        program.Use();
        ApplyBlend(m_Gl, additive ? BlendMode::Additive : BlendMode::Alpha);
        m_Current = &program;
    }
    if (additive) program.Set("u_Alpha", AdditiveAlpha(*command.material));
    Clip(command, width, height);
    m_Gl.BindTexture(GL_TEXTURE_2D, m_Resources.Texture(command.texture));
    m_Gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                      reinterpret_cast<const void*>(static_cast<std::size_t>(command.firstIndex) * sizeof(std::uint32_t)));
}

// Whole pixels that cover the clip rectangle, kept on the screen.
void GLUIPass::Clip(const UIDrawCommand& command, int width, int height) {
    if (!command.clip) {
        m_Gl.Disable(GL_SCISSOR_TEST);
        return;
    }
    const Vector4& rect = command.clipRect;
    const int left = std::clamp(static_cast<int>(std::floor(rect.x)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::floor(rect.y)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(rect.x + rect.z)), left, width);
    const int top = std::clamp(static_cast<int>(std::ceil(rect.y + rect.w)), bottom, height);
    m_Gl.Enable(GL_SCISSOR_TEST);
    m_Gl.Scissor(left, bottom, right - left, top - bottom);
}

}  // namespace engine::gl
