#pragma once
// The mesh an object shows; its MeshRenderer draws it. A coarser copy may stand in for it from afar, where its
// finer detail spans less than a pixel: cameras draw that one where the mesh lies wholly past its distance.

#include <limits>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(MeshPtr mesh) : m_Mesh(std::move(mesh)) {}

    const MeshPtr& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(MeshPtr mesh) { m_Mesh = std::move(mesh); }

    // Drawn instead of the shared mesh where the shared mesh's nearest point lies at least `distance` along the
    // camera's view. It should cover the same shape: culling and everything else go by the shared mesh.
    void SetFarMesh(MeshPtr mesh, float distance) {
        m_FarMesh = std::move(mesh);
        m_FarDistance = distance;
    }
    const MeshPtr& farMesh() const { return m_FarMesh; }
    float farDistance() const { return m_FarMesh ? m_FarDistance : std::numeric_limits<float>::infinity(); }

private:
    MeshPtr m_Mesh;
    MeshPtr m_FarMesh;
    float m_FarDistance = 0.0f;
};

}  // namespace engine
