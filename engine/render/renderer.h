#pragma once
// What every drawn component has: a material, shared with other renderers until one is asked for its own.

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
public:
    // The material this renderer draws with, which may be shared with other renderers. Writing to it changes
    // every renderer that shares it.
    const MaterialPtr& sharedMaterial() const { return m_Material; }
    // Draw with `material` as a shared one: a later material() copies it again.
    void SetSharedMaterial(MaterialPtr material);

    // This renderer's own material: the first call copies the shared one (or makes a default one), later calls
    // return that copy. From then on sharedMaterial() returns the copy too.
    const MaterialPtr& material();
    // Draw with `material` as this renderer's own; material() returns it without copying.
    void SetMaterial(MaterialPtr material);
    bool hasOwnMaterial() const { return m_OwnsMaterial; }

private:
    MaterialPtr m_Material;
    bool m_OwnsMaterial = false;
};

}  // namespace engine
