/*
 * Switches between a shared material and an owned one by a flag, copying in material() only while
 * that flag is off.
 */
#include "engine/render/renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

const MaterialPtr& Renderer::material() {
    if (!m_OwnsMaterial) {
        m_Material = m_Material ? std::make_shared<Material>(*m_Material) : std::make_shared<Material>();
        m_OwnsMaterial = true;
    }
    return m_Material;
}

// A null passed here counts as owned, so material() then returns null, not a default.
void Renderer::SetMaterial(MaterialPtr material) {
    m_Material = std::move(material);
    m_OwnsMaterial = true;
}

}  // namespace engine
