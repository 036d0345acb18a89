#pragma once
// The mesh an object shows; its MeshRenderer draws it.

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(MeshPtr mesh) : m_Mesh(std::move(mesh)) {}

    const MeshPtr& sharedMesh() const { return m_Mesh; }
    void SetSharedMesh(MeshPtr mesh) { m_Mesh = std::move(mesh); }

private:
    MeshPtr m_Mesh;
};

}  // namespace engine
