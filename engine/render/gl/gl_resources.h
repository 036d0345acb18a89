#pragma once
// The GPU side of meshes, textures and render textures, and geometry streamed anew each frame (billboards,
// text, UI). The caches upload on first use and after a change, and free what the game dropped.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl/gl_functions.h"
#include "engine/render/gl/gpu_resource_cache.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"

namespace engine::gl {

// Vertex attribute slots, as the shaders' "layout(location = ...)" declare them.
enum AttributeSlot : GLuint { kPositionSlot = 0, kNormalSlot = 1, kUvSlot = 2, kColorSlot = 3 };

// The vertex layout of everything drawn in world space.
struct SurfaceVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Vector4 color;
};

struct GLGeometry {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;  // meshes of at most 65536 vertices keep 16-bit indices, which bin cheaper
    MeshBounds bounds;  // of the vertices uploaded from a mesh, for culling
};

// A texture's GPU copy and what it was copied from, so that a later change of a few rows uploads only those.
struct GLTexture {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
};

// A render texture's target. With anti-aliasing the scene is drawn into the multisample buffers and resolved into
// `framebuffer`, which the read-back reads.
struct GLRenderTarget {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    GLuint multisampleFramebuffer = 0;
    GLuint multisampleColor = 0;
    GLuint multisampleDepth = 0;
    int samples = 0;  // 0: no multisample buffers
    int width = 0;
    int height = 0;

    GLuint drawFramebuffer() const { return multisampleFramebuffer ? multisampleFramebuffer : framebuffer; }
};

// A vertex attribute of a layout: slot, component count, type, normalised, byte offset.
struct VertexAttribute {
    GLuint slot;
    GLint components;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

class GLResources {
public:
    explicit GLResources(const GLFunctions& gl);
    ~GLResources();
    GLResources(const GLResources&) = delete;
    GLResources& operator=(const GLResources&) = delete;

    const GLGeometry& Mesh(const MeshPtr& mesh) { return m_Meshes.Get(mesh); }
    // The texture's GPU copy; plain white for no texture or an empty one.
    GLuint Texture(const TexturePtr& texture);
    GLuint whiteTexture() const { return m_White.name; }
    // Made again when the anti-aliasing setting changed since.
    const GLRenderTarget& Target(const RenderTexturePtr& target);

    // Replaces the contents of a streamed geometry made with MakeStream.
    void Stream(GLGeometry& geometry, std::span<const std::uint8_t> vertices, std::span<const std::uint32_t> indices);
    void Stream(GLGeometry& geometry, std::span<const std::uint8_t> vertices, std::span<const std::uint16_t> indices);
    GLGeometry MakeStream(std::size_t stride, std::span<const VertexAttribute> layout);
    void Free(GLGeometry& geometry);

    // Frees the GPU copies of objects that no longer exist.
    void Sweep();

private:
    void StreamBytes(GLGeometry& geometry, std::span<const std::uint8_t> vertices, std::span<const std::uint8_t> indices,
                     GLenum indexType);
    void UploadMesh(const engine::Mesh& mesh, GLGeometry& geometry);
    void UploadTexture(const Texture2D& texture, GLTexture& made);
    // Rows [first, end) into a copy of the image's present size.
    void UploadRows(const Texture2D& texture, GLuint name, int first, int end);
    void UploadTarget(const RenderTexture& target, GLRenderTarget& made);
    void AddMultisampleBuffers(GLRenderTarget& made);
    // The quality setting's samples within the driver's maximum; 0 for none.
    int WantedSamples();
    void FreeTarget(GLRenderTarget& target);

    const GLFunctions& m_Gl;
    GLTexture m_White;
    GpuResourceCache<engine::Mesh, GLGeometry> m_Meshes;
    GpuResourceCache<Texture2D, GLTexture> m_Textures;
    GpuResourceCache<RenderTexture, GLRenderTarget> m_Targets;
};

std::span<const VertexAttribute> SurfaceLayout();

}  // namespace engine::gl
