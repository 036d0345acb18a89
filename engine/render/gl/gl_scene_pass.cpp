/*
 * Turns the world's renderers into GL draws in two stages. Gather lists what can be drawn, holding
 * raw pointers to geometry and materials, so the list must be used while those still exist. Draw
 * then takes the list for one camera: it clears, rejects items by layer and view volume, picks a
 * program and a geometry for the rest, and sorts them into two queues issued on either side of the
 * sky. One DrawState per Draw call records what is bound, so code that binds something between
 * draws must reset the matching field.
 */
#include "engine/render/gl/gl_scene_pass.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/gl/gl_shader_sources.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/text_mesh.h"

namespace engine::gl {

namespace {

// Matched by name: an additive shader not listed here falls through to alpha or opaque in
// BlendFor.
bool IsAdditive(std::string_view shader) {
    return shader == Shader::kPelmakUIAdditive || shader == Shader::kPondelUIAdditive;
}

Vector4 TextureTransform(const Material& material) {
    const Vector2 scale = material.GetTextureScale("_MainTex");
    const Vector2 offset = material.mainTextureOffset();
    return {scale.x, scale.y, offset.x, offset.y};
}

Vector3 Rgb(Color color) { return {color.r, color.g, color.b}; }

Matrix4 ModelMatrix(const SceneItem& item, Quaternion cameraRotation) {
    // Billboards come out in world space already.
    if (item.billboards) return Matrix4(1.0f);
    if (!item.facesCamera) return item.localToWorld;
    const Vector3 position(item.localToWorld[3]);
    // The column lengths give the scale whatever the rotation: a column (0, 2, 0) gives 2. A
    // length is never negative, so a mirrored axis comes out unmirrored.
    const Vector3 scale{glm::length(Vector3(item.localToWorld[0])), glm::length(Vector3(item.localToWorld[1])),
                        glm::length(Vector3(item.localToWorld[2]))};
    // Read right to left: scale, then the camera's rotation in place of the item's own, then the
    // move into position, so that the item turns about its own origin.
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(cameraRotation) * glm::scale(Matrix4(1.0f), scale);
}

// The inward planes of the volume a view and projection see (Gribb and Hartmann): a point p is inside plane q
// when dot(q.xyz, p) + q.w >= 0.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& viewProjection) {
    // glm indexes by column first, so a row is picked out of the four columns.
    auto row = [&](int i) {
        return Vector4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
    };
    const Vector4 x = row(0), y = row(1), z = row(2), w = row(3);
    // Clip space keeps -w <= x <= w, which gives w + x >= 0 and w - x >= 0, and likewise for y and
    // z. The planes are not normalised, so only the sign of a result means anything, not its size
    // as a distance.
    return {w + x, w - x, w + y, w - y, w + z, w - z};
}

// A mesh's box placed by `localToWorld`, as a world-aligned box around it.
struct WorldBox {
    Vector3 center;
    Vector3 extents;  // half its size along each world axis
};

// Each rotated axis adds its absolute share to each world extent, which bounds all eight corners
// without visiting them. Half sizes (1, 2, 3) turned 90 degrees about z have axes (0, 1, 0), (-1,
// 0, 0) and (0, 0, 1), giving extents (2, 1, 3).
WorldBox WorldBoxOf(const MeshBounds& bounds, const Matrix4& localToWorld) {
    const glm::mat3 axes(localToWorld);
    const Vector3 half = bounds.size() * 0.5f;
    return {Vector3(localToWorld * Vector4(bounds.center(), 1.0f)),
            glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z};
}

// What `dot(plane.xyz, p) + plane.w` comes to over the box's points p.
struct Reach {
    float middle;  // at the box's centre
    float spread;  // how far it goes from there either way
};

// The corner furthest along the normal has offsets matching its signs, hence the absolute value.
// Normal (0.6, -0.8, 0) with extents (1, 2, 3) gives a spread of 0.6 + 1.6 = 2.2.
Reach ReachAlong(const Vector4& plane, const WorldBox& box) {
    const Vector3 normal(plane);
    return {glm::dot(normal, box.center) + plane.w, glm::dot(glm::abs(normal), box.extents)};
}

// Whether the box lies wholly behind one of the planes.
bool OutsideFrustum(const std::array<Vector4, 6>& planes, const WorldBox& box) {
    return std::any_of(planes.begin(), planes.end(), [&](const Vector4& plane) {
        const Reach reach = ReachAlong(plane, box);
        // Even the furthest point is behind: middle -3 with spread 2 reaches -1 and is rejected,
        // with spread 4 it reaches 1 and is kept. A box near a corner of the volume can pass all
        // six tests while out of view; that costs a draw but loses nothing visible.
        return reach.middle + reach.spread < 0.0f;
    });
}

// The depth along the camera's view of the box's nearest point.
float NearestDepth(const Matrix4& view, const WorldBox& box) {
    // The view matrix's third row yields view-space z, so passing it as a plane measures depth
    // instead of a side.
    const Reach reach = ReachAlong(Vector4(view[0][2], view[1][2], view[2][2], view[3][2]), box);
    return reach.middle - reach.spread;
}

// Billboards and camera-facing text are placed per camera; they are few, always drawn and never fogged whole.
bool HasFixedBox(const SceneItem& item) { return item.geometry && !item.facesCamera; }

}  // namespace

// The shader decides before the colour does: an additive shader stays additive even with a
// translucent colour. A material without a shader counts as standard, so it is opaque unless its
// alpha is below 1.
BlendMode BlendFor(const Material& material) {
    const std::string_view shader = material.shader() ? std::string_view(material.shader()->name()) : Shader::kStandard;
    if (IsAdditive(shader)) return BlendMode::Additive;
    if (shader == Shader::kParticles || shader == Shader::kUIDefault || material.color().a < 1.0f) {
        return BlendMode::Alpha;
    }
    return BlendMode::Opaque;
}

// The surface programs share one pair of sources and the sky programs another, differing in the
// words passed along. Both references are kept, so the GL functions and the resources must outlive
// the pass.
GLScenePass::GLScenePass(const GLFunctions& gl, GLResources& resources)
    : m_Gl(gl),
      m_Resources(resources),
      m_Lit(gl, "Standard", "LIT", ShaderSources::kSurfaceVertex, ShaderSources::kSurfaceFragment),
      m_Unlit(gl, "Unlit", "", ShaderSources::kSurfaceVertex, ShaderSources::kSurfaceFragment),
      m_LitTextured(gl, "Standard textured", "LIT TEXTURED", ShaderSources::kSurfaceVertex,
                    ShaderSources::kSurfaceFragment),
      m_UnlitTextured(gl, "Unlit textured", "TEXTURED", ShaderSources::kSurfaceVertex,
                      ShaderSources::kSurfaceFragment),
      m_Fogged(gl, "Fogged", "FOGGED", ShaderSources::kSurfaceVertex, ShaderSources::kSurfaceFragment),
      m_FoggedTextured(gl, "Fogged textured", "FOGGED TEXTURED", ShaderSources::kSurfaceVertex,
                       ShaderSources::kSurfaceFragment),
      m_Sky(gl, "Sky", "", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment),
      m_PanoramaSky(gl, "Panorama sky", "PANORAMA", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment) {
    // GLES draws without attributes only with some vertex array bound.
    m_Gl.GenVertexArrays(1, &m_EmptyVertexArray);
}

// One object can add up to three items, one for each kind of renderer it carries. Without a
// current world the list is empty.
std::vector<SceneItem> GLScenePass::Gather() {
    std::vector<SceneItem> items;
    World* world = World::TryCurrent();
    if (!world) return items;
    world->ForEachObject(false, [&](Object& object) {
        const Matrix4& localToWorld = object.transform().localToWorldMatrix();
        auto* renderer = object.GetComponent<MeshRenderer>();
        auto* filter = object.GetComponent<MeshFilter>();
        if (renderer && renderer->enabled() && filter && filter->sharedMesh()) {
            const Material& material = MaterialOf(*renderer);
            // The reference is good only until the next item is added, since growing the vector
            // moves its elements; the far mesh is therefore filled in at once.
            SceneItem& item = items.emplace_back(SceneItem{&m_Resources.Mesh(filter->sharedMesh()), &material,
                                                           localToWorld, object.layer(), BlendFor(material)});
            if (filter->farMesh()) {
                item.farGeometry = &m_Resources.Mesh(filter->farMesh());
                item.farDistance = filter->farDistance();
            }
        }
        auto* particles = object.GetComponent<ParticleRenderer>();
        if (particles && particles->enabled()) {
            const BlendMode blend =
                particles->blendMode == ParticleBlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha;
            // The null geometry keeps this item out of the box tests in Draw; DrawItem builds its
            // mesh once the camera's rotation is known.
            items.push_back({nullptr, &MaterialOf(*particles), localToWorld, object.layer(), blend, particles});
        }
        auto* text = object.GetComponent<TextMesh>();
        if (text && text->enabled()) {
            // Glyph edges are translucent whatever the material says.
            const BlendMode blend = BlendFor(MaterialOf(*text)) == BlendMode::Additive ? BlendMode::Additive
                                                                                       : BlendMode::Alpha;
            // The atlas takes the place of the material's texture in TextureOf, and the final flag
            // turns off culling so the text shows from behind too.
            items.push_back({&m_Resources.Mesh(text->BuildMesh()), &MaterialOf(*text), localToWorld, object.layer(),
                             blend, nullptr, text->atlas(), text->billboard, true});
        }
        return false;
    });
    return items;
}

// The fallback is a member rather than a temporary because Gather stores the address of what is
// returned.
const Material& GLScenePass::MaterialOf(const Renderer& renderer) const {
    return renderer.sharedMaterial() ? *renderer.sharedMaterial() : m_DefaultMaterial;
}

void GLScenePass::Draw(const Camera& camera, const std::vector<SceneItem>& items) {
    const Vector4 pixels = camera.pixelRect();
    const auto x = static_cast<GLint>(pixels.x);
    const auto y = static_cast<GLint>(pixels.y);
    const auto width = static_cast<GLsizei>(pixels.z);
    const auto height = static_cast<GLsizei>(pixels.w);
    m_Gl.Viewport(x, y, width, height);
    m_Gl.Scissor(x, y, width, height);
    // Clearing ignores the viewport but obeys the scissor, so this must be on before Clear or one
    // camera would wipe the whole framebuffer.
    m_Gl.Enable(GL_SCISSOR_TEST);

    const Light* sun = Light::sun();
    // The light shines along its forward; surfaces are lit from the opposite way.
    const CameraView view{camera.worldToCameraMatrix(), camera.projectionMatrix(),
                          sun ? -sun->transform().forward() : Vectors::up,
                          sun ? Rgb(sun->color * sun->intensity) : Vector3(0.0f)};
    Clear(camera);

    m_Gl.Enable(GL_DEPTH_TEST);
    // Depth is cleared to 1, and the sky lies exactly there; with a strict less-than test it would
    // never pass.
    m_Gl.DepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen in a left-handed view.
    m_Gl.Enable(GL_CULL_FACE);
    m_Gl.FrontFace(GL_CW);
    m_Gl.CullFace(GL_BACK);

    // Projection times view takes world points to clip space, so the planes are in world space,
    // like the boxes tested against them.
    const std::array<Vector4, 6> planes = FrustumPlanes(view.projection * view.view);
    std::vector<Queued> opaque;
    std::vector<Queued> blended;
    const float fogHidden = RenderSettings::current().FogHiddenDistance();
    for (const SceneItem& item : items) {
        if (!camera.DrawsLayer(item.layer)) continue;
        bool fogged = false;
        const GLGeometry* geometry = item.geometry;
        if (HasFixedBox(item)) {
            // The item's own bounds serve for culling and distance even when the far mesh ends up
            // drawn, so a far mesh reaching beyond them could vanish while still in view.
            const WorldBox box = WorldBoxOf(item.geometry->bounds, item.localToWorld);
            if (OutsideFrustum(planes, box)) continue;
            const float nearest = NearestDepth(view.view, box);
            fogged = nearest >= fogHidden;
            // The nearest point decides, not the centre: a box centred at depth 60 with spread 5
            // has its nearest point at 55, so it switches for a farDistance of 50 but not for 58.
            if (item.farGeometry && nearest >= item.farDistance) geometry = item.farGeometry;
        }
        // Sorting goes by the depth of the item's origin, not of its box, so large overlapping
        // blended items are ordered by their pivots.
        const Queued draw{(view.view * item.localToWorld[3]).z, &ProgramFor(item, fogged), &item, geometry};
        (item.blend == BlendMode::Opaque ? opaque : blended).push_back(draw);
    }
    // Grouping by program address saves switches; the order between groups carries no meaning.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) {
        return a.program != b.program ? a.program < b.program : a.depth < b.depth;
    });
    // Blended items do not write depth, so this order alone layers them. Equal depths keep the
    // order of the gathered list.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

    const Quaternion rotation = camera.transform().rotation();
    DrawState state;
    for (const Queued& draw : opaque) DrawItem(draw, view, rotation, state);
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        // Shaded only where no opaque mesh is, rather than everywhere and then covered.
        DrawSky(view, rotation);
        // The sky bound its own program and vertex array, so the remembered ones are stale and the
        // next draw could skip a bind it needs. The framed list survives because uniforms stay
        // with their program.
        state = DrawState{.framed = std::move(state.framed)};
    }
    for (const Queued& draw : blended) DrawItem(draw, view, rotation, state);
    // Blending, depth writes and the scissor go back to their defaults, while the depth test and
    // culling stay enabled for whatever draws next.
    m_Gl.BindVertexArray(0);
    ApplyBlend(m_Gl, BlendMode::Opaque);
    m_Gl.DepthMask(GL_TRUE);
    m_Gl.Disable(GL_SCISSOR_TEST);
}

void GLScenePass::Clear(const Camera& camera) {
    // The depth mask also governs clearing: with it off, the depth buffer would keep its old
    // contents.
    m_Gl.DepthMask(GL_TRUE);
    m_Gl.ClearDepthf(1.0f);
    switch (camera.clearFlags) {
        // The sky is drawn after the opaque meshes, where they left the far depth.
        case CameraClearFlags::Skybox: m_Gl.Clear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::SolidColor: {
            const Color background = camera.backgroundColor;
            m_Gl.ClearColor(background.r, background.g, background.b, background.a);
            m_Gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // The colours already in the framebuffer stay, so this camera draws over them without
        // being hidden by earlier depth.
        case CameraClearFlags::Depth: m_Gl.Clear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void GLScenePass::DrawSky(const CameraView& view, const Quaternion& cameraRotation) {
    const RenderSettings& settings = RenderSettings::current();
    const Material* sky = settings.skybox.get();
    // Each colour falls back on its own, so a sky material may define just some of them.
    auto colour = [&](std::string_view name, Color fallback) {
        return sky && sky->HasProperty(name) ? sky->GetColor(name) : fallback;
    };
    const TexturePtr panorama = sky ? sky->mainTexture() : nullptr;

    // At the far plane, it passes the depth test only where nothing was drawn.
    m_Gl.Disable(GL_CULL_FACE);
    m_Gl.DepthMask(GL_FALSE);
    ApplyBlend(m_Gl, BlendMode::Opaque);
    GLProgram& program = panorama ? m_PanoramaSky : m_Sky;
    // The matrix below turns clip positions back into world directions; leaving the view's
    // translation out keeps the sky equally far from everywhere.
    program.Use();
    // Only the camera's turn matters to the sky, never its position.
    program.Set("u_InverseViewRotationProjection",
                glm::inverse(view.projection * glm::mat4_cast(glm::inverse(cameraRotation))));
    program.Set("u_TopColor", colour("_TopColor", settings.skyTopColor));
    program.Set("u_HorizonColor", colour("_HorizonColor", settings.skyHorizonColor));
    program.Set("u_BottomColor", colour("_BottomColor", settings.skyBottomColor));
    if (panorama) {
        m_Gl.ActiveTexture(GL_TEXTURE0);
        m_Gl.BindTexture(GL_TEXTURE_2D, m_Resources.Texture(panorama));
        program.Set("u_Panorama", 0);
    }
    m_Gl.BindVertexArray(m_EmptyVertexArray);
    // No attributes are supplied, so the vertex shader has to make the three corners itself.
    m_Gl.DrawArrays(GL_TRIANGLES, 0, 3);
    m_Gl.BindVertexArray(0);
    m_Gl.DepthMask(GL_TRUE);
    // DrawItem assumes culling is on and only lifts it for two-sided items, so it has to be
    // restored here.
    m_Gl.Enable(GL_CULL_FACE);
}

// Fog is checked first and overrides the shader; after that only the standard shader is lit. A
// texture with no width or height counts as none.
GLProgram& GLScenePass::ProgramFor(const SceneItem& item, bool fogged) {
    const Material& material = *item.material;
    const std::string_view shader = material.shader() ? std::string_view(material.shader()->name()) : Shader::kStandard;
    const TexturePtr texture = TextureOf(item);
    const bool textured = texture && texture->width() > 0 && texture->height() > 0;
    if (fogged) return textured ? m_FoggedTextured : m_Fogged;
    if (shader == Shader::kStandard) return textured ? m_LitTextured : m_Lit;
    return textured ? m_UnlitTextured : m_Unlit;
}

TexturePtr GLScenePass::TextureOf(const SceneItem& item) {
    return item.texture ? item.texture : item.material->mainTexture();
}

// Runs once per program and camera, since DrawState starts empty in each Draw. The sampler is set
// to 0 to match the texture unit DrawItem binds to.
void GLScenePass::SetFrameUniforms(GLProgram& program, const CameraView& view) {
    const RenderSettings& settings = RenderSettings::current();
    program.Set("u_View", view.view);
    program.Set("u_Projection", view.projection);
    program.Set("u_Ambient", Rgb(settings.ambientLight));
    program.Set("u_FogColor", Rgb(settings.fogColor));
    const RenderSettings::FogRamp fog = settings.fogRamp();
    program.Set("u_FogRamp", Vector3(fog.limit, fog.scale, fog.bias));
    program.Set("u_LightDirection", view.lightDirection);
    program.Set("u_LightColor", view.lightColor);
    program.Set("u_MainTex", 0);
}

void GLScenePass::DrawItem(const Queued& draw, const CameraView& view, Quaternion cameraRotation,
                           DrawState& state) {
    const SceneItem& item = *draw.item;
    const GLGeometry& geometry =
        item.billboards ? m_Resources.Mesh(item.billboards->BuildBillboards(cameraRotation)) : *draw.geometry;
    // Uploading the billboards bound their buffers anew.
    if (item.billboards) state.vertexArray = 0;
    // This comes after the vertex array reset on purpose: building billboards may have changed the
    // binding even when there is nothing to draw.
    if (geometry.indexCount == 0) return;
    const Matrix4 model = ModelMatrix(item, cameraRotation);
    const Material& material = *item.material;
    GLProgram& program = *draw.program;
    if (state.program != &program) {
        program.Use();
        state.program = &program;
        // Material uniforms belong to a program, so the new one needs them again even for the same
        // material. The texture binding is context state and stays valid.
        state.material = nullptr;
        if (std::find(state.framed.begin(), state.framed.end(), &program) == state.framed.end()) {
            SetFrameUniforms(program, view);
            state.framed.push_back(&program);
        }
    }
    program.Set("u_Model", model);
    // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1, 1),
    // normal (1, 1, 0) becomes (0.5, 1, 0), still square to the surface direction (1, -1, 0)
    // stretched to (2, -1, 0).
    program.Set("u_NormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    if (state.material != &material) {
        program.Set("u_MainTexST", TextureTransform(material));
        program.Set("u_Color", material.color());
        state.material = &material;
    }
    const GLuint texture = m_Resources.Texture(TextureOf(item));
    if (state.texture != texture) {
        m_Gl.ActiveTexture(GL_TEXTURE0);
        m_Gl.BindTexture(GL_TEXTURE_2D, texture);
        state.texture = texture;
    }

    ApplyBlend(m_Gl, item.blend);
    // Blended items are still hidden by nearer opaque ones but leave no depth, so they cannot cut
    // holes in each other.
    m_Gl.DepthMask(item.blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    if (item.twoSided) m_Gl.Disable(GL_CULL_FACE);
    if (state.vertexArray != geometry.vertexArray) {
        m_Gl.BindVertexArray(geometry.vertexArray);
        state.vertexArray = geometry.vertexArray;
    }
    m_Gl.DrawElements(GL_TRIANGLES, geometry.indexCount, geometry.indexType, nullptr);
    if (item.twoSided) m_Gl.Enable(GL_CULL_FACE);
}

void ApplyBlend(const GLFunctions& gl, BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        gl.Disable(GL_BLEND);
        return;
    }
    gl.Enable(GL_BLEND);
    // Alpha of the target gathers coverage, so read-back images of translucent UI stay opaque where drawn.
    const GLenum destination = mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha gets its own source factor of one: drawing 0.5 over an opaque target gives 0.5 + 1 *
    // 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
