/*
 * Makes and refreshes the GL objects behind meshes, textures and render textures. The constructor
 * gives each of three caches an upload and a free function, and Sweep runs all three. Uploads can
 * run again on an existing entry: a mesh refills its buffers, a texture sends only its changed
 * rows when it can, and a render target is freed and built anew. MakeStream and Stream do the
 * buffer work for meshes, with the vertex layout as an argument. Several methods change the
 * current GL bindings, so a caller binds what it needs after calling them, not before.
 */
#include "engine/render/gl/gl_resources.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/log.h"
#include "engine/render/quality_settings.h"

namespace engine::gl {

namespace {

// Offsets come from the struct itself, so reordering its fields is harmless, but a changed
// component count or type must be repeated here. The slots have to match the attribute locations
// of the shaders.
constexpr std::array kSurfaceLayout{
    VertexAttribute{kPositionSlot, 3, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, position)},
    VertexAttribute{kNormalSlot, 3, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, normal)},
    VertexAttribute{kUvSlot, 2, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, uv)},
    VertexAttribute{kColorSlot, 4, GL_FLOAT, GL_FALSE, offsetof(SurfaceVertex, color)},
};

// The vertex list alone sets the count. Shorter channels are filled up vertex by vertex: with 4
// vertices and 2 colours, the last two vertices are white. Surplus entries are dropped.
std::vector<SurfaceVertex> Interleave(const Mesh& mesh) {
    std::vector<SurfaceVertex> vertices(mesh.vertexCount());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing channels read as facing up, at the texture's corner, in white.
        vertices[i] = {mesh.vertices()[i], i < mesh.normals().size() ? mesh.normals()[i] : Vectors::up,
                       i < mesh.uvs().size() ? mesh.uvs()[i] : Vector2(0.0f),
                       i < mesh.colors().size() ? mesh.colors()[i] : Vector4(1.0f)};
    }
    return vertices;
}

// Measured here rather than trusted from the mesh, whose bounds are only as fresh as its last recalculation.
MeshBounds BoundsOf(const std::vector<Vector3>& vertices) {
    MeshBounds bounds;
    if (vertices.empty()) return bounds;
    bounds.min = bounds.max = vertices.front();
    for (const Vector3& v : vertices) {
        bounds.min = glm::min(bounds.min, v);
        bounds.max = glm::max(bounds.max, v);
    }
    return bounds;
}

// 16-bit indices reach this many vertices.
constexpr std::size_t kShortIndexVertices = 65536;

// Narrows without a check, so the caller must make sure that each index is at most 65535.
std::vector<std::uint16_t> ShortIndices(std::span<const std::uint32_t> indices) {
    return std::vector<std::uint16_t>(indices.begin(), indices.end());
}

template <typename T>
std::span<const std::uint8_t> Bytes(std::span<const T> values) {
    // A view of the same memory, not a copy; it is valid only as long as the values are.
    return {reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()};
}

}  // namespace

std::span<const VertexAttribute> SurfaceLayout() { return kSurfaceLayout; }

// The callbacks capture this, so the object must stay at one address for as long as the caches may
// call them.
GLResources::GLResources(const GLFunctions& gl)
    : m_Gl(gl),
      m_Meshes([this](const engine::Mesh& mesh, GLGeometry& geometry) { UploadMesh(mesh, geometry); },
               [this](GLGeometry& geometry) { Free(geometry); }),
      m_Textures([this](const Texture2D& texture, GLTexture& made) { UploadTexture(texture, made); },
                 [this](GLTexture& made) { m_Gl.DeleteTextures(1, &made.name); }),
      m_Targets([this](const RenderTexture& target, GLRenderTarget& made) { UploadTarget(target, made); },
                [this](GLRenderTarget& target) { FreeTarget(target); }) {
    // Made outside the texture cache, so Sweep does not touch it and the destructor deletes it by
    // hand.
    UploadTexture(Texture2D(1, 1, Color32(255, 255, 255, 255)), m_White);
}

GLResources::~GLResources() { m_Gl.DeleteTextures(1, &m_White.name); }

GLuint GLResources::Texture(const TexturePtr& texture) {
    // A missing or empty texture gives the white pixel, so callers can bind the result without a
    // check of their own.
    if (!texture || texture->width() == 0 || texture->height() == 0) return m_White.name;
    return m_Textures.Get(texture).name;
}

void GLResources::Sweep() {
    m_Meshes.Sweep();
    m_Textures.Sweep();
    m_Targets.Sweep();
}

GLGeometry GLResources::MakeStream(std::size_t stride, std::span<const VertexAttribute> layout) {
    GLGeometry geometry;
    m_Gl.GenVertexArrays(1, &geometry.vertexArray);
    m_Gl.GenBuffers(1, &geometry.vertexBuffer);
    m_Gl.GenBuffers(1, &geometry.indexBuffer);
    // The vertex array records the index buffer binding and, at each VertexAttribPointer call, the
    // vertex buffer bound at that moment. It must therefore be bound first, and both buffers
    // before the loop.
    m_Gl.BindVertexArray(geometry.vertexArray);
    m_Gl.BindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer);
    m_Gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer);
    for (const VertexAttribute& attribute : layout) {
        m_Gl.EnableVertexAttribArray(attribute.slot);
        // With a buffer bound, the last argument is a byte offset into it, although its type is a
        // pointer.
        m_Gl.VertexAttribPointer(attribute.slot, attribute.components, attribute.type, attribute.normalized,
                                 static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
    // Unbound so that a later index buffer binding does not end up in this vertex array.
    m_Gl.BindVertexArray(0);
    return geometry;
}

void GLResources::Stream(GLGeometry& geometry, std::span<const std::uint8_t> vertices,
                         std::span<const std::uint32_t> indices) {
    StreamBytes(geometry, vertices, Bytes(indices), GL_UNSIGNED_INT);
    geometry.indexCount = static_cast<GLsizei>(indices.size());
}

void GLResources::Stream(GLGeometry& geometry, std::span<const std::uint8_t> vertices,
                         std::span<const std::uint16_t> indices) {
    StreamBytes(geometry, vertices, Bytes(indices), GL_UNSIGNED_SHORT);
    geometry.indexCount = static_cast<GLsizei>(indices.size());
}

void GLResources::StreamBytes(GLGeometry& geometry, std::span<const std::uint8_t> vertices,
                              std::span<const std::uint8_t> indices, GLenum indexType) {
    // Binding the vertex array also brings back its index buffer, which is why only the vertex
    // buffer is bound by name below. The vertex array stays bound on return.
    m_Gl.BindVertexArray(geometry.vertexArray);
    m_Gl.BindBuffer(GL_ARRAY_BUFFER, geometry.vertexBuffer);
    // BufferData replaces the whole store, so sizes may differ from one call to the next, and the
    // data is copied before it returns.
    m_Gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    m_Gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size()), indices.data(), GL_STREAM_DRAW);
    geometry.indexType = indexType;
}

void GLResources::Free(GLGeometry& geometry) {
    m_Gl.DeleteVertexArrays(1, &geometry.vertexArray);
    m_Gl.DeleteBuffers(1, &geometry.vertexBuffer);
    m_Gl.DeleteBuffers(1, &geometry.indexBuffer);
    // Back to the empty state, in which UploadMesh would make new buffers instead of using deleted
    // names.
    geometry = GLGeometry{};
}

void GLResources::UploadMesh(const engine::Mesh& mesh, GLGeometry& geometry) {
    // Buffers are made on the first upload only; later ones refill them.
    if (!geometry.vertexArray) geometry = MakeStream(sizeof(SurfaceVertex), kSurfaceLayout);
    const std::vector<SurfaceVertex> vertices = Interleave(mesh);
    // Indices past the vertex list would read outside the buffer on some drivers; such a mesh draws nothing.
    for (std::uint32_t index : mesh.triangles()) {
        if (index >= vertices.size()) {
            Log::Warning("Mesh index {} is past its {} vertices; not drawn", index, vertices.size());
            // An empty stream sets the index count to 0 and drops whatever an earlier upload had
            // left in the buffers.
            Stream(geometry, {}, std::span<const std::uint32_t>{});
            return;
        }
    }
    const auto& triangles = mesh.triangles();
    // Indices that do not complete a triangle are left out: of 8, the first 6 are used.
    const std::span whole(triangles.data(), triangles.size() - triangles.size() % 3);
    const auto vertexBytes = Bytes(std::span<const SurfaceVertex>(vertices));
    // At exactly 65536 vertices the highest index is 65535, which still fits 16 bits; one vertex
    // more needs 32-bit indices. The check above has already shown that each index lies below the
    // vertex count.
    if (vertices.size() <= kShortIndexVertices) {
        // The temporary index list lives until the end of this statement, by which time GL has its
        // copy.
        Stream(geometry, vertexBytes, std::span<const std::uint16_t>(ShortIndices(whole)));
    } else {
        Stream(geometry, vertexBytes, whole);
    }
    geometry.bounds = BoundsOf(mesh.vertices());
    m_Gl.BindVertexArray(0);
}

void GLResources::UploadTexture(const Texture2D& texture, GLTexture& made) {
    const bool sameSize = made.name && made.width == texture.width() && made.height == texture.height();
    // Asked with the version of the last upload, so this has to come before that version is
    // overwritten. No answer, or a new size, leads to the full upload below.
    const auto rows = sameSize ? texture.RowsChangedSince(made.version) : std::nullopt;
    made.version = texture.version();
    if (rows) {
        UploadRows(texture, made.name, rows->first, rows->second);
        return;
    }
    if (!made.name) m_Gl.GenTextures(1, &made.name);
    made.width = texture.width();
    made.height = texture.height();
    m_Gl.BindTexture(GL_TEXTURE_2D, made.name);
    m_Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up in memory from the top, so v = 0 samples the image's top row: texture coordinates run down from
    // the top, as the font atlas's glyph rectangles do.
    m_Gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data());
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrapMode == WrapMode2D::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Only level 0 exists, so the filter must be one without mipmaps; GL's default minifying
    // filter expects them and would leave the texture incomplete.
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GLResources::UploadRows(const Texture2D& texture, GLuint name, int first, int end) {
    // The end row is exclusive: first 2 and end 5 send rows 2, 3 and 4, and an equal pair sends
    // nothing.
    if (first >= end) return;
    m_Gl.BindTexture(GL_TEXTURE_2D, name);
    const std::size_t rowBytes = static_cast<std::size_t>(texture.width()) * 4;
    m_Gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Source rows are tightly packed at 4 bytes a pixel: with a width of 100, row 2 starts 800
    // bytes in.
    m_Gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                       texture.pixels().data() + static_cast<std::size_t>(first) * rowBytes);
}

const GLRenderTarget& GLResources::Target(const RenderTexturePtr& target) {
    GLRenderTarget& made = m_Targets.Get(target);
    // A changed anti-aliasing setting is noticed here, at the next use of the target, and rebuilds
    // it in place.
    if (made.samples != WantedSamples()) UploadTarget(*target, made);
    return made;
}

// The sample count to use, with 0 for no multisampling. A setting of 8 on a driver that allows 4
// gives 4; a setting of 1, or a driver limit of 1, gives 0.
int GLResources::WantedSamples() {
    const int wanted = QualitySettings::antiAliasing();
    if (wanted <= 1) return 0;
    GLint most = 0;
    m_Gl.GetIntegerv(GL_MAX_SAMPLES, &most);
    return most > 1 ? std::min(wanted, static_cast<int>(most)) : 0;
}

void GLResources::UploadTarget(const RenderTexture& target, GLRenderTarget& made) {
    // Also runs for a rebuild, where the old objects would otherwise leak. It resets the sizes as
    // well, so they are set afterwards.
    FreeTarget(made);
    made.width = target.width();
    made.height = target.height();
    m_Gl.GenTextures(1, &made.color);
    m_Gl.BindTexture(GL_TEXTURE_2D, made.color);
    // No pixels are given: this only reserves storage, whose content is undefined until something
    // is drawn or cleared.
    m_Gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, made.width, made.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_Gl.GenRenderbuffers(1, &made.depth);
    m_Gl.BindRenderbuffer(GL_RENDERBUFFER, made.depth);
    m_Gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, made.width, made.height);
    m_Gl.GenFramebuffers(1, &made.framebuffer);
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    m_Gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, made.color, 0);
    m_Gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made.depth);
    if (m_Gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render texture of {} x {} is not usable by this driver", made.width, made.height);
    }
    AddMultisampleBuffers(made);
    // The window's framebuffer is bound again, so a caller must bind the target after asking for
    // it, as RenderCamera does.
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GLResources::AddMultisampleBuffers(GLRenderTarget& made) {
    // Stored before the early return, so that Target finds the count it wants and does not rebuild
    // on each call.
    made.samples = WantedSamples();
    if (made.samples == 0) return;
    const auto storage = [this, &made](GLuint& buffer, GLenum format) {
        m_Gl.GenRenderbuffers(1, &buffer);
        m_Gl.BindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth take the same count, since a framebuffer with mixed sample counts is
        // incomplete.
        m_Gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, made.samples, format, made.width, made.height);
    };
    storage(made.multisampleColor, GL_RGBA8);
    storage(made.multisampleDepth, GL_DEPTH_COMPONENT24);
    m_Gl.GenFramebuffers(1, &made.multisampleFramebuffer);
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, made.multisampleFramebuffer);
    m_Gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, made.multisampleColor);
    m_Gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, made.multisampleDepth);
    if (m_Gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("{} samples a pixel are not usable by this driver; the render texture draws without", made.samples);
        m_Gl.DeleteFramebuffers(1, &made.multisampleFramebuffer);
        m_Gl.DeleteRenderbuffers(1, &made.multisampleColor);
        m_Gl.DeleteRenderbuffers(1, &made.multisampleDepth);
        // The zero framebuffer tells RenderCamera to skip the resolve. The sample count is kept on
        // purpose: cleared, it would differ from the wanted one and Target would try again at each
        // use.
        made.multisampleFramebuffer = made.multisampleColor = made.multisampleDepth = 0;
    }
}

void GLResources::FreeTarget(GLRenderTarget& target) {
    for (GLuint* framebuffer : {&target.framebuffer, &target.multisampleFramebuffer}) {
        if (*framebuffer) m_Gl.DeleteFramebuffers(1, framebuffer);
    }
    for (GLuint* buffer : {&target.depth, &target.multisampleColor, &target.multisampleDepth}) {
        if (*buffer) m_Gl.DeleteRenderbuffers(1, buffer);
    }
    if (target.color) m_Gl.DeleteTextures(1, &target.color);
    // With all names gone, a second call finds nothing to delete, and a new build starts from
    // defaults.
    target = GLRenderTarget{};
}

}  // namespace engine::gl
