#pragma once
// What one camera sees of the 3D scene: the clear, then every mesh, particle and text renderer on a layer it
// draws, opaque ones first, then the sky where they left the background, then blended ones back to front. Meshes
// wholly outside the camera's view are left out, those far enough away are drawn from their far mesh, and those
// wholly past the fog's end are shaded in its colour alone; opaque ones go by shader, then front to back, so the
// depth test turns hidden pixels away before they are shaded, and state a draw shares with the one before is not
// set again.

#include <vector>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/material.h"
#include "engine/render/particle_renderer.h"

namespace engine::gl {

enum class BlendMode { Opaque, Alpha, Additive };

// One thing to draw this frame, gathered once for all cameras.
struct SceneItem {
    const GLGeometry* geometry;  // null for billboards, which are built for each camera
    const Material* material;
    Matrix4 localToWorld;
    int layer;
    BlendMode blend;
    ParticleRenderer* billboards = nullptr;
    TexturePtr texture;        // drawn instead of the material's main texture when set (a font's atlas)
    bool facesCamera = false;  // turned to each camera about its own position
    bool twoSided = false;
    const GLGeometry* farGeometry = nullptr;  // drawn instead where `geometry` lies wholly past farDistance
    float farDistance = 0.0f;
};

class GLScenePass {
public:
    GLScenePass(const GLFunctions& gl, GLResources& resources);

    // Every enabled mesh renderer with a mesh, particle renderer and text mesh on an active object of the current
    // world.
    std::vector<SceneItem> Gather();
    // Draws into the framebuffer bound now, inside the camera's pixel rect.
    void Draw(const Camera& camera, const std::vector<SceneItem>& items);

private:
    struct CameraView {
        Matrix4 view;
        Matrix4 projection;
        Vector3 lightDirection;  // towards the light
        Vector3 lightColor;      // colour times intensity; black without a light
    };

    // What the draws of one camera have set so far.
    struct DrawState {
        std::vector<const GLProgram*> framed;  // programs given this camera's frame uniforms
        const GLProgram* program = nullptr;
        const Material* material = nullptr;
        GLuint texture = 0;
        GLuint vertexArray = 0;
    };

    void Clear(const Camera& camera);
    void DrawSky(const CameraView& view, const Quaternion& cameraRotation);
    // One item this camera draws, with what its order is decided by.
    struct Queued {
        float depth;  // along the camera's view
        GLProgram* program;
        const SceneItem* item;
        const GLGeometry* geometry;  // the item's own or its far one; null for billboards
    };
    void DrawItem(const Queued& draw, const CameraView& view, Quaternion cameraRotation, DrawState& state);
    const Material& MaterialOf(const Renderer& renderer) const;
    // Untextured surfaces (most of the game's) get a program that reads no texture for every pixel; `fogged` ones,
    // wholly past the fog's end, one that shades them in the fog's colour and carries no light or fog per corner.
    GLProgram& ProgramFor(const SceneItem& item, bool fogged);
    static TexturePtr TextureOf(const SceneItem& item);
    void SetFrameUniforms(GLProgram& program, const CameraView& view);

    const GLFunctions& m_Gl;
    GLResources& m_Resources;
    GLProgram m_Lit;
    GLProgram m_Unlit;
    GLProgram m_LitTextured;
    GLProgram m_UnlitTextured;
    GLProgram m_Fogged;
    GLProgram m_FoggedTextured;
    GLProgram m_Sky;
    GLProgram m_PanoramaSky;
    GLuint m_EmptyVertexArray = 0;
    Material m_DefaultMaterial;
};

// How a material's shader blends: additive UI and particle shaders add light, translucent colours cover.
BlendMode BlendFor(const Material& material);
// Sets the GL blend state for `mode` (colours with straight alpha).
void ApplyBlend(const GLFunctions& gl, BlendMode mode);

}  // namespace engine::gl
