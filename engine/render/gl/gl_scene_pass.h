#pragma once
// What one camera sees of the 3D scene: the clear, the sky, then every mesh, particle and text renderer on a layer
// it draws, opaque ones first and blended ones back to front.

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

    void Clear(const Camera& camera, const CameraView& view);
    void DrawSky(const CameraView& view, const Quaternion& cameraRotation);
    void DrawItem(const SceneItem& item, const CameraView& view, Quaternion cameraRotation);
    const Material& MaterialOf(const Renderer& renderer) const;
    GLProgram& ProgramFor(const Material& material);
    void SetFrameUniforms(GLProgram& program, const CameraView& view);

    const GLFunctions& m_Gl;
    GLResources& m_Resources;
    GLProgram m_Lit;
    GLProgram m_Unlit;
    GLProgram m_Sky;
    GLuint m_EmptyVertexArray = 0;
    Material m_DefaultMaterial;
};

// How a material's shader blends: additive UI and particle shaders add light, translucent colours cover.
BlendMode BlendFor(const Material& material);
// Sets the GL blend state for `mode` (colours with straight alpha).
void ApplyBlend(const GLFunctions& gl, BlendMode mode);

}  // namespace engine::gl
